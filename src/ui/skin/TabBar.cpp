/*
 * Gives the child at the index the selected sprite and caption colour and the others the
 * unselected ones; inactive children count too.
 */
#include "ui/skin/TabBar.h"

#include "ui/skin/Controls.h"

namespace morvane {

void TabBar::Select(int index) {
    for (int position = 0; const auto& child : Object().Children()) {
        const bool selected = position++ == index;
        const auto& tab = child->Get<Button>();
        skin::Face(tab).sprite = selected ? "ui/tab_on" : "ui/tab_off";
        skin::Caption(tab).color = selected ? skin::kText : skin::kMuted;
    }
}

}  // namespace morvane
