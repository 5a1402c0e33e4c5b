/*
 * Sells levels for the current craft, and ends a pending timed upgrade for crystals. Both ways
 * lead to ChangeUgrade, which stores the level, plays the growth or the flash and then refreshes
 * the stat panel. currentLevel is the screen's own count and runs ahead of the stored level until
 * StoreLevel writes it. SetAnimationMain has to run before a purchase, because it looks up the
 * upgradeAnimDisplay that decides which animation plays.
 */
#include "menus/hangar/UIUpgradeControl.h"

#include "core/Constants.h"
#include "core/UpgradeWait.h"
#include "core/tables/NearestRow.h"
#include "menus/CurrentCraft.h"
#include "menus/MenuEventListener.h"
#include "menus/hangar/Formation.h"
#include "menus/hangar/IndexPlaneUpdate.h"
#include "menus/hangar/UpgradeAnimDisplay.h"
#include "online/ParaSocial.h"
#include "platform/animation/Rig.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/DailyMissionController.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr float kBlockSeconds = 3.0f;
// Where a craft with two stages enters its second.
constexpr int kGrownLevel = 4;

// Looked up by the stored level, not by currentLevel, which is one ahead while an upgrade waits.
int SkipPrice() {
    return NearestRow(ParaSocial::COST_CRYSTAL_SKIP, CurrentCraft::Level());
}

}  // namespace

void UIUpgradeControl::OnCreate() {
    instance = this;
    upgradeGold->clicked.Connect(this, &UIUpgradeControl::UpgradeClickGold);
    upgradeCrystal->clicked.Connect(this, &UIUpgradeControl::UpgradeClickCrystal);
    btnYes->clicked.Connect(this, &UIUpgradeControl::ItemClick);
}

void UIUpgradeControl::OnEnable() {
    BlockButtons(false);
    const bool pending = Constants::GetPlaneUpgrading() != 0;
    // A waiting upgrade counts as reached here: a craft stored at level 4 shows as 5.
    currentLevel = CurrentCraft::Level() + (pending ? 1 : 0);
    SetShown(groupWaitUpgrade, pending);
    txtLevel->SetText(fmt::format("Level {}", currentLevel));
    txtName->SetText(CurrentCraft::Table().name);
    CheckCostUpgrade();
}

void UIUpgradeControl::OnDisable() {
    Hide(upgradeExplosion);
}

void UIUpgradeControl::CheckCostUpgrade() {
    const bool canRise = currentLevel < CurrentCraft::MaxLevel();
    // With currentLevel at 4 this is the row of level 5, whose prices the two buttons charge. At
    // the maximum the prices are still set, but Buy turns away before using them.
    const Upgrade& next = NearestRow(CurrentCraft::Table().upgrade, currentLevel);
    goldUpgrade = next.gold;
    crystalUpgrade = next.crystal;
    costGold->SetText(canRise ? std::to_string(goldUpgrade) : "LIMITED");
    costCrystal->SetText(canRise ? std::to_string(crystalUpgrade) : "LIMITED");
    txtSpeedAtt->SetText(fmt::format("+{}", next.speed));
    SetShown(bgSpeedAtt, canRise && next.speed != 0.0f);
}

void UIUpgradeControl::ShowHeadline(std::string_view atMaximum) {
    if (currentLevel >= CurrentCraft::MaxLevel()) return level->SetText(atMaximum);
    level->SetText(fmt::format("UPGRADE LEVEL {}?", currentLevel + 1));
}

void UIUpgradeControl::SetAnimationMain() {
    ShowHeadline("MAXIMUM UPGRADE");
    ShowOnly(main, CurrentCraft::Index());
    upgradeAnimDisplay = main.at(CurrentCraft::Index())->TryGet<UpgradeAnimDisplay>();
    upgradeAnimDisplay ? upgradeAnimDisplay->ShowLevel(currentLevel) : LoopStage();
}

void UIUpgradeControl::ShowUpgradeAnimation4Level() const {
    if (upgradeAnimDisplay) upgradeAnimDisplay->ShowUpgradeAnim(currentLevel);
}

std::array<Rig*, 3> UIUpgradeControl::Rigs() const {
    const int index = CurrentCraft::Index();
    return {&main.at(index)->Get<Rig>(), &sp1.at(index)->Get<Rig>(), &sp2.at(index)->Get<Rig>()};
}

