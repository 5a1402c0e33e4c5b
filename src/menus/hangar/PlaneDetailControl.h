#pragma once

#include <vector>

#include "menus/hangar/StatBars.h"
#include "platform/scene/Component.h"

namespace morvane {

class Text;

// The craft detail popup: the current craft's stats now and at its highest level, and its story.
class PlaneDetailControl final : public Component {
public:
    Ref<Text> nametitle, txtdes;
    std::array<Ref<Text>, kStatCount> indexText;
    std::vector<Ref<SceneObject>> planes;  // By craft.

    void clickDetail();
    void clickClose() { Object().SetActive(false); }
};

}  // namespace morvane
