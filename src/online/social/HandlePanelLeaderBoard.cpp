/*
 * Plays the climb of one row to a better slot on the friends' score panel. OnCreate records the
 * rows and where they rest, ShowLeaderBoard hides the rows and starts a climb if one was
 * requested, and OnDisable puts every row back.
 */
#include "online/social/HandlePanelLeaderBoard.h"

#include <algorithm>

#include "online/ParaSocial.h"
#include "online/social/ItemLeaderboardFb.h"
#include "platform/animation/Tween.h"
#include "platform/base/Log.h"

namespace morvane {
namespace {

constexpr float kClimbDelay = 2.0f;
constexpr float kClimbSeconds = 1.0f;
constexpr float kReorderDelay = 1.5f;

}  // namespace

void HandlePanelLeaderBoard::OnCreate() {
    instance = this;
    for (const auto& row : content->Children()) {
        listItem.emplace_back(row->Get<ItemLeaderboardFb>());
        listItemTras.emplace_back(*row);
        listPositionItem.push_back(row->LocalPosition());
    }
}

void HandlePanelLeaderBoard::OnDisable() {
    for (std::size_t slot = 0; const auto& row : content->Children()) {
        // A tween left running would move the row away from its slot again. The positions fit only
        // while the children keep the order that OnCreate saw.
        tween::Stop(*row);
        row->SetLocalPosition(listPositionItem.at(slot++));
    }
}

void HandlePanelLeaderBoard::ShowLeaderBoard() {
    Clear();
    GetLeaderBoard();
}

void HandlePanelLeaderBoard::Clear() {
    for (const auto& row : listItem) row->Object().SetActive(false);
}

void HandlePanelLeaderBoard::GetLeaderBoard() {
    // Reading the request also clears it, so each request plays one climb.
    if (!std::exchange(ParaSocial::checkLeaderBoardSpecial, false)) return;
    Run(SwapOrder(ParaSocial::rankTmp, ParaSocial::rankCurrPlayer));
    // SwapOrder waits before it reads rankNow, so it finds the value set here.
    ParaSocial::rankNow = ParaSocial::rankTmp;
}

Task HandlePanelLeaderBoard::SwapOrder(int first, int last) {
    co_await Seconds(kClimbDelay);
    // With first 2 and last 5, row 5 goes to slot 2, and rows 2, 3 and 4 go to 3, 4 and 5.
    MoveRow(last, first);
    for (int row = first; row < last; ++row) MoveRow(row, row + 1);
    ParaSocial::rankCurrPlayer = ParaSocial::rankNow;
}

void HandlePanelLeaderBoard::MoveRow(int row, int slot) {
    tween::MoveLocalTo(*listItemTras.at(row), listPositionItem.at(slot), {.time = kClimbSeconds});
    listItem.at(row)->SetImgRank(slot);
}

Task HandlePanelLeaderBoard::SetupOrder(int first, int last) {
    co_await Seconds(kReorderDelay);
    const auto slots = listItemTras.begin();
    // Takes out the entry at last and puts it in at first: with 1 and 3, A B C D becomes A D B C.
    std::rotate(slots + first, slots + last, slots + last + 1);
    for (const auto& row : listItemTras)
        Log::Debug("({}, {})", row->LocalPosition().x, row->LocalPosition().y);
}

}  // namespace morvane
