#pragma once

#include "menus/hangar/StatBars.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// The menu's stat panel for the current craft.
class IndexPlane final : public Component {
public:
    static inline Ref<IndexPlane> instance;

    std::array<Ref<Image>, kStatCount> indexCurrent;
    std::array<Ref<Text>, kStatCount> indexText;
    std::array<StatBarStyles, kStatCount> styles;

    // Also hands the craft's attack speed to the battle.
    void SetInfoIndex();

    void OnCreate() override { instance = this; }
};

}  // namespace morvane
