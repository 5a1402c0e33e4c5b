// The menu's small dialogs: settings, the energy refill, the unlock pop-ups and quitting.

#include "core/cloud/KESHReadSaveFile.h"
#include "menus/hub/EnergyRefill.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/menu/SettingsDialog.h"

namespace morvane::scenes {
namespace {

constexpr skin::LabelStyle kQuestion{.size = 22, .width = 350, .lines = 3};

void AddSettings(MenuStage& stage) {
    MenuEventListener& menu = stage.menu;
    SettingsDialog settings(stage.dialogs, 3);
    menu.panelSetting = settings.dialog.object;

    constexpr Vec2 kSize{104, 48};
    auto& cloud = menu.Object().Add<KESHReadSaveFile>();
    SceneObject& cloudRow = settings.AddRow("cloudRow", "ui/cloud", "CLOUD");
    skin::Button(cloudRow, "cloudSave", "SAVE", {24, 0}, kSize)
        .clicked.Connect(&cloud, &KESHReadSaveFile::mmmSaveFile);
    skin::Button(cloudRow, "cloudRestore", "RESTORE", {136, 0}, kSize)
        .clicked.Connect(&cloud, &KESHReadSaveFile::mmmRead);

    skin::Button(settings.AddRow("giftCodeRow", "ui/mail", "GIFT CODE"), "btnGiftCode", "ENTER", {136, 0},
                 kSize)
        .clicked.Connect(&menu, &MenuEventListener::ongiftcodeclick);
}

void AddEnergyRefill(MenuStage& stage) {
    MenuEventListener& menu = stage.menu;
    auto dialog = skin::Dialog(stage.pages, "popupRecommend", "ENERGY REFILL", {.size = {420, 340}});
    menu.popupRecommend = dialog.object;
    stage.recommendClose = dialog.close;
    stage.recommendFooter = dialog.footer;
    skin::Halo(dialog.body, {0, 26}, 200, skin::kGreen);
    skin::Icon(dialog.body, "icon", "icons/energy_3", {0, 26}, 112);
    skin::Label(dialog.body, "offer", "Fill your energy up to 100", {0, -74}, {.size = 24});

    Button& buy = skin::PriceButton(dialog.footer, "btnEnegry", "ui/crystal", "");
    buy.clicked.Connect(&menu, &MenuEventListener::BuyEnergy);
    menu.txtPriceEnergy = skin::Caption(buy);
    auto& look = buy.Object().Add<BannerShow>();
    menu.btnEnegry = look.btnBuyEnegry = skin::Face(buy);
    menu.enableBtnEnegry = look.enableBtn = "ui/button_green";
    menu.disableBtnEnegry = look.disBtn = "ui/button_grey";
}

void AddUnlockPopups(MenuStage& stage) {
    MenuEventListener& menu = stage.menu;
    auto confirm = skin::Dialog(stage.dialogs, "popupGetPlane", "UNLOCK", {.size = {400, 230}});
    menu.popupGetPlane = confirm.object;
    menu.txtConfirmPlane = skin::Label(confirm.body, "txtConfirmPlane", "", {}, kQuestion);
    skin::Button(confirm.footer, "noBuy", "NO").clicked.Connect(confirm.close.Get(), &Button::Click);
    skin::PrimaryButton(confirm.footer, "yesBuy", "YES").clicked.Connect(&menu, &MenuEventListener::YesBuy);

    // Unlocks for nothing, but only once whoever shows it has given its button the enabled picture.
    auto gift = skin::Dialog(stage.dialogs, "popupUnlockPlane", "UNLOCK",
                             {.size = {400, 230}, .close = skin::Close::Wired});
    menu.popupUnlockPlane = gift.object;
    menu.btnClockUnlock = gift.close;
    skin::Label(gift.body, "question", "Add this craft to your hangar?", {}, kQuestion);
    menu.btnDisable = "ui/button_grey";
    menu.btnUnlock = skin::Button(gift.footer, "btnUnlock", "UNLOCK", {}, skin::kButtonSize, menu.btnDisable);
    menu.imgUnlock = skin::Face(*menu.btnUnlock);
    menu.btnEnable = "ui/button_amber";
}

void AddQuitDialog(MenuStage& stage) {
    auto dialog = skin::Dialog(stage.dialogs, "quitPanel", "QUIT THE GAME?",
                               {.size = {400, 210}, .close = skin::Close::None});
    stage.menu.quitPanel = dialog.object;
    skin::Label(dialog.body, "note", "Your progress is saved.", {}, {.size = 22});
    stage.menu.noQuit = skin::Button(dialog.footer, "noQuit", "NO");
    stage.menu.yesQuit = skin::PrimaryButton(dialog.footer, "yesQuit", "YES");
}

}  // namespace

void AddMenuDialogs(MenuStage& stage) {
    AddSettings(stage);
    AddEnergyRefill(stage);
    AddUnlockPopups(stage);
    AddQuitDialog(stage);
}

}  // namespace morvane::scenes
