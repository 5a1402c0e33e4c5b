/*
 * Puts the rank skill of the current craft to work. SetDataSkill picks the skill by craft number
 * and copies the values of its rank into the public fields. From there the skills run in three
 * ways: speed boost and healing are started by OnUpdate when the cooldown ends, the button skills
 * pass through TryUse, and for extra gold and HP stealing only a value is set here. One cooldown,
 * timeCountDown, serves whichever skill is active.
 */
#include "craft/SkillRankController.h"

#include "battle/BattleEnd.h"
#include "battle/BattleMode.h"
#include "battle/pools/ObjectPoolerManager.h"
#include "core/Constants.h"
#include "core/Truncated.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/NearestRow.h"
#include "craft/MyPlaneController.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/widgets/Image.h"

namespace morvane {
namespace {

using enum SkillType;

// Indexed by craft number minus one, so craft 4 finds ROCKET at index 3 and craft 12 finds DESTROY
// at index 11.
constexpr SkillType kSkillOfCraft[] = {ATTACK_SPEED, EXTRA_GOLD, EXTRA_GOLD, ROCKET,   ATTACK_SPEED, ROCKET,
                                       RESTORE_HP,   NO_DMG,     NO_DMG,     STEAL_HP, STEAL_HP,     DESTROY};

// In the tutorial the wingman's field does this.
constexpr int kTutorialFieldDamage = 25;

// The rockets of a strike start anywhere in here, below the screen.
constexpr Vec2 kStrikeFrom{-2.3f, -9.0f};
constexpr Vec2 kStrikeTo{2.3f, -5.0f};

}  // namespace

std::optional<SkillType> SkillOfCraft(int craft) {
    // Keeps the index below within the table; craft 0 or 13 gets no skill.
    if (craft < 1 || craft > std::ssize(kSkillOfCraft)) return std::nullopt;
    return kSkillOfCraft[craft - 1];
}

void SkillRankController::OnCreate() {
    instance = this;
}

void SkillRankController::OnStart() {
    if (IsTutorialLevel()) {
        dmgReceive = kTutorialFieldDamage;
        // The tutorial needs only the damage value, so no skill is loaded and no icon is switched
        // on.
        Object().SetActive(false);
        return;
    }
    // Crafts count from 1, but the rank lookup counts from 0.
    SetDataSkill(Constants::GetLevelRankPlane(Constants::currentPlane - 1));
}

void SkillRankController::SetDataSkill(int levelRank) {
    const auto skill = SkillOfCraft(Constants::currentPlane);
    // Without a rank the value fields keep their zeros, and no icon appears.
    if (levelRank <= 0 || !skill) return;
    const UpgradeRank& row = NearestRow(LoadJsonUpgrade::instance->GetRankContent(), levelRank);
    // Must be set before the switch, because StartRunSpeed finds its cooldown image by typeSkill
    // and its length in cooldown.
    typeSkill = *skill;
    cooldown = row.cooldown;
    timeAction = row.time;
    listSkill[static_cast<std::size_t>(typeSkill)]->SetActive(true);

    switch (typeSkill) {
        case ATTACK_SPEED:
            speedAttackAdd = row.value;
            // The boost begins with a wait, so the first one comes after a full cooldown, whereas
            // RESTORE_HP heals at once and then waits.
            StartRunSpeed();
            break;
        case RESTORE_HP:
            hpRestore = row.value;
            ActiveRestoreHp();
            break;
        case EXTRA_GOLD: extraGold = row.value; break;
        case STEAL_HP: hpSteal = row.value; break;
        case ROCKET: numberRocket = Truncated(row.value); break;
        case DESTROY: dmgReceive = Truncated(row.value); break;
        case NO_DMG: break;
    }
}

void SkillRankController::OnUpdate() {
    // For the button skills the end of the cooldown starts nothing; it only lets TryUse succeed
    // again.
    if (!timeCountDown.Tick()) return;
    if (typeSkill == ATTACK_SPEED) ActiveAttackSpeed();
    if (typeSkill == RESTORE_HP) ActiveRestoreHp();
}

void SkillRankController::StartRunSpeed() {
    timeCountDown.Start(*imgCd[static_cast<std::size_t>(typeSkill)], cooldown);
}

void SkillRankController::ActiveAttackSpeed() {
    // Saved before the raise, so that the boost can be undone exactly: a speed of 10 with a share
    // of 0.2 becomes 12, then 10 again. Bullets read speedAttack as they are switched on, so those
    // already in flight keep their speed.
    currentSpeedAttack = MyPlaneController::instance->speedAttack;
    MyPlaneController::instance->speedAttack += currentSpeedAttack * speedAttackAdd;
    After(timeAction, [this] { MyPlaneController::instance->speedAttack = currentSpeedAttack; });
    // The cooldown starts together with the boost, not after it. With a cooldown of 10 seconds and
    // a timeAction of 3, the craft flies 7 seconds unboosted.
    StartRunSpeed();
}

void SkillRankController::ActiveRestoreHp() {
    MyPlaneController& craft = Craft();
    craft.Heal(craft.totalEnergy * hpRestore);
    StartRunSpeed();
}

bool SkillRankController::TryUse() {
    // Both checks come before the cooldown starts, so a refused press costs nothing and makes no
    // sound.
    if (timeCountDown.Running() || !BattleEnd::MayUseItems()) return false;
    StartRunSpeed();
    Audio::Play("skill");
    return true;
}

void SkillRankController::ActiveRocket() {
    if (!TryUse()) return;
    for (int i = 0; i < numberRocket; ++i) {
        const Vec2 rocketPos{Random::Range(kStrikeFrom.x, kStrikeTo.x),
                             Random::Range(kStrikeFrom.y, kStrikeTo.y)};
        // The marker moves to a new random point for each rocket, and the rocket is placed there
        // before it is switched on.
        posSkillRocket->SetPosition(rocketPos);
        Log::Debug("posSpawnRocket:({:.1f}, {:.1f})", rocketPos.x, rocketPos.y);
        SceneObject& rocket = ObjectPoolerManager::Instance->bulletSkillRocket->GetPooledObject();
        rocket.SetPosition(posSkillRocket->Position());
        rocket.SetActive(true);
        Log::Debug("Active");
    }
}

void SkillRankController::ActiveNoDmg() {
    if (TryUse()) Run(ShowForAWhile(shieldNoDmg));
}

void SkillRankController::ActiveSkillDestroy() {
    if (TryUse()) Run(ShowForAWhile(destroySkill));
}

// The effect is taken by value, so the task keeps its own Ref across the wait.
Task SkillRankController::ShowForAWhile(Ref<SceneObject> effect) {
    effect->SetActive(true);
    co_await Seconds(timeAction);
    effect->SetActive(false);
}

}  // namespace morvane
