// The page of the daily missions and the achievements, with what each of them asks and pays.

#include "rewards/KESHAchievementWrapper.h"
#include "rewards/KESHMission.h"
#include "rewards/KESHMissionWrapper.h"
#include "rewards/missions/KESHAchievementSlot.h"
#include "rewards/missions/KESHMissionSlot.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/rewards/RewardLooks.h"
#include "scenes/rewards/RewardPanels.h"
#include "ui/skin/TabBar.h"

namespace morvane::scenes {
namespace {

constexpr auto kGold = KESHAchievementWrapper::REWARD_GOLD;
constexpr auto kGems = KESHAchievementWrapper::REWARD_GEM;

// Both lists are in the order of their counters.
std::vector<MissionDailyData> DailyMissions() {
    // An entry holds the target, the kind and amount of the reward, the text and two pictures:
    // three wins pay 5 gems. Where the text names the target, both have to change together, and
    // the reward's picture has to agree with its kind.
    return {
        {1, kGold, 200, "Spin the lucky wheel", "ui/gold", "icons/task_spin"},
        {3, kGems, 5, "Win 3 battles", "ui/crystal", "icons/task_win"},
        {5, kGold, 600, "Fight 5 battles", "ui/gold", "icons/task_battle"},
        {2, kGold, 300, "Open 2 chests", "ui/gold", "icons/task_chest"},
        {3, kGems, 5, "Watch 3 videos", "ui/crystal", "icons/task_video"},
        {3000, kGems, 3, "Collect 3000 gold", "ui/crystal", "icons/task_gold"},
        {400, kGold, 500, "Destroy 400 enemies", "ui/gold", "icons/task_kill"},
    };
}

// These entries carry no target, unlike the daily ones, so the texts name no number.
std::vector<KESHAchievementWrapper::ItemReward> Achievements() {
    return {
        {kGold, 800, "Destroy enemies", "ui/gold", "icons/task_kill"},
        {kGems, 10, "Watch videos", "ui/crystal", "icons/task_video"},
        {kGems, 20, "Win battles", "ui/crystal", "icons/task_win"},
        {kGold, 2500, "Fight battles", "ui/gold", "icons/task_battle"},
        {kGems, 8, "Collect gold", "ui/crystal", "icons/task_gold"},
        {kGold, 1000, "Spin the lucky wheel", "ui/gold", "icons/task_spin"},
        {kGems, 10, "Open chests", "ui/crystal", "icons/task_chest"},
        {kGems, 15, "Destroy bosses", "ui/crystal", "icons/task_boss"},
    };
}

// The look that both kinds of row share.
struct TaskRow {
    // Members are initialised in the order they are declared below, not in the order of this list,
    // so object has to stay the first: the others are built inside it.
    explicit TaskRow(SceneObject& list)
        : object(skin::ListRow(list, "task", 80)),
          picture(skin::Icon(object, "picture", "icons/task_win", {-188, 0}, 64)),
          text(skin::Label(object, "text", "", {-148, 18}, {.align = Align::Left, .width = 190})),
          bar(skin::Bar(object, "bar", {-54, -16}, {188, 24})),
          progress(skin::Label(object, "progress", "", {-54, -16}, {.size = 17, .width = 176})),
          rewardIcon(skin::Icon(object, "rewardIcon", "ui/gold", {80, 13}, 36)),
          rewardAmount(
              skin::Label(object, "rewardAmount", "", {80, -19}, {.size = 19, .color = skin::kGold})),
          claim(skin::Button(object, "rewardBtn", "CLAIM", {168, 0}, {104, 48}, "ui/button_green")) {
        bar.color = Color::Rgb(0x7f9fd0);  // Dark enough for the count on it.
        // Beneath the button, so it shows while there is nothing to claim.
        skin::Icon(object, "waiting", "ui/clock", {168, 0}, 26).color = skin::kMuted.WithAlpha(0.35f);
        // The button was created before the clock, so it has to be raised to cover it.
        claim.Object().BringToFront();
    }

