/*
 * Builds the ranking: a scrolling list in a panel with a shutter, and the function that makes one
 * row of it. RankControl gets the container, that function and the row height, and so has what it
 * needs to fill the list.
 */
#include "online/lobby/RankControl.h"
#include "platform/animation/Animator.h"
#include "scenes/online/LobbyViews.h"
#include "scenes/online/MatchRows.h"

namespace morvane::scenes {
namespace {

// Used for the row itself and for `hItem`; if the two differed, rows would overlap or drift apart.
constexpr float kRowHeight = 64.0f;

SceneObject& RankRow(SceneObject& container) {
    SceneObject& slot = ColumnRow(container, kRowHeight).slot;
    auto& row = slot.Add<RankItemControl>();
    row.place = AddPlaceBadge(slot, {-180, 0}, 44);
    row.name = skin::Label(slot, "name", "", {-146, 0}, {.align = Align::Left, .width = 150});
    row.standing = skin::Label(slot, "standing", "", {196, 0}, {.color = skin::kGold, .align = Align::Right});
    // These counters take up the same right-hand part of the row as `standing`. They have a group
    // of their own so that they can be switched as one.
    row.wealth = skin::Group(slot, "wealth");
    row.money = skin::Counter(*row.wealth, "money", "ui/gold", {66, 0}, 110);
    row.crystal = skin::Counter(*row.wealth, "crystal", "ui/crystal", {166, 0}, 84);
    return slot;
}

}  // namespace

RankControl& AddRankingView(SceneObject& canvas) {
    // Two switches keep the ranking out of sight at first: this group is hidden, and the shutter
    // turns the panel off. Both have to be on for it to show.
    auto& ranks = skin::Hidden(skin::Group(canvas, "ranks")).Add<RankControl>();
    SceneObject& panel = skin::Panel(ranks.Object(), "rankingView", {0, -52}, {452, 664});
    ranks.ani = AddShutter(panel);

    skin::Icon(panel, "emblem", "icons/leaderboard", {0, 70}, 110).SetAlpha(0.6f);
    // Not handed to RankControl, so the note stays in the panel whether or not the list has rows.
    skin::Label(panel, "empty", "NO PILOTS RANKED YET", {0, -10}, {.size = 24, .color = skin::kMuted});
    ranks.container = ColumnView(panel, "rankList", {}, {424, 630});
    ranks.rowTemplate = RankRow;
    ranks.hItem = kRowHeight;
    return ranks;
}

}  // namespace morvane::scenes
