/*
 * Builds the lobby's main view: a poster, a grid of bets, the room sizes and the play button.
 * MainOnlineControl sits on the view's root and supplies the tables of bets and sizes, from which
 * the buttons are made. Each button reports its index in its table, and the lists of buttons are
 * filled in that same order, so one index serves for both.
 */
#include "core/Constants.h"
#include "online/lobby/MainOnlineControl.h"
#include "platform/animation/Rig.h"
#include "scenes/online/LobbyViews.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr skin::LabelStyle kHeading{.size = 18, .color = skin::kMuted};
// Matched to the room sizes by index. It has three entries, so another room size needs another
// line here, or the lookup would run past the end.
constexpr std::string_view kPrizes[] = {"Duel: the winner takes all", "The winner takes all",
                                        "The best three are paid"};

// The player's craft, squaring up to an unknown rival.
void AddPoster(SceneObject& panel) {
    SceneObject& poster = skin::Group(panel, "poster", {0, 212});
    skin::Halo(poster, {0, 8}, 190, skin::kCyan);
    skin::Icon(poster, "emblem", "icons/online", {0, 22}, 92);
    skin::Label(poster, "title", "ONLINE BATTLE", {0, -42}, {.size = 30});

    // Read once while the scene is built; the poster does not follow a later change of craft.
    const int own = Constants::currentPlane;
    const auto addCraft = [&](int craft, float side) {
        SceneObject& object = poster.AddChild("craft", {side * 158, 12});
        // `side` is -1 or 1 and mirrors both place and tilt: the player's craft is at x -158
        // turned by -24, the rival at 158 turned by 24.
        object.SetLocalRotation(side * 24);
        object.Add<Rig>(fmt::format("craft{}", craft), "1-1");
    };
    addCraft(own, -1);
    // The rival is the next craft, wrapping to the first. With eight crafts, 3 would meet 4, and 8
    // would meet 8 % 8 + 1 = 1.
    addCraft(own % Constants::kPlaneCount + 1, 1);
}

void AddBets(MainOnlineControl& main) {
    SceneObject& panel = skin::Panel(main.Object(), "bets", {0, 56}, {452, 172});
    skin::Label(panel, "heading", "YOUR BET", {0, 64}, kHeading);
    // Has to be set before the loop, which gives each button the first picture as its plain look.
    main.sparrBet = {"ui/slot", "ui/slot_highlight"};
    for (int index = 0; const int bet : MainOnlineControl::kBets) {
        // Fills rows of three from the top left. Index 4 is column 1 of row 1, which gives x 142 *
        // 0 = 0 and y 18 - 60 = -42.
        const Vec2 at(142 * (index % 3 - 1), 18 - 60 * (index / 3));
        auto& button = skin::PriceButton(panel, fmt::format("bet{}", index), "ui/gold", std::to_string(bet),
                                         at, {134, 54}, main.sparrBet[0]);
        skin::Caption(button).color = skin::kGold;
        button.clicked.Connect(&main, [&main, index] { main.onClickBet(index); });
        main.arrbtbet.emplace_back(button);
        ++index;
    }
}

void AddRoomSizes(MainOnlineControl& main) {
    SceneObject& panel = skin::Panel(main.Object(), "rooms", {0, -154}, {452, 228});
    skin::Label(panel, "heading", "ROOM", {0, 92}, kHeading);
    for (int index = 0; const int size : MainOnlineControl::kRoomSizes) {
        Image& plate =
            skin::Picture(panel, fmt::format("room{}", index), "ui/row", Vec2(0, 46 - 58 * index), {418, 52});
        SceneObject& row = plate.Object();
        skin::Icon(row, "icon", "ui/friends", {-178, 0}, 26).color = skin::kMuted;
        main.arrtxtBtplayer.emplace_back(skin::Label(row, "size", fmt::format("{} PLAYERS", size), {-154, 0},
                                                     {.size = 24, .align = Align::Left}));
        skin::Label(row, "prize", kPrizes[index], {194, 0},
                    {.size = 17, .color = skin::kMuted, .align = Align::Right});
        // The whole plate is the button, so a press anywhere on the row chooses that size.
        auto& button = skin::Pressable(plate);
        button.clicked.Connect(&main, [&main, index] { main.onnumPlay(index); });
        main.arrtbtplaer.emplace_back(button);
        ++index;
    }
    // The marker is placed along the chosen row's lower edge.
    main.selected = skin::Group(panel, "selected");
    // With the marker 23 below a row's centre, this frame lies evenly around the plate, 2 beyond
    // it on each side.
    skin::Picture(*main.selected, "frame", "ui/frame", {0, 23}, {422, 56}).color = skin::kAmber;
}

}  // namespace

MainOnlineControl& AddMatchChoice(SceneObject& canvas) {
    auto& main = skin::Group(canvas, "mainonline").Add<MainOnlineControl>();
    AddPoster(main.Object());
    AddBets(main);
    AddRoomSizes(main);
    skin::PrimaryButton(main.Object(), "btnPlay", "PLAY", {0, -332}, {260, 80})
        .clicked.Connect(&main, &MainOnlineControl::onClickPlay);
    return main;
}

}  // namespace morvane::scenes
