// The scrolling map: eight regions, and the trail of sixty levels that winds up through them.

#include "core/Constants.h"
#include "menus/SelectLevelControl.h"
#include "menus/map/LevelItem.h"
#include "menus/map/LevelManager.h"
#include "menus/map/Regions.h"
#include "platform/animation/Rig.h"
#include "scenes/selectlevel/SelectLevelScene.h"
#include "ui/effects/EffEntrances.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// Places are measured from the middle of the map's bottom edge.
constexpr float kRegionHeight = 725;
// With eight regions this is 5800.
constexpr float kMapHeight = kRegionHeight * kRegions.size();
// Level 60 stands at y 170 + 89 * 59 = 5421, so the boss is 169 above it and 210 below the map's
// top.
constexpr Vec2 kFinalBossAt{0, 5590};
constexpr int kTrailSamples = 64;  // Between two levels.
// The trail's dots keep this far from a level's centre.
constexpr float kNodeClearance = 38;
constexpr float kDotSpacing = 15;

// Between two whole levels this is the trail that joins them.
Vec2 TrailAt(float level) {
    // Climbs 89 a level while swaying up to 125 to either side, the sine taking radians. Level 1
    // is at (0, 170), level 2 at about (102, 259). Dots, levels and region names all take their
    // places from here, so they move together.
    return {125 * std::sin(0.95f * (level - 1)), 170 + 89 * (level - 1)};
}

Vec2 PlaceOf(int level) {
    return TrailAt(static_cast<float>(level));
}

// Joins a level to the next, so it must not be called for the last one. The colour is settled when
// the map is built: with 3 levels completed, the trails leaving levels 1, 2 and 3 are gold.
void AddTrail(SceneObject& ground, int from) {
    const bool travelled = from <= Constants::GetLevelCompleted();
    Vec2 last = PlaceOf(from);
    for (int step = 1; step < kTrailSamples; ++step) {
        const Vec2 at = TrailAt(static_cast<float>(from) + static_cast<float>(step) / kTrailSamples);
        const float toNode = std::min(glm::distance(at, PlaceOf(from)), glm::distance(at, PlaceOf(from + 1)));
        // Samples lie about 1.4 to 2.3 apart, far closer than the dots. Taking the first one at
        // least 15 from the last dot spaces them almost evenly, however steeply the trail bends.
        if (toNode < kNodeClearance || glm::distance(at, last) < kDotSpacing) continue;
        skin::Picture(ground, "dot", "map/dot", at).color =
            travelled ? skin::kGold : skin::kMuted.WithAlpha(0.55f);
        last = at;
    }
}

// On the far side from the region's first level.
void AddRegionName(SceneObject& ground, const Region& region) {
    const Vec2 first = PlaceOf(region.firstLevel);
    // Level 1 stands in the middle with no far side, so its region's name goes 100 below it.
    const Vec2 at = region.firstLevel == 1 ? Vec2(0, 70) : Vec2(first.x > 0 ? -138 : 138, first.y);
    SceneObject& plate = skin::Picture(ground, "region", "ui/title_bar", at, {196, 36}).Object();
    skin::Label(plate, "name", region.name, {}, {.size = 16, .color = skin::kCyan, .width = 150});
}

// Builds a level in its locked look: lock shown, number, marker and stars hidden. Nothing here
// reads the player's progress; the parts are handed to LevelItem for that.
LevelItem& AddLevel(SceneObject& ground, int level) {
    const bool boss = IsBossLevel(level);
    const float side = boss ? 88 : 64;
    SceneObject& node = skin::Group(ground, fmt::format("level{}", level), PlaceOf(level), Vec2(side));
    auto& item = node.Add<LevelItem>();
    item.level = level;
    item.imgItem = skin::Picture(node, "imgItem", boss ? "map/node_boss" : "map/node_locked");
    item.effectSelect = skin::Hidden(node.AddChild("effectSelect").Add<Rig>("map_marker", "loop"));
    item.textLevel = skin::Label(node, "textLevel", std::to_string(level), {}, {.size = 26});
    skin::Hidden(*item.textLevel);
    item.lockItem = skin::Icon(node, "lockItem", "ui/lock", {}, 30).Object();
    if (boss) {
        SceneObject& ribbon = skin::Picture(node, "boss", "ui/ribbon", {0, 46}, {84, 26}).Object();
        skin::Label(ribbon, "caption", "BOSS", {0, 1}, {.size = 16});
    }

    item.starGroup = skin::Hidden(skin::Group(node, "starGroup", {0, -side / 2}));
    // Each star lies on an empty socket, so hiding a star uncovers the socket. Only the stars are
    // listed, from left to right.
    for (const Vec2 at : {Vec2(-22, 3), Vec2(0, -3), Vec2(22, 3)}) {
        skin::Icon(*item.starGroup, "socket", "ui/star_empty", at, 24);
        item.star.emplace_back(skin::Icon(*item.starGroup, "star", "ui/star", at, 24).Object());
    }
    return item;
}

SceneObject& AddFinalBoss(SceneObject& ground) {
    SceneObject& boss = skin::Hidden(ground.AddChild("bossFinal", kFinalBossAt).Add<Rig>("map_boss", "loop"));
    auto& arrival = boss.Add<EffMoveRT>();
    // The path runs from 320 above down to the boss's own place; both ends follow kFinalBossAt.
    arrival.mPosB = kFinalBossAt + Vec2(0, 320);
    arrival.mPosE = kFinalBossAt;
    arrival.mType = Ease::OutCubic;
    return boss;
}

}  // namespace

void AddLevelMap(SelectLevelControl& map, SceneObject& canvas) {
    map.scrollView = skin::Group(canvas, "scrollView", {}, kScreenSize).Add<ScrollView>();
    map.scrollView->content =
        skin::Group(map.scrollView->Object(), "contentPos", {}, {kScreenSize.x, kMapHeight});
    // Moves the origin from the content's middle to its bottom edge, 2900 down for a height of
    // 5800, as the places above expect.
    SceneObject& ground = skin::Group(*map.scrollView->content, "ground", {0, -kMapHeight / 2});

    for (std::size_t region = 0; region < kRegions.size(); ++region) {
        // A picture is placed by its middle, hence the half: region 0 is centred at 362.5 and
        // fills 0 to 725.
        skin::Picture(ground, "land", fmt::format("map/region_{}", region),
                      {0, kRegionHeight * (static_cast<float>(region) + 0.5f)});
    }
    map.bossFinal = AddFinalBoss(ground);
    // Trails and names go in ahead of the levels, so that the levels lie on top. Sixty levels need
    // 59 trails, hence the strict comparison.
    for (int level = 1; level < Constants::kLevelCount; ++level) AddTrail(ground, level);
    for (const Region& region : kRegions) AddRegionName(ground, region);

    auto& levels = ground.Add<LevelManager>();
    levels.spbglevel = {"map/node_locked", "map/node_open"};
    for (int level = 1; level <= Constants::kLevelCount; ++level) {
        LevelItem& item = AddLevel(ground, level);
        item.Object().Add<Button>().clicked.Connect(&map, [&map, level] { map.ClickLevel(level); });
        // Both lists are filled in level order, so level n is at index n - 1.
        levels.level.emplace_back(item.Object());
        levels.lockLevel.push_back(item.lockItem);
    }
    map.levelPos = levels.level;
    // These look up the Button added in the loop above, so they have to come after it.
    map.level1 = levels.level[0]->Get<Button>();
    map.level3 = levels.level[2]->Get<Button>();
    map.level4 = levels.level[3]->Get<Button>();
}

}  // namespace morvane::scenes
