/*
 * Hangs a small energy pill on the top edge of a retry button, with the amount read once.
 */
#include "scenes/gameplay/interface/RetryCost.h"

#include "battle/BattleEnd.h"
#include "core/tables/LoadJsonQuest.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {

void ShowRetryCost(const Button& retry) {
    // The table is tested first, as the amount is read through it.
    if (!LoadJsonQuest::instance || BattleEnd::RetryIsFree()) return;
    SceneObject& tag = skin::Picture(retry.Object(), "cost", "ui/pill", {0, 6}, {56, 24}).Object();
    tag.Get<Rect>().SetAnchor(anchor::kTop);
    skin::Icon(tag, "icon", "ui/energy", {-14, 0}, 20);
    skin::Label(tag, "amount", std::to_string(LoadJsonQuest::instance->quest.energy), {8, 0}, {.size = 16});
}

}  // namespace morvane::scenes
