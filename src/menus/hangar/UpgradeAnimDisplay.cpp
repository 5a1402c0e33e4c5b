/*
 * Maps a craft's level to one of four stages, then plays that stage's state or sets the flag for
 * the upgrade animation.
 */
#include "menus/hangar/UpgradeAnimDisplay.h"

#include <fmt/format.h>

namespace morvane {
namespace {

constexpr int kStages = 4;

int StageOf(int level) {
    return std::clamp((level + 1) / 2, 1, kStages);
}

}  // namespace

void UpgradeAnimDisplay::ShowLevel(int level) const {
    animations.Play(fmt::format("{0}-{0}", StageOf(level)));
}

void UpgradeAnimDisplay::ShowUpgradeAnim(int level) const {
    // Levels 3 and 4 are both stage 2, so reaching 4 sets the flag and reaching 3 clears it.
    animations.SetBool("isReturn", StageOf(level) == StageOf(level - 1));
    Upgarde();
}

}  // namespace morvane
