/*
 * Charges contacts with the bubble by their tag, with Spend lowering Constants::shield and the bar
 * together, and leaves it to OnUpdate to drop the bubble, so blows that land before then can take
 * the points below 0.
 */
#include "craft/ArmorController.h"

#include "battle/ListTag.h"
#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "platform/physics/Collider.h"

namespace morvane {
namespace {

struct Blow {
    std::string_view tag;
    int points;
    // The striking object is switched off with the blow.
    bool absorbed;
};
constexpr Blow kBlows[] = {
    {ListTag::TAG_ENEMY, 10, false},
    {ListTag::TAG_DANDICH, 15, true},
    {ListTag::TAG_DANDICH2, 25, true},
    {ListTag::TAG_DANDICH3, 30, false},
};
constexpr int kBeamStepPoints = 20;
constexpr int kBeamLeavingPoints = 30;

void Spend(int points) {
    Constants::shield -= points;
    MyPlaneController::instance->UpdateShield(static_cast<float>(points));
}

}  // namespace

void ArmorController::OnUpdate() {
    if (Constants::shield <= 0) MyPlaneController::instance->DropShield();
}

void ArmorController::OnContactBegin(Collider& other) {
    for (const Blow& blow : kBlows) {
        if (other.Tag() != blow.tag) continue;
        Spend(blow.points);
        if (blow.absorbed) other.Object().SetActive(false);
    }
}

// A beam costs 30 on touching, 20 for each stay call and 30 on leaving, so one that stays for
// three calls spends 30 + 60 + 30 = 120.
void ArmorController::OnContactStay(Collider& other) {
    if (other.Tag() == ListTag::TAG_DANDICH3) Spend(kBeamStepPoints);
}

void ArmorController::OnContactEnd(Collider& other) {
    if (other.Tag() == ListTag::TAG_DANDICH3) Spend(kBeamLeavingPoints);
}

}  // namespace morvane
