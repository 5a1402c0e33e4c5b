/*
 * Builds the offer to revive after a loss and the popups for a shortage of crystals, energy or
 * items. The dialogs go on the popup layer, and their handles go to the component that opens or
 * fills them. Some buttons are connected here; the others are only stored for their controllers.
 */
#include "scenes/gameplay/interface/BattleInterface.h"

#include "battle/GamePlayEventListener.h"
#include "battle/UITextControl.h"
#include "battle/results/SaveMePanelControl.h"
#include "rewards/PopupNotEnoughItem.h"
#include "scenes/tutorial/Translated.h"
#include "ui/Modal.h"
#include "ui/effects/EffLoops.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// Leaves the footer empty and returns the parts, so that each caller can add its own button.
skin::DialogParts Shortage(SceneObject& layer, std::string name, Sprite icon, std::string_view message) {
    auto dialog = skin::Dialog(layer, std::move(name), "NOT ENOUGH");
    skin::Icon(dialog.body, "icon", icon, {0, 26}, 68);
    skin::Label(dialog.body, "message", message, {0, -36}, {.width = 350});
    return dialog;
}

SceneObject& AddItemOffer(SceneObject& layer) {
    auto dialog = skin::Dialog(layer, "popupEnoughItem", "NOT ENOUGH",
                               {.size = {400, 340}, .close = skin::Close::Wired});
    auto& offer = dialog.object.Add<PopupNotEnoughItem>();
    // The pictures must be set before the icon below is made, as it starts with the missile.
    offer.spriteMissile = "ui/missile";
    offer.spriteSupport = "ui/crew";
    offer.spriteShield = "ui/shield";

    offer.txtContentEnoughItem =
        skin::Label(dialog.body, "txtContentEnoughItem", "", {0, 88}, {.width = 350});
    skin::Halo(dialog.body, {0, 10}, 170, skin::kCyan);
    offer.imgIcon = skin::Icon(dialog.body, "imgIcon", offer.spriteMissile, {0, 10}, 76);
    // The amount is fixed text and isn't read from the offer, so it has to be kept in step with
    // what a purchase gives.
    skin::Label(dialog.body, "amount", "x10", {52, -14}, {.size = 28, .color = skin::kGold});
    skin::Label(dialog.body, "owned", "YOU HAVE", {-20, -76},
                {.size = 17, .color = skin::kMuted, .align = Align::Right});
    offer.txtCrystal = skin::Counter(dialog.body, "txtCrystal", "ui/crystal", {46, -76}, 110);

    Button& buy = skin::PriceButton(dialog.footer, "buyItem", "ui/crystal", "", {}, skin::kButtonSize,
                                    "ui/button_amber");
    offer.txtCost = skin::Caption(buy);
    buy.clicked.Connect(&offer, &PopupNotEnoughItem::ClickBuyItem);
    dialog.close->clicked.Connect(&offer, &PopupNotEnoughItem::ClickClose);
    return dialog.object;
}

}  // namespace

void AddRevivePanel(BattleStage& stage) {
    // With no close button and no footer, the three choices sit in the body and are the panel's
    // own ways out.
    auto dialog = skin::Dialog(*stage.popupLayer, "saveMePanel", "SAVE ME!",
                               {.size = {380, 400}, .close = skin::Close::None, .footer = false});
    Translated(dialog.title, TextId::SaveMe);
    dialog.object.Get<Modal>().delay = 0.5f;  // The craft is seen to blow up first.
    auto& revive = dialog.object.Add<SaveMePanelControl>();
    stage.revive = revive;
    stage.controller->saveMePanel = dialog.object;

    // The clock is a stack of discs, added from back to front. The face of 102 hides the middle of
    // the countdown of 126, so only a ring 12 wide is seen to run down, and the track of 132 shows
    // as a rim of 3 around it. Another order would cover the ring or the figure.
    SceneObject& clock = skin::Group(dialog.body, "clock", {0, 92});
    auto& alarm = skin::Icon(clock, "glow", "ui/glow", {}, 220).Object().Add<EffImgColor>();
    alarm.mColorB = skin::kRed.WithAlpha(0.6f);
    alarm.mColorE = skin::kRed.WithAlpha(0.25f);
    alarm.mTimeUpdate = 0.5f;
    skin::Icon(clock, "track", "ui/circle", {}, 132).color = skin::kNavy;
    revive.countdown = skin::Icon(clock, "countdown", "ui/circle", {}, 126);
    revive.countdown->color = skin::kAmber;
    revive.countdown->fillMode = Image::FillMode::Anticlockwise;
    skin::Icon(clock, "face", "ui/circle", {}, 102).color = skin::kNavy;
    revive.timer = skin::Label(clock, "timer", "", {}, {.size = 60});

    skin::Label(dialog.body, "offer", "Fly on with full HP and a shield", {0, -2});
    revive.save =
        skin::PriceButton(dialog.body, "save", "ui/crystal", "", {-86, -62}, {160, 60}, "ui/button_amber");
    revive.costTxt = skin::Caption(*revive.save);
    revive.btnWatchAd =
        skin::PriceButton(dialog.body, "btnWatchAd", "ui/video", "FREE", {86, -62}, {160, 60});
    revive.noSave = skin::Button(dialog.body, "noSave", "NO, THANKS", {0, -136}, {180, 46});

    auto shortage = Shortage(*stage.popupLayer, "popupNotEnoughCrystal", "ui/crystal",
                             "YOU DON'T HAVE ENOUGH CRYSTALS !");
    // The label is found by the name that Shortage gives it, so renaming it there would break this
    // line.
    Translated(shortage.body.Find("message")->Get<Text>(), TextId::NotEnoughCrystals);
    // "OK" clicks the dialog's own close button, so both take the same way out. This needs a
    // dialog that was made with one.
    skin::PrimaryButton(shortage.footer, "okNotEnoughCrystal", "OK")
        .clicked.Connect(shortage.close.Get(), &Button::Click);
    revive.popupNotEnough = shortage.object;
}

void AddShortagePopups(BattleStage& stage) {
    auto energy = Shortage(*stage.popupLayer, "popupNotEnough", "ui/energy", "Not enough Energy to play!");
    stage.controller->popupNotEnough = energy.object;
    // The button is only stored here; no click is connected to it in this function.
    stage.controller->okPopupNotEnough = skin::PrimaryButton(energy.footer, "okPopupNotEnough", "GET MORE");

    stage.header->popupEnoughItem = AddItemOffer(*stage.popupLayer);
}

}  // namespace morvane::scenes
