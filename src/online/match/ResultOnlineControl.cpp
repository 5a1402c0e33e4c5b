/*
 * Shows a settled match, with a row for each participant in the order of the match's list, and
 * lights the title that fits the local player's verdict.
 */
#include "online/match/ResultOnlineControl.h"

#include <fmt/format.h>

#include "battle/BattleFlow.h"
#include "online/OnlineManager.h"
#include "platform/widgets/Text.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr Color kLossColor = Color::Rgb(0xc83237);
constexpr Color kGainColor = Color::Rgb(0x9e7cff);

}  // namespace

void ResultItemControl::initData(int position) {
    place.Show(position);
    ShowIdentity();
    scores->SetText(fmt::format("SCORES: {}", data->score));
    gold->SetNumber(data->goldRe);
    // A result of 0 takes the gain color.
    gold->color = data->goldRe < 0 ? kLossColor : kGainColor;
}

void ResultOnlineControl::OnStart() {
    const OnlineManager& match = OnlineManager::getInstance();
    initWithData(match.listplayers);
    // The verdict serves as the index, and at() throws if there is no title for it.
    verdicts.at(static_cast<std::size_t>(match.MyVerdict()))->SetActive(true);
}

void ResultOnlineControl::onclick(int type) {
    // Any type other than kMenu leads to the online scene.
    LeaveBattle(type == kMenu ? StringManager::SCENE_MENU : StringManager::SCENE_ONLINE);
}

}  // namespace morvane
