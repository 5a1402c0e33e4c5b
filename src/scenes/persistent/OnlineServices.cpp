/*
 * Builds the objects behind the online features under the root it is given. The leaderboard client
 * and the social data are plain objects with pictures and tables, while the panels share one popup
 * canvas that also carries the hub. The builders create the widgets and store them in the fields
 * of the hub or of a panel, and leave the hub's changing texts empty.
 */
#include "scenes/persistent/OnlineServices.h"

#include "core/Constants.h"
#include "online/KESHServerVandrel.h"
#include "online/SocialController.h"
#include "online/social/DataSocial.h"
#include "online/social/SharePanels.h"
#include "rewards/PopupRewardEnough.h"
#include "scenes/shared/FleetPictures.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// Pictures are numbered from zero, so this asks for avatar_0 to avatar_9, and the index in the
// client's list equals the number in the name as long as the list starts empty.
constexpr int kAvatars = 10;
// Above the scenes' own panels, and beneath the shared dialogs.
constexpr int kHubOrder = 50;

void AddLeaderboardClient(SceneObject& root) {
    auto& client = root.AddChild("KESHServerVandrel").Add<KESHServerVandrel>();
    client.mSceneLB = "Leaderboard";
    // A tab's row has eleven values in falling order. A row is picked by its tab constant, so the
    // order of these three lines doesn't matter.
    client.arrRewardValue[kWeekTab] = {{20, 16, 13, 10, 8, 7, 6, 5, 4, 3, 1}};
    client.arrRewardValue[kMonthTab] = {{60, 50, 40, 30, 25, 20, 16, 13, 10, 8, 3}};
    client.arrRewardValue[kRegionTab] = {{30, 25, 20, 15, 12, 10, 8, 6, 5, 4, 2}};
    for (int avatar = 0; avatar < kAvatars; ++avatar)
        client.arrAvaSprite.emplace_back(fmt::format("avatars/avatar_{}", avatar));
}

void AddSocialData(SceneObject& root) {
    auto& data = root.AddChild("DataSocial").Add<DataSocial>();
    data.imgRank = {"icons/medal_0", "icons/medal_1", "icons/medal_2"};
    data.imagePlane = CraftPictures();
}

// The hub gets pictures for energy, gold and crystals but a single imgItem, which starts with the
// energy one.
void AddNotEnoughPanel(SocialController& hub) {
    auto dialog = skin::Dialog(hub.Object(), "panelEnoughRecommend", "SUPPLIES",
                               {.size = {400, 400}, .close = skin::Close::Wired});
    dialog.close->clicked.Connect(&hub, &SocialController::ClosePanelGetFullEnergy);
    hub.panelEnoughRecommend = dialog.object;
    hub.spriteEnergy = "icons/energy_2";
    hub.spriteGold = "icons/gold_2";
    hub.spriteCrystal = "icons/crystal_2";

    hub.txtTitle = skin::Label(dialog.body, "txtTitle", "", {0, 104}, {.size = 22, .width = 300, .lines = 2});
    skin::Halo(dialog.body, {}, 180);
    hub.imgItem = skin::Icon(dialog.body, "imgItem", hub.spriteEnergy, {}, 104);
    hub.txtPackage = skin::Label(dialog.body, "txtPackage", "", {0, -84}, {.size = 24, .color = skin::kGold});
    hub.txtGive = skin::Label(dialog.body, "txtGive", "", {0, -114}, {.color = skin::kMuted});

    auto& video = skin::PriceButton(dialog.footer, "btnVideoEnough", "ui/video", "FREE", {}, {190, 52});
    video.clicked.Connect(&hub, &SocialController::ClickBuyVideo);
    hub.btnVideo = video.Object();
}

void AddRewardPopup(SocialController& hub) {
    auto dialog =
        skin::Dialog(hub.Object(), "popupReward", "REWARD", {.size = {320, 280}, .close = skin::Close::None});
    hub.popupReward = dialog.object;
    skin::Halo(dialog.body, {}, 180);
    skin::Icon(dialog.body, "gift", "icons/gift_open", {}, 104);
    // The dialog has no close button, so OK is the one control built into it. Its handler sits on
    // the dialog's own object.
    skin::PrimaryButton(dialog.footer, "popupRewardOk", "OK")
        .clicked.Connect(&dialog.object.Add<PopupRewardEnough>(), &PopupRewardEnough::ClickOk);
}

// Panel has to be PanelChoseShare or derive from it, because the widgets are stored through a
// reference to that type. Both panels thus look alike and differ in the class that handles them.
template <class Panel>
void AddSharePanel(SceneObject& canvas, std::string name) {
    auto dialog = skin::Dialog(canvas, std::move(name), "SHARE", {.size = {380, 200}, .footer = false});
    PanelChoseShare& panel = dialog.object.Add<Panel>();
    auto& network = skin::PriceButton(dialog.body, "shareFb", "ui/crystal", "FACEBOOK", {0, 32}, {320, 52},
                                      "ui/button_blue");
    auto& microblog = skin::PriceButton(dialog.body, "shareTwitter", "ui/crystal", "TWITTER", {0, -32},
                                        {320, 52}, "ui/button_blue");
    panel.iconFbCrystal = skin::IconOf(network).Object();
    panel.txtFb = skin::Caption(network);
    panel.iconTwitterCrystal = skin::IconOf(microblog).Object();
    panel.txtTwitter = skin::Caption(microblog);
}

}  // namespace

void AddOnlineServices(SceneObject& root) {
    // The hub's instance vouches for the leaderboard client and the social data too, since the
    // three are added together.
    if (SocialController::instance) return;
    AddLeaderboardClient(root);
    AddSocialData(root);

    SceneObject& canvas = skin::Canvas(root, "SocialController", SortingLayer::Popup, kHubOrder);
    auto& hub = canvas.Add<SocialController>();
    AddNotEnoughPanel(hub);
    AddRewardPopup(hub);
    AddSharePanel<PanelChoseShare>(canvas, "panelChoseShare");
    AddSharePanel<PanelShareImage>(canvas, "panelShareImage");
}

}  // namespace morvane::scenes
