/*
 * Loops one of four animations, picked at the start by WeaponStage, whose result must lie between
 * 0 and 3.
 */
#include "craft/looks/FourLevelAnimCharacter.h"

#include "craft/MyPlaneController.h"
#include "craft/weapons/WeaponRates.h"
#include "platform/animation/Rig.h"

namespace morvane {

void FourLevelAnimCharacter::OnStart() {
    const std::string_view stages[] = {anim1, anim2, anim3, anim4};
    Object().Get<Rig>().Loop(stages[WeaponStage(MyPlaneController::instance->level)]);
}

}  // namespace morvane
