#pragma once

#include "menus/hangar/StatBars.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// The upgrade screen's stat panel: the current craft now, and what its next level adds.
class IndexPlaneUpdate final : public Component {
public:
    static inline Ref<IndexPlaneUpdate> instance;

    std::array<Ref<Image>, kStatCount> indexCurrent, indexAdd;
    std::array<Ref<Text>, kStatCount> indexText, indexTextAdd;
    std::array<StatBarStyles, kStatCount> styles;

    void SetInfoIndex();

    void OnCreate() override { instance = this; }
};

}  // namespace morvane
