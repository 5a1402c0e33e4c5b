// The panels of the table-driven missions and achievements. No button opens them, since nothing advances
// them.

#include <fmt/format.h>

#include "core/tables/LoadJsonAchievement.h"
#include "rewards/DailyMissionController.h"
#include "rewards/missions/ArchiementControl.h"
#include "rewards/missions/DailyMission.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/rewards/RewardLooks.h"
#include "scenes/rewards/RewardPanels.h"

namespace morvane::scenes {
namespace {

constexpr int kMissionRows = 5;
// Shared by everything that tells a row's state: progress, the DONE mark and, for achievements,
// the CLAIM button. Only one of them should be shown at a time, or they overlap.
constexpr Vec2 kStatusAt{146, 0};

// Builds rows with empty texts and passes them to the panel as a list, in the order they appear on
// screen. The number of rows is fixed here, so the panel can show five missions at most.
void AddMissionPanel(MenuStage& stage) {
    auto dialog = skin::Dialog(stage.pages, "tableMissions", "TODAY'S ORDERS", {.size = {456, 560}});
    dialog.object.SetActive(true);
    auto& panel = dialog.object.Add<DailyMission>();

    SceneObject& list = *skin::ScrollList(dialog.body, "list", {0, 36}, {416, 360}).content;
    for (int index = 0; index < kMissionRows; ++index) {
        SceneObject& row = skin::ListRow(list, "row", 64);
        skin::Icon(row, "icon", "icons/missions", {-174, 0}, 50);
        panel.missionItemList.push_back(
            {.row = row,
             .Complete = AddDoneMark(row, "Complete", "DONE", kStatusAt),
             .name = skin::Label(row, "name", "", {-140, 0}, {.align = Align::Left, .width = 220}),
             .progress = skin::Label(row, "progress", "", kStatusAt, {.color = skin::kCyan})});
    }

    auto& prize = skin::Group(dialog.body, "prize", {0, -186}).Add<DailyMissionReward>();
    skin::Label(prize.Object(), "caption", "Finish all for", {-140, 0}, {.color = skin::kMuted});
    prize.goldText = skin::Counter(prize.Object(), "goldText", "ui/gold", {0, 0});
    prize.crystalText = skin::Counter(prize.Object(), "crystalText", "ui/crystal", {138, 0}, 120);
    Button& claim = skin::PrimaryButton(dialog.footer, "claimButton", "CLAIM");
    claim.clicked.Connect(&panel, &DailyMission::ClaimReward);
    panel.claimButton = claim.Object();

    // A child of the mission dialog and not of the pages' layer, so it can be seen only while that
    // dialog is active.
    auto received = skin::Dialog(dialog.object, "missionReward", "WELL DONE!", {.close = skin::Close::Wired});
    panel.missionReward = received.object;
    skin::Icon(received.body, "icon", "icons/gift_open", {}, 110);
    received.close->clicked.Connect(&panel, &DailyMission::ClosePanelAfterReceived);
    // OK presses the close button instead of calling the panel, so both ways out run the same
    // handlers, ClosePanelAfterReceived among them.
    skin::PrimaryButton(received.footer, "received", "OK")
        .clicked.Connect(received.close.Get(), &Button::Click);
}

// Fills five lists side by side: content, reward, progress, mark and claim button. Entry n of each
// belongs to the same row, so a row must add to all five.
void AddAchievementPanel(MenuStage& stage) {
    auto dialog = skin::Dialog(stage.pages, "tableAchievements", "SERVICE RECORD",
                               {.size = {456, 620}, .close = skin::Close::Wired, .footer = false});
    dialog.object.SetActive(true);
    auto& panel = dialog.object.Add<ArchiementControl>();
    panel.btnClose = dialog.close;

    SceneObject& list = *skin::ScrollList(dialog.body, "list", {}, {416, 556}).content;
    // One row for each record of the achievement table, which must be loaded before this runs;
    // records added afterwards get no row. Ids count from 1 and the lists from 0, so id 1 is found
    // at index 0. An empty table gives an empty list.
    for (int id = 1; id <= std::ssize(LoadJsonAchievement::instance->archiement.archiement); ++id) {
        SceneObject& row = skin::ListRow(list, "row");
        skin::Icon(row, "icon", "icons/achievements", {-172, 0}, 54);
        panel.txtContent.emplace_back(
            skin::Label(row, "txtContent", "", {-136, 13}, {.align = Align::Left, .width = 216}));
        panel.txtReward.emplace_back(skin::Label(row, "txtReward", "", {-136, -14},
                                                 {.size = 17, .color = skin::kGold, .align = Align::Left}));
        panel.txtProgress.emplace_back(
            skin::Label(row, "txtProgress", "", kStatusAt, {.color = skin::kCyan}));
        panel.complete.emplace_back(AddDoneMark(row, "complete", "DONE", kStatusAt));
        Button& claim =
            skin::Button(row, fmt::format("claim{}", id), "CLAIM", kStatusAt, {108, 48}, "ui/button_green");
        // The id is captured by value, since the loop's variable changes and is gone by the time
        // of a press.
        claim.clicked.Connect(&panel, [&panel, id] { panel.ClickClaim(id); });
        panel.claim.emplace_back(claim.Object());
    }
    panel.fxCrystal = skin::Burst(dialog.frame, "fxCrystal", "crystal_burst");
}

}  // namespace

void AddTableMissions(MenuStage& stage) {
    // Sits on the menu's own object and not on either panel, so hiding a panel does not switch it
    // off.
    auto& controller = stage.menu.Object().Add<DailyMissionController>();
    controller.notiText = skin::Badge(stage.menu.btnDailyMission->Object(), "notificationBG");
    // Text and background come from the same badge, which starts hidden. The daily mission button
    // must already be in the menu.
    controller.notificationBG = skin::Hidden(*controller.notiText);
    AddMissionPanel(stage);
    AddAchievementPanel(stage);
}

}  // namespace morvane::scenes
