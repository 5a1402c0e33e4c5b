/*
 * Rewords the picture sharing panel for a battle, and drops an invitation row's listeners when it
 * is disabled.
 */
#include "online/social/SharePanels.h"

#include "battle/GamePlayEventListener.h"
#include "menus/MenuEventListener.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace morvane {

void PanelShareImage::OnEnable() {
    // Where a menu listener exists too, the panel keeps its crystals.
    if (!GamePlayEventListener::instance || MenuEventListener::instance) return;
    iconFbCrystal->SetActive(false);
    iconTwitterCrystal->SetActive(false);
    txtFb->SetText("FACEBOOK RECEIVE x2");
    txtTwitter->SetText("TWITTER RECEIVE x2");
}

void ItemInviteRandom::OnDisable() {
    Object().Get<Toggle>().changed.DisconnectAll();
}

}  // namespace morvane
