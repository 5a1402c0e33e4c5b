/*
 * Picks one of two craft to advertise when the banner is enabled, trying them in random order and
 * taking the first whose lock value is zero; GotoPlane then sends the carousel to that pick.
 */
#include "menus/hangar/NewPlanePromotion.h"

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "menus/hangar/ScrollSnapRect.h"
#include "platform/base/Random.h"
#include "platform/widgets/Image.h"

namespace morvane {

void NewPlanePromotion::OnEnable() {
    if (!phoenixPlaneBanner || !DarkBusterPlaneBanner) return ClickClose();
    const bool phoenixFirst = Random::Range(0, 101) < 50;
    for (const int craft :
         {phoenixFirst ? kPhoenixCraft : kDarkBusterCraft, phoenixFirst ? kDarkBusterCraft : kPhoenixCraft}) {
        // Craft numbers count from 1 and the lock lookup from 0, so craft 5 would be read at 4.
        if (Constants::GetLockPlane(craft - 1) != 0) continue;
        renderer->sprite = craft == kPhoenixCraft ? phoenixPlaneBanner : DarkBusterPlaneBanner;
        showingPlaneId = craft;
        return;
    }
}

void NewPlanePromotion::GotoPlane() {
    MenuEventListener::instance->planeScroller->GotoPlane(showingPlaneId);
    ClickClose();
}

}  // namespace morvane
