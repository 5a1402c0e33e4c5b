// The menu's small dialogs: settings, the pop-up for a shortfall, the unlock pop-ups and quitting.

#include "core/Constants.h"
#include "core/cloud/KESHReadSaveFile.h"
#include "menus/hub/EnergyRefill.h"
#include "platform/storage/SaveFile.h"
#include "rewards/shop/RecommendControl.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/menu/SettingsDialog.h"

namespace morvane::scenes {
namespace {

// Shared by the three question labels; three lines leave room for the long note about a failing
// save.
constexpr skin::LabelStyle kQuestion{.size = 22, .width = 350, .lines = 3};

void AddSettings(MenuStage& stage) {
    MenuEventListener& menu = stage.menu;
    SettingsDialog settings(stage.dialogs, 3);
    menu.panelSetting = settings.dialog.object;

    constexpr Vec2 kSize{104, 48};
    // Sits on the menu's object and not in the dialog, so it is there whether or not the settings
    // show.
    auto& cloud = menu.Object().Add<KESHReadSaveFile>();
    // Two buttons of 104 stand 112 apart, which leaves 8 between them; ENTER below lines up with
    // RESTORE at 136.
    SceneObject& cloudRow = settings.AddRow("cloudRow", "ui/cloud", "CLOUD");
    skin::Button(cloudRow, "cloudSave", "SAVE", {24, 0}, kSize)
        .clicked.Connect(&cloud, &KESHReadSaveFile::mmmSaveFile);
    skin::Button(cloudRow, "cloudRestore", "RESTORE", {136, 0}, kSize)
        .clicked.Connect(&cloud, &KESHReadSaveFile::mmmRead);

    skin::Button(settings.AddRow("giftCodeRow", "ui/mail", "GIFT CODE"), "btnGiftCode", "ENTER", {136, 0},
                 kSize)
        .clicked.Connect(&menu, &MenuEventListener::ongiftcodeclick);
}

// What the shortfall pop-up shows for each resource; the refill is sold for energy alone.
struct Shortfall {
    int type;
    const char* title;
    const char* icon;
    const char* offer;
};
// Energy has to stay first: entry 0 dresses the pop-up when it is built and also stands in for a
// type that isn't listed.
constexpr std::array<Shortfall, 3> kShortfalls{{
    {RewardedAdsType::ENERGY, "ENERGY REFILL", "icons/energy_3", "Fill your energy up to 100"},
    {RewardedAdsType::GOLD, "MORE GOLD", "icons/gold_3", "Get gold in the shop"},
    {RewardedAdsType::CRYSTAL, "MORE CRYSTALS", "icons/crystal_3", "Get crystals in the shop"},
}};

// Dresses the pop-up for the resource that it serves, also when a press changes that while it is open.
class ShortfallLooks final : public Component {
public:
    // Empty until AddShortfallPopup fills them; Dress follows all four without a check, so they
    // must be set before the pop-up first shows.
    Ref<Text> title, offer;
    Ref<Image> icon;
    Ref<SceneObject> refill;

    // The signal carries the new type to a pop-up that is already open, while OnEnable reads the
    // latest one from lacking.
    void OnCreate() override { Recommend().served.Connect(this, &ShortfallLooks::Dress); }
    void OnEnable() override { Dress(Recommend().lacking); }

private:
    // Needs a RecommendControl on the same object, which has to be there before OnCreate runs.
    RecommendControl& Recommend() const { return Object().Get<RecommendControl>(); }

