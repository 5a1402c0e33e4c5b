/*
 * Runs the wait room from the set-up of a match to the battle. show prepares the match and the
 * seats, then a task seats one opponent after each random pause and enters the battle once the
 * room is full. countFillPlayer is both the number of seats taken and the index of the next to
 * fill, so it starts at 1 for the local player.
 */
#include "online/lobby/WaitControl.h"

#include "core/Constants.h"
#include "menus/CurrentCraft.h"
#include "online/KESHServerVandrel.h"
#include "online/OnlineManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr float kShortestWait = 2.5f;
constexpr float kLongestWait = 7.5f;
constexpr float kFullRoomWait = 2.0f;

void DescribeLocalPlayer(PlayerModel& me) {
    if (KESHServerVandrel::mIns) me.disname = KESHServerVandrel::mIns->mPlayerData.username;
    me.level = Constants::GetLevelPlay();
    me.gold = Constants::GetCoin();
    me.planeidx = CurrentCraft::Index();
    me.planeLevel = CurrentCraft::Level();
    me.planeRank = CurrentCraft::Rank();
}

}  // namespace

void WaitControl::show(int participants, int bet) {
    ani->Play("show");
    findPlayer(participants, bet);
}

void WaitControl::hide() const {
    ani->Play("hide");
}

void WaitControl::findPlayer(int participants, int bet) {
    OnlineManager& match = OnlineManager::getInstance();
    totalPlayer = participants;
    countFillPlayer = 1;
    match.initNewMatch(participants, bet);
    // Comes after initNewMatch, so that it describes the new match's local player, and before the
    // seats are drawn.
    DescribeLocalPlayer(*match.me);
    match.MapdatavsUser();

    initWithData(match.listplayers);
    txtCount->SetNumber(countFillPlayer);
    txtSeats->SetText(fmt::format("/{}", totalPlayer));
    txtPot->SetNumber(participants * bet);
    ShowOnly(txtlaw, participants == 2 ? 0 : participants == 4 ? 1 : 2);
    Run(randomPlayerfill());
}

Task WaitControl::randomPlayerfill() {
    // A room of 10 takes nine joins at 2.5 to 7.5 seconds, 22.5 to 67.5 in all, and 2 more before
    // the battle.
    while (countFillPlayer < totalPlayer) {
        co_await Seconds(Random::Range(kShortestWait, kLongestWait));
        Join();
    }
    co_await Seconds(kFullRoomWait);
    OnlineManager::getInstance().EnterBattle();
}

void WaitControl::Join() {
    OnlineManager& match = OnlineManager::getInstance();
    match.nextPlayer();
    PlayerModel& player = *match.listplayers.at(countFillPlayer);
    // A userid is what marks an opponent's seat as taken, so it is set before the list is updated.
    // The first join fills index 1 and raises the count to 2.
    player.userid = match.getcurrUser().fbid;
    player.disname = match.getcurrUser().username;
    player.typeuser = PlayerModel::kListedOpponent;

    updateList();
    txtCount->SetNumber(++countFillPlayer);
    if (auto* view = container->FindInParents<ScrollView>()) view->Reveal(*player.uiItem);
    Audio::Play("match_join");
}

}  // namespace morvane
