/*
 * Shows the level's quests as a battle opens, judges them by a text rule and pays each one once
 * per level. OnCreate copies the quest list and fills the lines; OnStart then runs a coroutine
 * that reveals them in timed steps. SaveQuest tests the rule against the battle's counters in
 * Constants and passes a met quest to Save, which pays it and sets the settings key that blocks a
 * second payment.
 */
#include "battle/results/QuestController.h"

#include <algorithm>
#include <array>
#include <optional>

#include "battle/BattleMode.h"
#include "battle/GamePlayEventListener.h"
#include "core/tables/LoadJsonQuest.h"
#include "craft/MyPlaneController.h"
#include "online/PlayonlineControl.h"
#include "platform/base/Log.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr float kQuestDelay = 2.0f;
constexpr float kReadyDelay = 1.0f;
constexpr float kHeaderDelay = 2.0f;

// As the quests name them, from craft 2 on.
constexpr int kFirstNamedCraft = 2;
constexpr std::array<std::string_view, 9> kCraftNames{"redhorn",   "sharpblade",   "nightcrawler",
                                                      "nightmare", "thunderstorm", "evilwings",
                                                      "starfall",  "anglewings",   "deathwings"};

std::optional<int> UsesOf(std::string_view aid) {
    if (aid == "save me") return Constants::countSaveMe;
    if (aid == "nuke bomb") return Constants::useNukeBomb;
    if (aid == "missile") return Constants::useRocket;
    if (aid == "support") return Constants::useSupport;
    if (aid == "shield") return Constants::useShield;
    return std::nullopt;
}

// Shortens the text only on a match, so after a failed "without " the rule is still whole for the
// "with " test.
bool Strip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool IsMet(const Quest& quest, std::string_view rule) {
    // An unknown aid gives nullopt, which doesn't equal 0, so a misspelt "without" rule counts as
    // not met.
    if (Strip(rule, "without ")) return UsesOf(rule) == 0;
    if (!Strip(rule, "with ")) return rule == "tutorial";

    // This asks whether the aid is known, not whether it was used: zero uses still get compared
    // with the required number here.
    if (const std::optional<int> uses = UsesOf(rule)) return *uses >= quest.require;
    if (rule == "HP")
        return MyPlaneController::instance->energy / static_cast<float>(Constants::energyPlane) >=
               quest.index;
    // The share is a fraction, as with HP above: an index of 0.5 asks for half of the enemies.
    if (rule == "enemy") return KillShare() >= quest.index;
    // The position in the list gives the craft number: "redhorn" at 0 is craft 2, "deathwings" at
    // 8 is craft 10. A name that isn't listed is never met.
    const auto* craft = std::ranges::find(kCraftNames, rule);
    return craft != kCraftNames.end() &&
           Constants::currentPlane == kFirstNamedCraft + (craft - kCraftNames.begin());
}

}  // namespace

void QuestController::OnCreate() {
    instance = this;
    if (!LoadJsonQuest::instance) return;
    quest = LoadJsonQuest::instance->quest;

    const std::vector<Quest>& quests = quest.listQuest;
    if (quests.empty() || quests.front().name == "None" || !IsCampaignBattle()) {
        return ShowLine(0, "Conquer the Zentorak!");
    }
    // Quests beyond the available lines aren't shown. ShowLine indexes both vectors unchecked, so
    // textQuest must be at least as long as line.
    for (std::size_t i = 0; i < std::min(quests.size(), line.size()); ++i) {
        const int progress = Constants::GetProgressLevel(static_cast<int>(i) + 1);
        ShowLine(i, fmt::format("{} ({}/{})", quests[i].name, progress, quests[i].require));
    }
}

void QuestController::ShowLine(std::size_t index, std::string_view text) {
    line[index]->SetActive(true);
    textQuest[index]->SetText(text);
}

void QuestController::OnStart() {
    Run(OpenBattle());
}

// Outside the tutorial the banner comes at 2 seconds, the ready sign at 3 and the top canvas at 5,
// when an online match also starts its clock. The tutorial has the ready sign at once and ends
// with the banner.
Task QuestController::OpenBattle() {
    if (IsTutorialLevel()) ready->SetActive(true);
    co_await Seconds(kQuestDelay);
    lineTextQuest->SetActive(true);
    if (IsTutorialLevel()) co_return;

    co_await Seconds(kReadyDelay);
    ready->SetActive(true);
    co_await Seconds(kHeaderDelay);
    GamePlayEventListener::instance->TopCanvas->SetActive(true);
    if (IsOnlineMatch() && PlayonlineControl::Instance) PlayonlineControl::Instance->startCountTime();
}

const Quest& QuestController::QuestAt(int id) const {
    // An id of 0 wraps to a huge index, so at() throws for it just as for an id past the end.
    return quest.listQuest.at(static_cast<std::size_t>(id - 1));
}

void QuestController::SaveQuest(int id, std::string_view detail) {
    if (IsMet(QuestAt(id), detail)) Save(id);
}

void QuestController::Save(int id) {
    const std::string claimKey = QuestClaimKey(id);
    if (Settings::GetInt(claimKey) != 0) return;

    const Quest& met = QuestAt(id);
    // Progress jumps to the full requirement, so the quest's line reads 5/5 for a requirement of
    // 5.
    Constants::SetProgressLevel(id, met.require);
    if (met.rewardInfo == "star") {
        ++starReceived;
    } else if (met.rewardInfo == "gold") {
        Constants::AddCoin(met.reward);
        Log::Debug("gold:{}", Constants::GetCoin());
    } else if (met.rewardInfo == "crystal") {
        Constants::AddCrystal(met.reward);
        Log::Debug("crystal:{}", Constants::GetCrystal());
    }
    Settings::SetInt(claimKey, 1);
}

std::string QuestClaimKey(int id) {
    // Quest 2 of level 3 gives "ClaimQuest3-2", so the same quest number can be paid once in each
    // level.
    return fmt::format("ClaimQuest{}-{}", Constants::currentLevel, id);
}

}  // namespace morvane
