/*
 * Holds the lobby's choice of bet and room size as indices into kBets and kRoomSizes, and hands
 * the two values to TopControl when the player starts. The button and label lists must follow the
 * order of those arrays. Picking a bet that the gold doesn't cover keeps the earlier choice and
 * opens the gold list.
 */
#include "online/lobby/MainOnlineControl.h"

#include "core/Constants.h"
#include "online/OnlineManager.h"
#include "online/lobby/LobbyColors.h"
#include "online/lobby/TopControl.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/Feedback.h"

namespace morvane {
namespace {

constexpr int kFirstRoomSize = 1;
constexpr float kMarkerDrop = 23.0f;

// Says so if it doesn't.
bool GoldCovers(int bet) {
    if (Constants::GetCoin() < bet) ShowRefusal("Not enough gold to play!");
    return Constants::GetCoin() >= bet;
}

}  // namespace

void MainOnlineControl::OnStart() {
    UpdateGold();
    updateCrystal();
    // Exactly 2000 gold still starts on the 1000 bet. Below 1000, the lobby's start already brings
    // up the refusal and the gold list.
    onClickBet(Constants::GetCoin() > kBets[1] ? 1 : 0);
    onnumPlay(kFirstRoomSize);
}

void MainOnlineControl::onClickBet(int index) {
    if (GoldCovers(kBets.at(index))) {
        betSelected = index;
    } else {
        onClickgold();
    }
    for (int bet = 0; const auto& button : arrbtbet)
        button->Object().Get<Image>().sprite = sparrBet[bet++ == betSelected];
}

void MainOnlineControl::onnumPlay(int index) {
    playSelected = index;
    selected->SetPosition({0.0f, arrtbtplaer.at(index)->Object().Position().y - kMarkerDrop});
    ColorChoice(arrtxtBtplayer, index);
}

void MainOnlineControl::onClickgold() {
    TopControl::Instance->showShop(TopControl::kGoldList);
}

void MainOnlineControl::onClickPlay() {
    // Checked again, since the gold may have changed after the bet was picked.
    if (!GoldCovers(kBets.at(betSelected))) return;
    OnlineManager::getInstance().loadUser();
    TopControl::Instance->showFindPlayer(kRoomSizes.at(playSelected), kBets.at(betSelected));
}

void MainOnlineControl::UpdateGold() const {
    txtgold->SetNumber(Constants::GetCoin());
}

void MainOnlineControl::updateCrystal() const {
    txtCrystal->SetNumber(Constants::GetCrystal());
}

}  // namespace morvane
