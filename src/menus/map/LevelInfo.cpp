/*
 * Describes the current level on its panel and pays for its quests. OnEnable refills every part
 * from Constants::currentLevel and the loaded tables, so nothing from the level shown before may
 * be relied on. ShowQuests and ClaimQuest both go through CurrentQuests and so agree on which
 * quests exist. ClaimQuest pays against a stored key and then updates its one row without a full
 * refill.
 */
#include "menus/map/LevelInfo.h"

#include "battle/results/QuestController.h"
#include "core/Constants.h"
#include "core/tables/LoadJsonQuest.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "menus/CardDrops.h"
#include "menus/SelectLevelControl.h"
#include "menus/map/Regions.h"
#include "platform/base/Random.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

// Gives a view of the loaded list, not a copy, so it must not be kept across a reload. A first
// quest named "None" marks a level without quests and gives an empty span.
std::span<const Quest> CurrentQuests() {
    const std::vector<Quest>& quests = LoadJsonQuest::instance->quest.listQuest;
    if (quests.empty() || quests.front().name == "None") return {};
    return quests;
}

}  // namespace

void LevelInfo::OnEnable() {
    const int level = Constants::currentLevel;
    GetNameLevel();
    txtLevel->SetText(level == Constants::kTutorialLevel ? "TUTORIAL" : fmt::format("LEVEL {}", level));
    // Negated to read as a deduction: an energy of 5 is shown as -5.
    txtEnergyUse->SetNumber(-LoadJsonQuest::instance->quest.energy);
    ShowQuests();
    ShowFirst(starList, Constants::GetLevelStar(level - 1));
    ShowCardDrops();
}

void LevelInfo::GetNameLevel() {
    txtNameLevel->SetText(RegionOf(Constants::currentLevel).name);
}

void LevelInfo::ShowQuests() {
    const auto quests = CurrentQuests();
    // Goes through the rows and not the quests, so that rows left over from a level with more
    // quests are hidden. Quests beyond the last row are not shown.
    for (int index = 0; index < std::ssize(questList); ++index) {
        const QuestRow& row = questList[index];
        SetShown(row.object, index < std::ssize(quests));
        // Also keeps quests[index] below from reading past the end.
        if (!IsShown(row.object)) continue;

        const Quest& quest = quests[index];
        const int progress = Constants::GetProgressLevel(index + 1);
        row.questName->SetText(quest.name);
        row.require->SetText(fmt::format("Progress: {}/{}", progress, quest.require));
        row.reward->SetNumber(quest.reward);
        row.rewardImg->sprite = RewardIcon(quest.rewardInfo);
        // ClaimQuest hides these two, and the row may now stand for another level's quest.
        Show(row.reward, row.rewardImg);
        SetShown(row.complete, progress >= quest.require);
    }

    const std::vector<std::string>& slogans = Constants::listSlogan;
    SetShown(txtSlogan, quests.empty() && !slogans.empty());
    if (IsShown(txtSlogan)) txtSlogan->SetText(slogans[Random::Index(slogans.size())]);
}

Sprite LevelInfo::RewardIcon(std::string_view kind) const {
    if (kind == "gold") return gold;
    if (kind == "crystal") return crystal;
    // Any kind not named here gets the energy picture.
    return kind == "star" ? star : energy;
}

void LevelInfo::ShowCardDrops() {
    const StageDrop& drops = CardDropsOf(Constants::currentLevel);
    const std::vector<int> craft = DroppableCraft(drops);
    for (std::size_t entry = 0; entry < listItem.size(); ++entry) {
        SetShown(listItem[entry], entry < craft.size());
        // The rows beyond the craft have just been hidden and have no entry to read.
        if (entry >= craft.size()) continue;
        listItem[entry]->txtName->SetText(LoadJsonUpgrade::instance->namePlane.at(craft[entry]));
        listItem[entry]->txtNumber->SetNumber(drops.easyMax);
        listItem[entry]->imgIcon->sprite = listSpriteIcon.at(craft[entry]);
    }
}

void LevelInfo::ClaimQuest(int id) {
    const auto quests = CurrentQuests();
    // Ids count from 1. Both lists set a limit: quests supplies the terms, and questList the row
    // that is changed at the end.
    if (id < 1 || id > std::ssize(quests) || id > std::ssize(questList)) return;
    const Quest& quest = quests[id - 1];
    const std::string claimKey = QuestClaimKey(id);
    if (Constants::GetProgressLevel(id) < quest.require || Settings::GetInt(claimKey) == 1) return;

    // Marked as claimed before the reward is added, so another call for the same quest stops at
    // the check above.
    Settings::SetInt(claimKey, 1);
    if (quest.rewardInfo == "gold") {
        Show(fxGold);
        Constants::AddCoin(quest.reward);
    } else if (quest.rewardInfo == "crystal") {
        Show(fxCrystal);
        Constants::AddCrystal(quest.reward);
    } else if (quest.rewardInfo == "energy") {
        Constants::AddEnergy(quest.reward);
    }
    SelectLevelControl::instance->UpdateText();

    const QuestRow& row = questList[id - 1];
    Show(row.complete);
    Hide(row.reward, row.rewardImg);
}

}  // namespace morvane
