// The panel that describes the level just opened.

#include "menus/SelectLevelControl.h"
#include "menus/map/LevelInfo.h"
#include "scenes/selectlevel/SelectLevelScene.h"
#include "scenes/shared/FleetPictures.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// Four rows of height 60 take 240 of the well's 262 units, and the rest is left for gaps. A fifth
// row would need 300 and run out of the well.
constexpr int kMostQuests = 4;
// Four drops of width 100 take 400 of the panel's 456 units, so a fifth would not fit either.
constexpr int kMostDrops = 4;

// The empty socket goes in before the star at the same spot, so a star that is switched off leaves
// its socket showing. Just the stars enter starList, from left to right: index 0 is at x -66 and
// index 2 at x 66.
void AddStars(LevelInfo& info, SceneObject& body) {
    for (const Vec2 at : {Vec2(-66, 190), Vec2(0, 198), Vec2(66, 190)}) {
        skin::Icon(body, "socket", "icons/star_big_empty", at, 62);
        info.starList.emplace_back(skin::Icon(body, "star", "icons/star_big", at, 62).Object());
    }
}

void AddQuests(LevelInfo& info, SceneObject& body) {
    SceneObject& well = skin::Panel(body, "quests", {0, 22}, {416, 262}, "ui/panel_dark");
    SceneObject& list = skin::Column(well, "questList", {}, 4);
    for (int quest = 0; quest < kMostQuests; ++quest) {
        SceneObject& row = skin::Panel(list, "quest", {}, {404, 60}, "ui/row");
        info.questList.push_back({
            .object = row,
            .complete = skin::Icon(row, "complete", "ui/tick", {86, 0}, 32).Object(),
            .questName = skin::Label(row, "questName", "", {-188, 11},
                                     {.size = 19, .align = Align::Left, .width = 256}),
            .require = skin::Label(row, "require", "", {-188, -14},
                                   {.size = 15, .color = skin::kMuted, .align = Align::Left}),
            .reward = skin::Label(row, "reward", "", {140, 0},
                                  {.color = skin::kGold, .align = Align::Left, .width = 54}),
            .rewardImg = skin::Icon(row, "rewardImg", {}, {122, 0}, 30),
        });
    }
    // The slogan shares the well with the quest rows and lies over the same area as the lower
    // ones.
    info.txtSlogan = skin::Label(well, "txtSlogan", "", {0, -76},
                                 {.size = 26, .color = skin::kGold, .width = 380, .lines = 2});
    // As a child of the slogan, the emblem is shown and hidden with it. Its offset counts from the
    // slogan, so it stands at -76 + 112 = 36 in the well.
    skin::Icon(info.txtSlogan->Object(), "emblem", "logo/emblem", {0, 112}, 140);
    info.gold = "ui/gold";
    info.crystal = "ui/crystal";
    info.star = "ui/star";
    info.energy = "ui/energy";
    info.fxGold = skin::Burst(well, "fxGold", "coin_burst");
    info.fxCrystal = skin::Burst(well, "fxCrystal", "crystal_burst");
}

void AddCardDrops(LevelInfo& info, SceneObject& body) {
    skin::Label(body, "dropsCaption", "CARDS TO FIND", {0, -128}, {.size = 17, .color = skin::kMuted});
    SceneObject& row = skin::Row(body, "drops", {0, -186}, 4);
    for (int drop = 0; drop < kMostDrops; ++drop) {
        auto& item = skin::Group(row, "drop", {}, {100, 110}).Add<ItemRewardLevel>();
        item.imgIcon = skin::Picture(item.Object(), "imgIcon", {}, {0, 0}, {60, 80});
        // The badge hangs on the picture and the name on the item, so hiding the picture takes the
        // number away but leaves the name.
        item.txtNumber = skin::Badge(item.imgIcon->Object(), "txtNumber", "", "ui/badge_amber");
        item.txtName = skin::Label(item.Object(), "txtName", "", {0, -53}, {.size = 15, .width = 100});
        info.listItem.emplace_back(item);
    }
    // Indexed by craft, from 0, and not by drop slot.
    info.listSpriteIcon = CraftCards();
}

}  // namespace

void AddLevelPanel(SelectLevelControl& map, SceneObject& dialogs) {
    auto dialog =
        skin::Dialog(dialogs, "panelLevelSelected", "", {.size = {456, 650}, .close = skin::Close::Wired});
    // Moves the frame and not the dialog object, so tapHide, a child of that object, stays centred
    // on the screen.
    dialog.frame.SetLocalPosition({0, -36});
    map.panelLevelSelected = dialog.object;
    dialog.close->clicked.Connect(&map, &SelectLevelControl::TapHide);
    map.tapHide = skin::Group(dialog.object, "tapHide", {}, kScreenSize).Add<Button>();
    // Being added last, the full-screen button would lie over the frame and take the presses meant
    // for FIGHT and the close button. As first sibling it gets just those that miss the frame.
    map.tapHide->Object().SetSiblingIndex(0);

    auto& info = dialog.object.Add<LevelInfo>();
    info.txtLevel = dialog.title;
    info.txtNameLevel =
        skin::Label(dialog.body, "txtNameLevel", "", {0, 250}, {.size = 24, .color = skin::kCyan});
    AddStars(info, dialog.body);
    AddQuests(info, dialog.body);
    AddCardDrops(info, dialog.body);

    info.txtEnergyUse = skin::Counter(dialog.footer, "txtEnergyUse", "ui/energy", {}, 100);
    map.btnFight = skin::PrimaryButton(dialog.footer, "btnFight", "FIGHT", {}, {220, 62});
    map.btnFight->clicked.Connect(&map, &SelectLevelControl::ClickFight);
}

}  // namespace morvane::scenes
