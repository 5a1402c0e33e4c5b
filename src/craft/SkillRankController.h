#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "battle/Cooldown.h"
#include "platform/scene/Component.h"

namespace morvane {

class Image;

enum class SkillType { RESTORE_HP, ATTACK_SPEED, EXTRA_GOLD, STEAL_HP, ROCKET, DESTROY, NO_DMG };
inline constexpr std::size_t kSkillCount = 7;

// The skill that a craft (1 to 12) gains with its first rank.
std::optional<SkillType> SkillOfCraft(int craft);

// Runs the rank skill of the craft in battle: its icon, its cooldown and its effect.
class SkillRankController : public Component {
public:
    static inline Ref<SkillRankController> instance;

    // Both by SkillType. A cooldown image that is on means cooling down; passive skills have none.
    std::array<Ref<SceneObject>, kSkillCount> listSkill;
    std::array<Ref<Image>, kSkillCount> imgCd;
    Ref<SceneObject> shieldNoDmg;
    Ref<SceneObject> destroySkill;
    Ref<SceneObject> posSkillRocket;

    SkillType typeSkill = SkillType::RESTORE_HP;
    float cooldown = 0.0f;
    float timeAction = 0.0f;
    float speedAttackAdd = 0.0f;      // share of the bullet speed
    float currentSpeedAttack = 0.0f;  // the bullet speed that the boost returns to
    float extraGold = 0.0f;           // share of each coin
    int numberRocket = 0;
    float hpRestore = 0.0f;  // share of the maximum HP
    float hpSteal = 0.0f;    // HP for each kill
    int dmgReceive = 0;      // each tick of the destroy field

    void SetDataSkill(int levelRank);

    // The skill button's; each does nothing while it cools down.
    void ActiveRocket();
    void ActiveNoDmg();
    void ActiveSkillDestroy();

    // These run by themselves, whenever the cooldown ends.
    void ActiveRestoreHp();
    void ActiveAttackSpeed();

    // Starts the cooldown.
    void StartRunSpeed();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    bool TryUse();
    Task ShowForAWhile(Ref<SceneObject> effect);

    Cooldown timeCountDown;
};

}  // namespace morvane
