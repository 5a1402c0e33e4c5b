#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// One level's button on the map: its number, its stars, and the highlight of the level to play next.
class LevelItem final : public Component {
public:
    int level = 1;
    std::vector<Ref<SceneObject>> star;
    Ref<SceneObject> starGroup, lockItem, effectSelect;
    Ref<Text> textLevel;
    Ref<Image> imgItem;

    void OnStart() override;
};

}  // namespace morvane
