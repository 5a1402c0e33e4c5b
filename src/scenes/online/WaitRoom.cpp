/*
 * Builds the room where a match fills up: a spinner around the count of pilots, the list of seats,
 * and the pot with its rules. WaitControl sits on the outer group, and the shutter switches the
 * room inside it. Seats are made on demand by `Seat`, which WaitControl receives as its row
 * template. Each seat has a waiting face and a details face, and starts with the first.
 */
#include "core/Constants.h"
#include "online/lobby/WaitControl.h"
#include "platform/animation/Animator.h"
#include "scenes/online/LobbyViews.h"
#include "scenes/online/MatchRows.h"
#include "scenes/shared/Entrances.h"
#include "scenes/shared/FleetPictures.h"
#include "scenes/tutorial/Translated.h"
#include "ui/effects/EffLoops.h"
#include "ui/effects/RotateObj.h"

namespace morvane::scenes {
namespace {

constexpr float kSeatHeight = 83.0f;
// Not quite five seats high: five take 5 * 83 = 415 and the view shows 406, so the list begins to
// scroll at the fifth.
constexpr Vec2 kSeatsSize{428.0f, 406.0f};

// Ordered by room size, two, four and ten; `txtlaw` is filled in this order, so an index chosen
// there depends on it.
constexpr std::pair<TextId, std::string_view> kRules[] = {
    {TextId::RulesForTwo, "The higher score takes the whole pot."},
    {TextId::RulesForFour, "The highest score of the four takes the whole pot."},
    {TextId::RulesForTen,
     "The best three scores share the pot:\n<color=orange>60%</color>, <color=orange>30%</color> and "
     "<color=orange>10%</color>."},
};

void AddSpinner(SceneObject& parent, Vec2 at, float side) {
    Image& spinner = skin::Icon(parent, "spinner", "ui/spinner", at, side);
    spinner.color = skin::kCyan;
    spinner.Object().Add<RotateObj>().speed = -5.0f;
}

// `seat.details` must be set before this and AddCraft are called, since both build straight into
// it.
void AddPilot(PlayerItemControl& seat, Vec2 plateSize) {
    SceneObject& details = *seat.details;
    AddPortrait(seat, details, plateSize, {-172, 0}, 58);
    seat.name =
        skin::Label(details, "name", "", {-132, 15}, {.size = 22, .align = Align::Left, .width = 146});
    skin::Icon(details, "levelIcon", "ui/star", {-122, -15}, 20);
    seat.level = skin::Label(details, "level", "", {-108, -15}, {.size = 17, .align = Align::Left});
    skin::Icon(details, "goldIcon", "ui/gold", {-70, -15}, 20);
    seat.gold = skin::Label(details, "gold", "", {-56, -15},
                            {.size = 17, .color = skin::kGold, .align = Align::Left, .width = 70});
}

void AddCraft(PlayerItemControl& seat) {
    SceneObject& details = *seat.details;
    seat.spPlane = CraftPictures();
    // The first picture stands in until the seat gets a craft, so CraftPictures has to return at
    // least one.
    seat.plane = skin::Icon(details, "plane", seat.spPlane[0], {170, 0}, 68);
    // Name and rank both end at x 130, just short of the craft's picture, whose left edge is at
    // 170 - 34 = 136.
    seat.planename = skin::Label(details, "planename", "", {130, 14},
                                 {.size = 18, .color = skin::kCyan, .align = Align::Right, .width = 110});
    seat.planeLevel = skin::Label(details, "planeLevel", "", {72, -15},
                                  {.size = 16, .color = skin::kMuted, .align = Align::Right});
    seat.planeRank = skin::Label(details, "planeRank", "", {130, -15}, {.size = 16, .align = Align::Right});
}

SceneObject& Seat(SceneObject& container) {
    // The struct holds references, so `const` covers only the bindings; the slot and the plate can
    // still be changed.
    const auto [slot, plate] = ColumnRow(container, kSeatHeight);
    auto& seat = slot.Add<PlayerItemControl>();
    seat.background = plate;
    // The plate made by ColumnRow starts with the second of these two.
    seat.spbgitem = {"ui/panel_dark", "ui/row"};

    seat.prg = skin::Group(slot, "prg");
    AddSpinner(*seat.prg, {-172, 0}, 36);
    skin::Label(*seat.prg, "prgtxt", "Waiting for a pilot...", {-132, 0},
                {.color = skin::kMuted, .align = Align::Left})
        .Object()
        .Add<EffTwink>();

    // Hidden while the `prg` group is left on, so a new seat reads as waiting. Whoever fills the
    // seat has to swap the two.
    seat.details = skin::Hidden(skin::Group(slot, "details"));
    PopsIn(*seat.details, 0.7f);
    // The highlight takes the size of the plate, 428 by 79, and not of the slot, which is 4
    // higher.
    AddPilot(seat, plate.Object().Get<Rect>().Size());
    AddCraft(seat);
    return slot;
}

}  // namespace

WaitControl& AddWaitRoom(SceneObject& canvas) {
    auto& wait = skin::Group(canvas, "findPlayer").Add<WaitControl>();
    SceneObject& room = skin::Group(wait.Object(), "waitRoom");
    wait.ani = AddShutter(room);
    skin::Ambience(room, "star_stream");

    SceneObject& bar = skin::Picture(room, "titleBar", "ui/title_bar", {0, 356}, {340, 48}).Object();
    skin::Label(bar, "title", "FINDING OPPONENTS", {0, 1}, {.size = 24});
    skin::Icon(room, "glow", "ui/glow", {0, 254}, 190).color = skin::kBlue.WithAlpha(0.5f);
    AddSpinner(room, {0, 254}, 156);
    SceneObject& count = skin::Group(room, "count", {0, 254});
    // This number ends just left of the middle and the next begins there, so the pair stays joined
    // at the centre as digits are added.
    wait.txtCount = skin::Label(count, "txtCount", "", {-2, 0}, {.size = 32, .align = Align::Right});
    wait.txtSeats = skin::Label(count, "txtSeats", "", {-1, -4},
                                {.size = 20, .color = skin::kMuted, .align = Align::Left});

    SceneObject& seats = skin::Panel(room, "seats", {0, -42}, kSeatsSize + 28.0f);
    wait.container = ColumnView(seats, "seatList", {}, kSeatsSize);
    wait.rowTemplate = Seat;
    wait.hItem = kSeatHeight;
    // The height of the view. Four seats need only 332, less than the view itself.
    wait.leastHeight = kSeatsSize.y;

    SceneObject& prize = skin::Panel(room, "prize", {0, -328}, {456, 116}, "ui/panel_gold");
    skin::Icon(prize, "picture", "icons/gold_3", {-72, 32}, 44);
    skin::Label(prize, "caption", "POT", {-42, 30}, {.size = 22, .align = Align::Left});
    wait.txtPot =
        skin::Label(prize, "txtPot", "", {6, 31}, {.size = 32, .color = skin::kGold, .align = Align::Left});
    // All the rules are placed on the same spot and none is hidden here, so WaitControl has to
    // leave just one of them on.
    for (const auto& [id, rule] : kRules) {
        Text& law = skin::Label(prize, "txtlaw", rule, {0, -19}, {.size = 18, .width = 424, .lines = 3});
        wait.txtlaw.emplace_back(Translated(law, id).Object());
    }
    return wait;
}

}  // namespace morvane::scenes
