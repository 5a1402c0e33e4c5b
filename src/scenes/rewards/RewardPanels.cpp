/*
 * Assembles the reward side of the game in two steps. AddRewardServices hangs the controllers on a
 * root object; AddRewardPanels then runs the builder of each panel and connects the offer button
 * and the shower. The builders share one MenuStage: they read buttons that its menu already holds
 * and store new objects in it, so those buttons must exist before they run.
 */
#include "scenes/rewards/RewardPanels.h"

#include "rewards/GiftCodeControl.h"
#include "rewards/RewardShower.h"
#include "rewards/VipController.h"
#include "rewards/missions/ProgressKeeper.h"
#include "rewards/offers/PopupOfferController.h"
#include "rewards/offers/UIPopupOfferController.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/rewards/OfferPopup.h"
#include "scenes/rewards/RewardLooks.h"
#include "scenes/tutorial/Translated.h"
#include "ui/effects/ResetText.h"

namespace morvane::scenes {
namespace {

void AddGiftCode(MenuStage& stage) {
    auto dialog = skin::Dialog(stage.dialogs, "panelGiftCode", "GIFT CODE",
                               {.size = {400, 360}, .close = skin::Close::Wired});
    stage.menu.panelGiftCode = dialog.object;
    auto& panel = dialog.object.Add<GiftCodeControl>();
    skin::Icon(dialog.body, "icon", "icons/gift_code", {0, 70}, 92);
    Translated(skin::Label(dialog.body, "hint", "Enter your gift code to receive a gift", {0, -4},
                           {.width = 340, .lines = 2}),
               TextId::GiftCode);
    panel.inputgift = skin::Input(dialog.body, "inputgift", "Gift code", {0, -68}, 320);
    // A code half typed and left is not waiting there the next time.
    dialog.object.Add<ResetText>().inputText = panel.inputgift;
    skin::PrimaryButton(dialog.footer, "sendGift", "SEND")
        .clicked.Connect(&panel, &GiftCodeControl::sendGift);
    dialog.close->clicked.Connect(&panel, &GiftCodeControl::close);
}

void AddShower(MenuStage& stage) {
    const MenuEventListener& menu = stage.menu;
    // Placed beside the dialogs' layer and not inside it, so the shower does not depend on a
    // dialog being open.
    auto& shower = skin::Group(*stage.dialogs.Parent(), "rewardShower").Add<RewardShower>();
    shower.pictureOf = PictureOf;
    // Ties each good to the icon on its menu button. Goods without an entry here, such as
    // missiles, have no counter to go with.
    shower.counters = {{Good::Gold, menu.coinBtn->Object().Find("icon")},
                       {Good::Crystals, menu.crystalBtn->Object().Find("icon")},
                       {Good::Energy, menu.energyBtn->Object().Find("icon")}};
    shower.flash = skin::Ambience(shower.Object(), "reward_burst");
    // Without this the burst would go off as soon as its object is enabled, with no reward behind
    // it.
    shower.flash->playOnEnable = false;
}

}  // namespace

void AddRewardServices(SceneObject& root) {
    root.AddChild("VipController").Add<VipController>();
    root.AddChild("ProgressKeeper").Add<ProgressKeeper>();
    DescribeOffers(root.AddChild("PopupOfferController").Add<PopupOfferController>());
}

void AddRewardPanels(MenuStage& stage) {
    AddShop(stage);
    AddChests(stage);
    AddMarket(stage);
    AddWheel(stage);
    AddLoginBonus(stage);
    AddMissions(stage);
    AddTableMissions(stage);
    AddGiftCode(stage);
    // The popup is built as the argument of Connect, so the button has its receiver from the
    // start.
    stage.menu.btnLevelOffer->clicked.Connect(&AddOfferPopup(stage.dialogs),
                                              &UIPopupOfferController::OpenOffer);
    AddShower(stage);
}

}  // namespace morvane::scenes