void UIUpgradeControl::LoopStage() const {
    for (Rig* rig : Rigs()) rig->Loop(currentLevel < kGrownLevel ? level1Anim : level2Anim);
}

// A press at the maximum or without enough money also blocks both buttons for kBlockSeconds; a
// press during a wait does not.
void UIUpgradeControl::Buy(Currency currency, int price) {
    if (isClickUpgrade) return;
    if (IsShown(groupWaitUpgrade)) return ShowRefusal("Please wait while spaceship upgrade");
    if (currentLevel >= CurrentCraft::MaxLevel()) {
        Show(upgradeBanner);
    } else if (PayForUpgrade(currency, price)) {
        ++currentLevel;
        CheckCostUpgrade();
        Run(ChangeUgrade());
    }
    BlockButtons(true);
    After(kBlockSeconds, [this] { BlockButtons(false); });
}

void UIUpgradeControl::BlockButtons(bool blocked) {
    isClickUpgrade = blocked;
    upgradeGold->interactable = !blocked;
    upgradeCrystal->interactable = !blocked;
}

void UIUpgradeControl::StoreLevel() {
    const int pendingCraft = Constants::GetPlaneUpgrading();
    // After OnEnable currentLevel includes the waiting level already, so 5 against a stored 4
    // stays 5. If it still equals the stored level, it is raised here instead.
    if (pendingCraft != 0 && currentLevel == CurrentCraft::Level()) ++currentLevel;
    // A pending craft's number counts from 1 and the index from 0, so number 3 stores at index 2.
    // Zero means that nothing waits, and the current craft gets the level.
    Constants::SetLevelPlane(pendingCraft != 0 ? pendingCraft - 1 : CurrentCraft::Index(), currentLevel);
}

Task UIUpgradeControl::ChangeUgrade() {
    ++Constants::upgradeShipToday;
    RefreshDailyMissions();
    ShowAnew(upgradeExplosion);
    PlayUpgradeSound();
    StoreLevel();
    txtLevel->SetText(fmt::format("LEVEL {}", currentLevel));
    ShowHeadline(fmt::format("MAXIMUM LEVEL {}", CurrentCraft::MaxLevel()));

    if (upgradeAnimDisplay) {
        ShowUpgradeAnimation4Level();
    } else {
        // Going from level 3 to 4 plays updateAnim before level2Anim loops; from 2 to 3 there is
        // just the pause, and level1Anim loops again.
        if (currentLevel >= kGrownLevel) {
            for (Rig* rig : Rigs()) rig->Play(updateAnim);
        }
        co_await Seconds(Formation::kFlashSeconds);
        LoopStage();
    }
    // Comes after StoreLevel, since the stat panel reads the craft's stored level and not
    // currentLevel.
    IndexPlaneUpdate::instance->SetInfoIndex();
    ShowToast("UPGRADE SUCCESSFUL !");
    if (currentLevel >= CurrentCraft::MaxLevel()) Show(upgradeBanner);
}

void UIUpgradeControl::ItemClick() {
    MenuEventListener::instance->ItemClick();
}

void UIUpgradeControl::ClickSkipUpgrade() {
    txtCrystalSkip->SetNumber(SkipPrice());
    Show(panelSkipTime);
}

void UIUpgradeControl::ClickCrystalSkip() {
    // Too few crystals leave the skip panel open and bring no shop popup, and the payment below
    // can rely on the balance.
    if (Constants::GetCrystal() < SkipPrice()) return;
    PayForUpgrade(Currency::Crystals, SkipPrice());
    Hide(panelSkipTime);
    // Started before the pending craft is set to 0, because StoreLevel takes from it which craft
    // to raise.
    Run(ChangeUgrade());
    UpgradeWait::timeCountUpgrade = 0.0f;
    Constants::SetPlaneUpgrading(0);
    Hide(groupWaitUpgrade);
}

void UIUpgradeControl::ClickVideoAds() {
    Constants::TypeTabTop = RewardedAdsType::SKIP_UPGRADE;
    Hide(panelSkipTime);
}

void UIUpgradeControl::ClickCloseSkip() {
    Hide(panelSkipTime);
}

}  // namespace morvane