    void Dress(int type) {
        const auto* look = std::ranges::find(kShortfalls, type, &Shortfall::type);
        // Takes energy for an unknown type. Since the refill below goes by look->type and not by
        // the argument, title, text and button still agree: GOLD hides the refill, an unlisted
        // type shows it.
        if (look == kShortfalls.end()) look = kShortfalls.begin();
        title->SetText(look->title);
        offer->SetText(look->offer);
        icon->sprite = look->icon;
        refill->SetActive(look->type == RewardedAdsType::ENERGY);
    }
};

void AddShortfallPopup(MenuStage& stage) {
    constexpr Vec2 kFooterButton{124, 52};
    MenuEventListener& menu = stage.menu;
    auto dialog = skin::Dialog(stage.pages, "popupRecommend", kShortfalls[0].title, {.size = {440, 340}});
    menu.popupRecommend = dialog.object;
    stage.recommendClose = dialog.close;
    auto& looks = dialog.object.Add<ShortfallLooks>();
    looks.title = dialog.title;
    skin::Halo(dialog.body, {0, 26}, 200, skin::kGreen);
    looks.icon = skin::Icon(dialog.body, "icon", kShortfalls[0].icon, {0, 26}, 112);
    looks.offer = skin::Label(dialog.body, "offer", kShortfalls[0].offer, {0, -74}, {.size = 24});

    Button& buy = skin::PriceButton(dialog.footer, "btnEnegry", "ui/crystal", "", {}, kFooterButton);
    buy.clicked.Connect(&menu, &MenuEventListener::BuyEnergy);
    // The whole button, so that Dress can take the refill away for gold and crystals.
    looks.refill = buy.Object();
    menu.txtPriceEnergy = skin::Caption(buy);
    auto& look = buy.Object().Add<BannerShow>();
    // The menu and BannerShow get the same face and the same two pictures, so whichever of them
    // changes the button, it keeps to one look.
    menu.btnEnegry = look.btnBuyEnegry = skin::Face(buy);
    menu.enableBtnEnegry = look.enableBtn = "ui/button_green";
    menu.disableBtnEnegry = look.disBtn = "ui/button_grey";

    stage.recommendShop = skin::Button(dialog.footer, "openShop", "SHOP", {}, kFooterButton);
    Button& video =
        skin::PriceButton(dialog.footer, "btnVideo", "ui/video", "FREE", {}, kFooterButton, "ui/button_blue");
    stage.recommendVideo = video;
    stage.recommendNew = skin::Badge(video.Object(), "newTag", "NEW").Object();
    // As large as the video button and hidden at first; at 0.85 the button still shows through a
    // little.
    Image& cover = skin::Picture(video.Object(), "greyOvelay", "ui/button_grey", {}, kFooterButton);
    cover.color.a = 0.85f;
    stage.recommendCover = skin::Hidden(cover);
}

void AddUnlockPopups(MenuStage& stage) {
    MenuEventListener& menu = stage.menu;
    auto confirm = skin::Dialog(stage.dialogs, "popupGetPlane", "UNLOCK", {.size = {400, 230}});
    menu.popupGetPlane = confirm.object;
    menu.txtConfirmPlane = skin::Label(confirm.body, "txtConfirmPlane", "", {}, kQuestion);
    // NO presses the dialog's own close button, so both ways out run the same handlers.
    skin::Button(confirm.footer, "noBuy", "NO").clicked.Connect(confirm.close.Get(), &Button::Click);
    skin::PrimaryButton(confirm.footer, "yesBuy", "YES").clicked.Connect(&menu, &MenuEventListener::YesBuy);

    // Unlocks for nothing, but only once whoever shows it has given its button the enabled picture.
    auto gift = skin::Dialog(stage.dialogs, "popupUnlockPlane", "UNLOCK",
                             {.size = {400, 230}, .close = skin::Close::Wired});
    menu.popupUnlockPlane = gift.object;
    menu.btnClockUnlock = gift.close;
    skin::Label(gift.body, "question", "Add this craft to your hangar?", {}, kQuestion);
    // Set before the button that is made with it, which therefore starts grey.
    menu.btnDisable = "ui/button_grey";
    menu.btnUnlock = skin::Button(gift.footer, "btnUnlock", "UNLOCK", {}, skin::kButtonSize, menu.btnDisable);
    menu.imgUnlock = skin::Face(*menu.btnUnlock);
    menu.btnEnable = "ui/button_amber";
}

// Says what quitting loses, for as long as the dialog shows: the save may start or stop failing meanwhile.
class QuitNote final : public Component {
public:
    static constexpr auto kSaved = "Your progress is saved.";
    static constexpr auto kUnsaved =
        "Your progress can't be saved right now. "
        "If you quit, what you did since it was last saved will be lost.";

    // Tells at once, so the dialog doesn't open with the text of the last time.
    void OnEnable() override { Tell(); }
    void OnUpdate() override { Tell(); }

private:
    void Tell() { Object().Get<Text>().SetText(SaveFile::Failing() ? kUnsaved : kSaved); }
};

void AddQuitDialog(MenuStage& stage) {
    // With no close button, NO and YES are the dialog's only buttons, and both are handed to the
    // menu.
    auto dialog = skin::Dialog(stage.dialogs, "quitPanel", "QUIT THE GAME?",
                               {.size = {400, 210}, .close = skin::Close::None});
    stage.menu.quitPanel = dialog.object;
    skin::Label(dialog.body, "note", QuitNote::kSaved, {}, kQuestion).Object().Add<QuitNote>();
    stage.menu.noQuit = skin::Button(dialog.footer, "noQuit", "NO");
    stage.menu.yesQuit = skin::PrimaryButton(dialog.footer, "yesQuit", "YES");
}

}  // namespace

// None of the four reads a field that another one fills, so each can be changed by itself.
void AddMenuDialogs(MenuStage& stage) {
    AddSettings(stage);
    AddShortfallPopup(stage);
    AddUnlockPopups(stage);
    AddQuitDialog(stage);
}

}  // namespace morvane::scenes
