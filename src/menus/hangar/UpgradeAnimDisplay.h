#pragma once

#include "menus/hangar/Formation.h"

namespace morvane {

// The upgrade screen's display of a craft with four stages, each of which lasts two levels.
class UpgradeAnimDisplay final : public Component {
public:
    Formation animations;

    void ShowLevel(int level) const;
    // Grows into the next stage if that level begins one, and flashes otherwise.
    void ShowUpgradeAnim(int level) const;
    void Upgarde() const { animations.SetTrigger("upgrade"); }
};

}  // namespace morvane
