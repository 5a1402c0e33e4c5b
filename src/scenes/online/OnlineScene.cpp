/*
 * Assembles the lobby on one canvas: the match choice, the top bar, the ranking, the wait room and
 * the gold shop. TopControl, on the bar, is given a reference to each of the other views and so
 * can move between them. The shutter that the views use to open and close is defined here too.
 */
#include "scenes/online/OnlineScene.h"

#include <fmt/format.h>

#include "online/lobby/GoldControl.h"
#include "online/lobby/MainOnlineControl.h"
#include "online/lobby/RankControl.h"
#include "online/lobby/TopControl.h"
#include "online/lobby/WaitControl.h"
#include "platform/animation/Animator.h"
#include "scenes/online/LobbyViews.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr float kBarY = 370.0f;
constexpr std::string_view kRankingTabs[] = {"TOP WINS", "TOP LEVEL", "RICHEST"};

// Needs the match choice to exist already, because the gold and crystal counters and the plus
// button belong to MainOnlineControl, although they are drawn in this bar.
TopControl& AddTopBar(SceneObject& canvas, MainOnlineControl& main) {
    SceneObject& bar = skin::Group(canvas, "topBar");
    auto& top = bar.Add<TopControl>();
    skin::Picture(bar, "header", "ui/header", {0, kBarY}, {480, 60});
    skin::IconButton(bar, "btnBack", "ui/back", {-208, kBarY})
        .clicked.Connect(&top, &TopControl::onclickBack);

    main.txtgold = skin::Counter(bar, "txtgold", "ui/gold", {-60, kBarY}, 170);
    main.txtCrystal = skin::Counter(bar, "txtCrystal", "ui/crystal", {162, kBarY}, 136);
    skin::IconButton(bar, "btnGold", "ui/plus", {50, kBarY}, 44, "ui/button_green")
        .clicked.Connect(&main, &MainOnlineControl::onClickgold);

    SceneObject& tabs = skin::Row(bar, "tabs", {0, 312}, 4);
    for (int index = 0; const std::string_view caption : kRankingTabs) {
        auto& tab = skin::Button(tabs, fmt::format("top{}", index), caption, {}, {148, 44}, "ui/tab_off");
        // The index is the tab's place in `kRankingTabs`, so 0 is TOP WINS, and `txttop` holds the
        // captions in the same order.
        tab.clicked.Connect(&top, [&top, index] { top.onClickTop(index); });
        top.txttop.emplace_back(skin::Caption(tab));
        ++index;
    }
    return top;
}

}  // namespace

Animator& AddShutter(SceneObject& view, std::string closed, std::string open) {
    view.SetActive(false);
    // The animator goes on the parent because the view is what gets switched off. Both states hold
    // a reference to the view, so it has to exist for as long as they can be played.
    return view.Parent()
        ->Add<Animator>()
        .AddState(std::move(closed), [&view](SceneObject&) { view.SetActive(false); })
        .AddState(std::move(open), [&view](SceneObject&) { view.SetActive(true); });
}

void BuildOnline(SceneObject& root) {
    SceneObject& canvas = skin::Canvas(root, "lobbyCanvas");
    skin::Backdrop(canvas, "space/backdrop");
    skin::Ambience(canvas, "hangar_motes");

    MainOnlineControl& main = AddMatchChoice(canvas);
    TopControl& top = AddTopBar(canvas, main);
    top.mainonline = main;
    top.ranks = AddRankingView(canvas);
    top.findPlayer = AddWaitRoom(canvas);
    top.listgold = AddGoldList(canvas);
}

}  // namespace morvane::scenes
