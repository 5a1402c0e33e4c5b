/*
 * Assembles the player's craft from one root object and its child parts, and joins it to the
 * battle's interface. AddCraft creates the root with its MyPlaneController, then calls helpers for
 * the shield, laser, looks, drones and rank skill, and stores references to the parts in the
 * controller. The stage's controller, revive panel, hud and bullet pools are used on the way, so
 * they must be set before it is called.
 */
#include "scenes/gameplay/craft/CraftBuilder.h"

#include "battle/BattleLayers.h"
#include "battle/GamePlayEventListener.h"
#include "battle/ListTag.h"
#include "battle/results/SaveMePanelControl.h"
#include "craft/ArmorController.h"
#include "craft/MyPlaneController.h"
#include "craft/PowerUps.h"
#include "craft/SkillRankController.h"
#include "craft/projectiles/Beams.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Beam.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Button.h"
#include "scenes/gameplay/BattleStage.h"
#include "scenes/gameplay/craft/Crews.h"
#include "scenes/gameplay/craft/Fittings.h"
#include "scenes/gameplay/craft/Looks.h"
#include "scenes/gameplay/craft/ShotTemplates.h"

namespace morvane::scenes {
namespace {

constexpr float kReach = 2.2f;  // to either side
constexpr float kShieldRadius = 0.58f;
constexpr Vec2 kLaserSize{0.8f, 8.0f};  // what it burns; its glow is wider

void SoundWhenShown(SceneObject& object, std::string clip) {
    object.Add<AudioSource>(std::move(clip)).playOnEnable = true;
}

// The shield has a tag and a collider of its own, so contacts can tell it from the hull. Its
// radius of 0.58 reaches well beyond the hull's 0.16. AddAura has already switched it off.
SceneObject& AddShield(SceneObject& craft) {
    SceneObject& shield = AddAura(craft, "shield", "shield", order::kShield);
    shield.SetTag(ListTag::TAG_SHIELD);
    shield.Add<CircleCollider>(layer::kPlayer, kShieldRadius);
    shield.Add<ArmorController>();
    return shield;
}

SceneObject& AddLaser(SceneObject& craft) {
    SceneObject& laser = AddMount(craft, "laser", {{0, 44}});
    laser.SetTag(ListTag::TAG_DAN3);
    // Switched off before SoundWhenShown adds its source, so that the clip is not set off while
    // the scene is being built.
    laser.SetActive(false);
    // Half the height as offset, 8 / 2 = 4, makes the box start at the mount and reach 8 units
    // ahead instead of lying half behind it.
    laser.Add<BoxCollider>(layer::kPlayerShot, kLaserSize).offset = {0.0f, kLaserSize.y / 2.0f};
    laser.Add<Beam>("shots/beam_power", order::kPlayerShot).additive = true;
    SoundWhenShown(laser, "shot_laser");

    auto& line = laser.Add<LaserControll>();
    line.startPoint = laser.AddChild("startPoint");
    // Placed at the collider's far edge, so the two stay in step when kLaserSize changes.
    line.endPoint = laser.AddChild("endPoint", {0.0f, kLaserSize.y});
    line.startPoint->SetScale({3.0f, 1.6f});
    line.startPoint->Add<SpriteRenderer>("shots/flare", order::kPlayerShot).additive = true;
    return laser;
}

void ConnectInterface(MyPlaneController& craft, const BattleStage& stage) {
    craft.myCamera = stage.camera;
    craft.saveMePanel = stage.controller->saveMePanel;
    // The link runs both ways: the craft holds the panel, and the revive panel holds the craft.
    stage.revive->plane = craft.Object();
    craft.heathbBar = stage.hud.heathbBar;
    craft.shieldBar = stage.hud.shieldBar;
    craft.textHealth = stage.hud.textHealth;
    craft.txtTotalEnergy = stage.hud.txtTotalEnergy;
    craft.effectHPLost = stage.hud.effectHPLost;
    craft.crackView = stage.hud.crackView;
}

void AddRankSkill(SceneObject& craft, const BattleStage& stage) {
    // Hangs on the root, so the craft's movement does not carry it along. The two auras below hang
    // on the craft and do follow it.
    SceneObject& object = stage.root->AddChild("SkillRankController");
    auto& skill = object.Add<SkillRankController>();
    skill.listSkill = stage.hud.skillIcons;
    skill.imgCd = stage.hud.skillCooldowns;
    skill.shieldNoDmg = AddAura(craft, "shieldNoDmg", "shield_no_damage", order::kShield);
    skill.destroySkill = AddAura(craft, "destroySkill", "destroy_field", order::kPlayerShot);
    skill.posSkillRocket = object.AddChild("posSkillRocket");

    // The type doubles as the index into skillButtons, where only the skills that the player fires
    // have an entry. The entry is used unchecked, so bind may be given those types alone.
    const auto bind = [&](SkillType type, void (SkillRankController::*use)()) {
        stage.hud.skillButtons[static_cast<std::size_t>(type)]->clicked.Connect(&skill, use);
    };
    bind(SkillType::ROCKET, &SkillRankController::ActiveRocket);
    bind(SkillType::NO_DMG, &SkillRankController::ActiveNoDmg);
    bind(SkillType::DESTROY, &SkillRankController::ActiveSkillDestroy);
}

}  // namespace

void AddCraft(BattleStage& stage) {
    SceneObject& object = stage.root->AddChild("Player", MyPlaneController::startPos);
    object.SetTag(ListTag::TAG_PLAYER);
    object.Add<AudioSource>();

    auto& craft = object.Add<MyPlaneController>();
    craft.boundary = {-kReach, kReach};
    craft.getCoin = "coin";
    craft.getItem = "item";
    craft.soundStart = stage.root->AddChild("soundStart");
    craft.soundStart->SetActive(false);
    SoundWhenShown(*craft.soundStart, "start_up");
    craft.powerUps = stage.root->AddChild("powerUps").Add<PowerUps>();
    craft.powerUps->craft = craft;

    craft.fireRocketPos = AddMount(object, "fireRocketPos", {{0, 20}});
    craft.fireRocketPos2 = AddMount(object, "fireRocketPos2", {{0, -6}});
    craft.shield = AddShield(object);
    craft.laser = AddLaser(object);
    // Takes the controller and not just its object, because it also fills the controller's
    // planeSkeleton, laser9 and muzzle lists.
    AddLooks(craft);
    AddCrews(object, *stage.controller);
    AddRankSkill(object, stage);
    ConnectInterface(craft, stage);
    SetShotTemplates(*stage.bullets);
}

}  // namespace morvane::scenes
