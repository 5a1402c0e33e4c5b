/*
 * Fills the rank screen from CurrentCraft and turns its presses into spending. SetInfo redraws the
 * screen for the current craft, and ends its first half with ShowProgress, which redraws what
 * depends on cards, rank and ownership. OnUpdate compares the card count with cardsShown_ and
 * calls ShowProgress alone when they differ. A rank-up is paid for here and followed by SetInfo,
 * while an unlock is handed to MenuEventListener.
 */
#include "menus/hangar/UpgradeRankController.h"

#include "core/Constants.h"
#include "core/Fleet.h"
#include "core/tables/NearestRow.h"
#include "menus/CurrentCraft.h"
#include "menus/MenuEventListener.h"
#include "platform/base/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"
#include "ui/skin/TabBar.h"

namespace morvane {
namespace {

// A locked craft never counts as being at the top, so its unlock button stays visible whatever
// rank is stored.
bool IsAtTopRank() {
    return CurrentCraft::IsOwned() && CurrentCraft::Rank() >= Constants::kMaxRank;
}

std::string TierText() {
    if (!CurrentCraft::IsOwned()) return "[LOCKED]";
    if (IsAtTopRank()) return "";
    const int rank = CurrentCraft::Rank();
    // The top rank has returned by now, so rank + 1 is at most kMaxRank.
    return fmt::format("[Rank {}] --> [Rank {}]", kRankLetters.at(rank), kRankLetters.at(rank + 1));
}

}  // namespace

void UpgradeRankController::OnCreate() {
    instance = this;
    btnClose->clicked.Connect(this, &UpgradeRankController::ClickClose);
    btnBuyCard->clicked.Connect(this, &UpgradeRankController::ClickBuyCard);
    btnUpgrade->clicked.Connect(this, &UpgradeRankController::ClickUpgrade);
    for (int tab = 0; tab < std::ssize(listButtonTab); ++tab) {
        // The tab is captured by value, since the loop variable is gone by the time a press comes.
        listButtonTab[tab]->clicked.Connect(this, [this, tab] {
            Log::Debug("{}", tab);
            ClickTabRank(tab);
        });
    }
}

// The chests open on top of this screen, and a timed gift can arrive at any moment.
void UpgradeRankController::OnUpdate() {
    if (CurrentCraft::Cards() != cardsShown_) ShowProgress();
}

void UpgradeRankController::SetInfo() {
    const PlaneInfo& craft = CurrentCraft::Table();
    txtName->SetText(craft.name);
    ShowOnly(listPlane, CurrentCraft::Index());
    ShowOnly(listRank, CurrentCraft::Rank());
    // Tab n holds the skill of rank n + 1, so the current rank used as a tab opens the next rank's
    // skill. At the top rank there is no next one, and the tab is left as it was.
    if (CurrentCraft::Rank() < Constants::kMaxRank) ClickTabRank(CurrentCraft::Rank());
    ShowProgress();

    for (int rank = 1; const auto& skill : listContentRank)
        skill->SetText(NearestRow(craft.rank, rank++).content);
    std::string stages = "* Get cards in stage";
    for (const int stage : craft.stageFindCard) stages += fmt::format(" {},", stage);
    txtGetInStage->SetText(stages);
}

void UpgradeRankController::ShowProgress() {
    const bool owned = CurrentCraft::IsOwned();
    // Without this, OnUpdate would see a difference and redraw on every frame.
    cardsShown_ = CurrentCraft::Cards();
    txtUpgradeTier->SetText(TierText());
    txtNumberCard->SetText(IsAtTopRank() ? fmt::format("{}/<color=red>Max</color>", cardsShown_)
                                         : CurrentCraft::CardsText());
    txtUpgrade->SetText(owned ? "UPGRADE" : "UNLOCK");
    // Only an owned craft that is short of cards gets spriteNotEnough; a locked one keeps
    // spriteEnough however few it has.
    btnUpgrade->Object().Get<Image>().sprite =
        owned && cardsShown_ < CurrentCraft::CardsNeeded() ? spriteNotEnough : spriteEnough;
    SetShown(be, IsAtTopRank());
    SetShown(btnBuyCard, !IsAtTopRank());
    SetShown(btnUpgrade, !IsAtTopRank());
}

void UpgradeRankController::ClickTabRank(int tab) {
    listButtonTab.at(tab)->Object().Parent()->Get<TabBar>().Select(tab);
    for (int index = 0; const auto& skill : listContentRank) SetShown(skill, index++ == tab);
}

void UpgradeRankController::ClickUpgrade() {
    // BuyPlaneClick makes its own checks and payment, and FinishUnlock then calls SetInfo if the
    // rank panel is showing.
    if (!CurrentCraft::IsOwned()) return MenuEventListener::instance->BuyPlaneClick();
    if (IsAtTopRank()) return;
    if (CurrentCraft::Cards() < CurrentCraft::CardsNeeded()) {
        return ShowRefusal("Not enough card to upgrade your spaceship rank!");
    }
    PlayUpgradeSound();
    // Paid before the rank moves, so that CardsNeeded() is asked in the same state as in the check
    // above.
    Constants::AddCardCollectPlane(CurrentCraft::Index(), -CurrentCraft::CardsNeeded());
    Constants::SetLevelRankPlane(CurrentCraft::Index(), CurrentCraft::Rank() + 1);
    ShowAnew(fxUpgradeRank);
    SetInfo();
}

void UpgradeRankController::ClickBuyCard() {
    PlayUpgradeSound();
    MenuEventListener::instance->ClickBox();
}

void UpgradeRankController::ClickClose() {
    MenuEventListener::instance->CheckActive();
    Hide(fxUpgradeRank);
    Object().SetActive(false);
}

}  // namespace morvane