    // Only references: the widgets belong to the scene and outlive this struct, which is gone once
    // a row function returns.
    SceneObject& object;
    Image& picture;
    Text& text;
    Image& bar;
    Text& progress;
    Image& rewardIcon;
    Text& rewardAmount;
    Button& claim;
};

// Makes one row and hands its widgets to the slot component. The wrapper gets this function as its
// row factory, so the parameter and return type have to fit mBtnMains.
SceneObject& MissionRow(SceneObject& list) {
    const TaskRow row(list);
    auto& slot = row.object.Add<KESHMissionSlot>();
    slot.picture = row.picture;
    slot.mTextDes = row.text;
    slot.mImgBarProcess = row.bar;
    slot.mTextProcess = row.progress;
    slot.mIconRewards = row.rewardIcon;
    slot.mTextAmountReward = row.rewardAmount;
    slot.rewardBtn = row.claim;
    slot.mTextButton = skin::Caption(row.claim);
    skin::Face(row.claim).disabledSprite = "ui/panel_dark";
    row.claim.clicked.Connect(&slot, &KESHMissionSlot::reward);
    // The row isn't redrawn after a claim, so the tick is what the button leaves behind.
    row.claim.clicked.Connect(&slot, [&waiting = row.object.Find("waiting")->Get<Image>()] {
        // The capture is a reference to the image in the scene and not to a local, so it still
        // holds after the row function has returned.
        waiting.sprite = "ui/tick";
        waiting.color = kWhite;
        // Built at 26, the icon now shows at about 42, nearer to the button's height of 48.
        waiting.Object().SetScale(1.6f);
    });
    return row.object;
}

// Same row as for a mission, but with neither a disabled look nor a tick after a claim.
SceneObject& AchievementRow(SceneObject& list) {
    const TaskRow row(list);
    auto& slot = row.object.Add<KESHAchievementSlot>();
    slot.picture = row.picture;
    slot.des = row.text;
    slot.processBar = row.bar;
    slot.processText = row.progress;
    slot.iconRewards = row.rewardIcon;
    slot.amountGift = row.rewardAmount;
    slot.rewardBtn = row.claim;
    row.claim.clicked.Connect(&slot, &KESHAchievementSlot::reward);
    return row.object;
}

// Both lists take up the same place, so they would overlap if shown together.
ScrollView& AddList(SceneObject& body, std::string name) {
    return skin::ScrollList(body, std::move(name), {0, -86}, {456, 616}, 7);
}

// The badge sits on the menu's tile, outside the page, and starts hidden.
SceneObject& AddBadge(const Button& tile) {
    return skin::Hidden(skin::Badge(tile.Object(), "mNoti", "!"));
}

}  // namespace

void AddMissions(MenuStage& stage) {
    auto page = skin::Page(stage.pages, "missionPanel", "DAILY MISSIONS", skin::Close::Wired);
    page.object.SetActive(true);
    auto& container = page.object.Add<KESHMission>();
    page.back->clicked.Connect(&container, &KESHMission::mmmClose);
    container.mMissionText = page.title.Object();
    // The second heading goes beside the page's own title, in the same parent, and the container
    // holds both so that a tab can have its own.
    container.mAchievementsText =
        skin::Label(*page.title.Object().Parent(), "mAchievementsText", "ACHIEVEMENTS", {0, 1}, {.size = 24})
            .Object();

    const auto tabs = skin::Tabs(page.body, "missionTab", {"MISSIONS", "ACHIEVEMENTS"}, {0, 254}, 456);
    // The tab number is captured by value, because the loop variable is gone by the time of a
    // click.
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        tabs[tab]->clicked.Connect(&container, [&container, tab] { container.mmmTab(tab); });
    }
    // The bar follows the container's signal, not the clicks, so it can also mark a tab that was
    // opened by code. The TabBar sits on the parent of the tabs.
    container.tabShown.Connect(&tabs[0]->Object().Parent()->Get<TabBar>(), &TabBar::Select);

    ScrollView& daily = AddList(page.body, "mGODailyMission");
    container.mGODailyMission = daily.Object();
    auto& missions = daily.Object().Add<KESHMissionWrapper>();
    missions.arrMissionDailyData = DailyMissions();
    missions.view = daily.content;
    missions.mBtnMains = MissionRow;
    missions.mNoti = AddBadge(*stage.menu.btnDailyMission);

    ScrollView& lifetime = AddList(page.body, "mGODailyAchievement");
    container.mGODailyAchievement = lifetime.Object();
    auto& achievements = lifetime.Object().Add<KESHAchievementWrapper>();
    achievements.arrItemsRewards = Achievements();
    achievements.view = lifetime.content;
    achievements.mBtnGames = AchievementRow;
    achievements.mNoti = AddBadge(*stage.menu.achivementButton);
}

}  // namespace morvane::scenes
