#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Text;

// The points of a kill, rising from where it happened.
class ShowScoreText : public Component {
public:
    Ref<Text> scoreText;

    void SetInfo(int score, Vec2 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    int _score = 0;
    Vec2 newPos{0.0f};
};

}  // namespace morvane
