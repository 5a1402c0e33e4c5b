#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

// Carries ParaSocial's state from one run to the next, and holds the pictures of the friends' score panel.
class DataSocial final : public Component {
public:
    static inline Ref<DataSocial> instance;

    std::vector<Sprite> imgRank;     // The badges of the first three.
    std::vector<Sprite> imagePlane;  // By craft index.

    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool loaded_ = false;  // A second copy has nothing to save.
};

}  // namespace morvane
