/*
 * Builds a battle's enemies, hazards and pick-ups through templates: functions that take a parent,
 * add a wired object beneath it and return that object. The Set functions store templates in the
 * pool hub without calling them, so no object is built until a template is called. Where one kind
 * has variants, as captains, sub-bosses and trap formations do, a function returns a closure that
 * holds the variant's numbers. Templates also hand their controllers the renderers, health bars
 * and child objects they have made.
 */
#include "scenes/gameplay/enemies/EnemyTemplates.h"

#include <fmt/format.h>
#include <array>

#include "battle/BattleLayers.h"
#include "battle/ListTag.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "enemies/EnemyControl.h"
#include "enemies/EnemyStats.h"
#include "enemies/Itemcontroller.h"
#include "enemies/LivingHull.h"
#include "enemies/damage/HealthBar.h"
#include "enemies/damage/HitGlow.h"
#include "enemies/hazards/BigRocket.h"
#include "enemies/hazards/StoneController.h"
#include "enemies/hazards/TrapController.h"
#include "enemies/hazards/TrapElement.h"
#include "enemies/hazards/TrapLaserAnim.h"
#include "enemies/hazards/TrapRocketController.h"
#include "enemies/minibosses/CaptianControl.h"
#include "enemies/minibosses/NPCMain1Controll.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/gameplay/enemies/EnemyParts.h"

namespace morvane::scenes {
namespace {

// The files are numbered from 1 and the list from 0, so number n sits at index n - 1: "meteor"
// with a count of 3 gives enemies/meteor1 to enemies/meteor3 at 0 to 2. Callers take front() of
// the result, so the count must be at least 1.
std::vector<Sprite> NumberedSprites(std::string_view stem, int count) {
    std::vector<Sprite> sprites;
    for (int number = 1; number <= count; ++number)
        sprites.emplace_back(fmt::format("enemies/{}{}", stem, number));
    return sprites;
}

// --- Ships ---

SceneObject& CommonEnemy(SceneObject& parent) {
    SceneObject& object = parent.AddChild("enemy");
    object.SetScale(0.86f);  // At full size the ships of a file overlap.
    MakeRoundTarget(object, ListTag::TAG_ENEMY, 0.31f);
    auto& enemy = object.Add<EnemyControl>();
    enemy.listSprite = NumberedSprites("enemy", kCommonCodes.last);
    // The phase depends on how many children the parent has by now, so ships added one after
    // another differ by 0.23 instead of moving in step: 4 children give 0.92 and 5 give 1.15.
    const float phase = 0.23f * static_cast<float>(parent.Children().size());
    enemy.spriteRenderer = object.Add<LivingHull>(enemy.listSprite.front(), order::kEnemy, phase);
    enemy.hpBar = AddHealthBar(object, 0.46f);
    return object;
}

// Shared by captains and sub-bosses. The object's name doubles as the name of its rig, so renaming
// "captain1" or "subboss2" where they are created also changes which rig is asked for.
void DressMiniBoss(MiniBoss& ship, std::string_view tag, float radius, float muzzle) {
    SceneObject& object = ship.Object();
    MakeRoundTarget(object, tag, radius);
    SceneObject& plane = object.AddChild("plane");
    ship.spriteRenderer = ShowRig(plane, object.Name(), "idle", order::kEnemy + 1);
    // HitGlow gets the ship's own rig and a second copy of it, in the same pose and at the same
    // order. Both hang under "plane", so whatever moves that child moves them together.
    plane.Add<HitGlow>(*ship.spriteRenderer, ShowRig(plane, object.Name(), "idle", order::kEnemy + 1));
    ship.gun.posFire = object.AddChild("posFire", {0.0f, -muzzle});
    // The bar's offset grows with the ship: a radius of 0.46 puts it at 0.66, and 0.62 puts it at
    // 0.82.
    ship.hpBar = AddHealthBar(object, radius + 0.2f);
}

ObjectTemplate Captain(int type, float timeLife, bool takesAim) {
    // The arguments are captured by value, because the pool hub keeps the closure and calls it
    // after this function has returned.
    return [=](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.AddChild(fmt::format("captain{}", type));
        auto& captain = object.Add<CaptianControl>();
        DressMiniBoss(captain, ListTag::TAG_CAPTAIN, 0.46f, 0.44f);
        captain.type = type;
        // Types count from 1, so type 1 takes the row kFirstCaptainRow itself and type 5 the row
        // four further on.
        captain.id = EnemyStats::kFirstCaptainRow + type - 1;
        captain.typeMove = MOVE_PATH;
        captain.flight.timeRun = 3.0f;
        captain.timeLife = timeLife;
        // Only a captain that takes aim gets a target picture, which starts switched off. For the
        // others the field is left unset here, so code that uses it has to allow for that.
        if (takesAim) {
            captain.target = AddPicture(object, "target", "enemies/target", order::kHealthBar, {0.0f, -1.0f});
            captain.target->SetActive(false);
        }
        return object;
    };
}

ObjectTemplate SubBoss(SubBossType type) {
    return [type](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.AddChild(type == SubBoss1 ? "subboss1" : "subboss2");
        auto& subBoss = object.Add<NPCMain1Controll>();
        DressMiniBoss(subBoss, ListTag::TAG_MINIBOSS, 0.62f, 0.5f);
        subBoss.type = type;
        // This has to follow DressMiniBoss, whose MakeRoundTarget call gives the object the
        // collider that is fetched here.
        subBoss.collider2D = object.Get<Collider>();
        return object;
    };
}

// --- Hazards ---

SceneObject& Meteor(SceneObject& parent) {
    SceneObject& object = parent.AddChild("meteor");
    // A meteor carries the same tag as a common enemy and a plain trap node, so a check of the tag
    // alone can't tell them apart.
    MakeRoundTarget(object, ListTag::TAG_ENEMY, 0.8f);
    object.Add<Body>().angularVelocity = 25.0f;
    auto& stone = object.Add<StoneController>();
    stone.listSprite = NumberedSprites("meteor", 3);
    stone.spriteRenderer = object.Add<SpriteRenderer>(stone.listSprite.front(), order::kTrap);
    stone.hpBar = AddHealthBar(object, 1.05f);
    return object;
}

// One corner of a trap formation, placed relative to the formation's origin. Leaving out the flag
// gives a plain node.
struct Node {
    Vec2 at;
    bool bomb = false;
};

// Stretches one sprite between two nodes: the beam sits halfway, is turned along the line and is
// scaled by distance over sprite length. From (-0.8, 0) to (0.8, 0) the centre is (0, 0) and the
// length 1.6 units, whatever the picture's own width.
SceneObject& TrapBeam(SceneObject& formation, Vec2 from, Vec2 to) {
    const Sprite sprite("enemies/trap_beam");
    const float spriteLength = sprite.Size().x / kPixelsPerUnit;
    SceneObject& beam = AddPicture(formation, "laser", sprite, order::kTrap + 1, (from + to) / 2.0f);
    beam.Get<SpriteRenderer>().additive = true;
    beam.SetLocalRotation(AngleOf(to - from));
    beam.SetScale({glm::distance(from, to) / spriteLength, 1.0f});
    beam.SetTag(ListTag::TAG_LASER);
    // The box has the unstretched length of the sprite, since the object's x scale already brings
    // it to the full distance. Passing the distance here would apply the stretch twice.
    beam.Add<BoxCollider>(layer::kEnemyShot, Vec2(spriteLength, 0.1f));
    beam.Add<TrapLaserAnim>();
    return beam;
}

// The bomb flag picks both the picture and the tag; the rest is the same for either sort. Nodes
// are drawn one order above the beams, so they cover the beam ends.
TrapElement& TrapNode(TrapController& trap, const Node& node) {
    const Sprite sprite(node.bomb ? "enemies/trap_bomb" : "enemies/trap_node");
    SceneObject& object = AddPicture(trap.Object(), "node", sprite, order::kTrap + 2, node.at);
    MakeRoundTarget(object, node.bomb ? ListTag::TAG_BOMB : ListTag::TAG_ENEMY, 0.22f);
    auto& element = object.Add<TrapElement>();
    element.parent = trap;
    element.spriteRenderer = object.Get<SpriteRenderer>();
    element.hpBar = AddHealthBar(object, 0.36f);
    return element;
}

// Two nodes are a pair, three a chain and four a ring.
ObjectTemplate Formation(int type, std::vector<Node> nodes) {
    return [type, nodes = std::move(nodes)](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.AddChild(fmt::format("trap{}", type));
        auto& trap = object.Add<TrapController>();
        trap.type = type;
        // The type is one less than the number of nodes: 1 for a pair, 2 for a chain, 3 for a
        // ring. The list must not be empty, as size() is unsigned and the subtraction would wrap.
        trap.typeTrap = static_cast<TypeTrap>(nodes.size() - 1);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            trap.listTrap.emplace_back(TrapNode(trap, nodes[i]));
            // A pair or a chain stops at its last node and so has one beam fewer than nodes. A
            // ring goes on: at i = 3 the modulo turns 4 into 0, and the last beam leads back to
            // the first node. Either way beam i starts at node i.
            if (i + 1 == nodes.size() && trap.typeTrap != TYPE3) break;
            trap.listLaser.emplace_back(TrapBeam(object, nodes[i].at, nodes[(i + 1) % nodes.size()].at));
        }
        return object;
    };
}

// The spawner's lift counts the marker's own height twice: this one ends up just under the header, and
// its rocket starts just above the screen.
SceneObject& RocketStrike(SceneObject& parent) {
    SceneObject& object = parent.AddChild("rocketStrike");
    SceneObject& target = object.AddChild("target", {0.0f, -0.3f});
    ShowRig(target, "rocket_marker", "idle", order::kEnemyBeam + 1);
    AddDangerLine(target, "column", Vec2(0.0f), 0.5f);
    // The strike holds only the marker and its warning column. The rocket is a template of its
    // own, stored as bigRocketPrefab.
    object.Add<TrapRocketController>().target = target;
    return object;
}

SceneObject& Rocket(SceneObject& parent) {
    SceneObject& object = parent.AddChild("bigRocket");
    object.SetTag(ListTag::TAG_BIGROCKET);
    object.Add<BoxCollider>(layer::kEnemyShot, Vec2(0.26f, 1.0f));
    ShowRig(object, "big_rocket", "idle", order::kEnemyBeam + 1);
    object.Add<Particles>("rocket_trail", order::kEnemyBeam);
    AddDangerLine(object, "column", Vec2(0.0f), 0.5f);  // The warning lasts until it has passed.
    object.Add<BigRocket>().speed = 7.0f;
    return object;
}

// --- Pick-ups ---

SceneObject& Item(SceneObject& parent) {
    SceneObject& object = parent.AddChild("item");
    object.Add<CircleCollider>(layer::kPickUp, 0.34f);
    // It settles to a fall of about 1.3 units a second, which takes it across the screen in its lifetime.
    auto& body = object.Add<Body>();
    // Under a gravity of 9.81 and a linear drag, the speed levels out at 9.81 * 0.27 / 2 = 1.32,
    // so the scale and the drag have to be changed together to keep the pace.
    body.gravityScale = 0.27f;
    body.drag = 2.0f;
    body.mass = 0.02f;
    // The renderer starts with a default Sprite, because this one template serves all the kinds in
    // listItemType.
    object.Add<Itemcontroller>().spriteRender = object.Add<SpriteRenderer>(Sprite(), order::kPickUp + 1);
    return object;
}

}  // namespace

void SetShipTemplates(GameManager& pools) {
    pools.enemyPrefab = CommonEnemy;
    // The arguments are the type, the lifetime and whether the captain takes aim, which only types
    // 1 and 4 do.
    pools.captianPrefab1 = Captain(1, 10.0f, true);
    pools.captianPrefab2 = Captain(2, 10.0f, false);
    pools.captianPrefab3 = Captain(3, 11.0f, false);
    pools.captianPrefab4 = Captain(4, 11.0f, true);
    pools.captianPrefab5 = Captain(5, 12.0f, false);
    pools.subBoss1Prefab = SubBoss(SubBoss1);
    pools.subBoss2Prefab = SubBoss(SubBoss2);
}

// No node of a pair or a chain is much above its formation's origin, so none is still in view when the
// formation is removed.
void SetHazardTemplates(GameManager& pools) {
    constexpr bool kBomb = true;
    pools.stonePrefab = Meteor;
    pools.trapPrefab1 = Formation(1, {{{-0.8f, 0.0f}}, {{0.8f, 0.0f}}});
    pools.trapPrefab2 = Formation(2, {{{-2.0f, 0.0f}}, {{2.0f, 0.0f}}});
    pools.trapPrefab3 = Formation(3, {{{-1.0f, -1.0f}, kBomb}, {{1.0f, 0.2f}}});
    pools.trapPrefab4 = Formation(4, {{{-1.4f, 0.2f}}, {{0.0f, -0.9f}, kBomb}, {{1.4f, 0.2f}}});
    pools.trapPrefab5 = Formation(5, {{{-2.1f, -1.2f}, kBomb}, {{0.0f, 0.2f}}, {{2.1f, -1.2f}, kBomb}});
    // A ring's nodes must be listed in order around its edge, since each beam joins neighbours in
    // the list. Here that gives four sides of 1.6 units; swapping two neighbouring entries would
    // turn two sides into crossing diagonals.
    pools.trapPrefab6 = Formation(6, {{{-0.8f, 0.8f}}, {{0.8f, 0.8f}}, {{0.8f, -0.8f}}, {{-0.8f, -0.8f}}});
    pools.trapPrefab7 =
        Formation(7, {{{0.0f, 1.5f}, kBomb}, {{1.6f, 0.0f}}, {{0.0f, -1.5f}, kBomb}, {{-1.6f, 0.0f}}});
    pools.trapRocketPrefab = RocketStrike;
    pools.bigRocketPrefab = Rocket;
}

// Enemies drop seven kinds and there are eight pick-ups, so the two weapons take turns by level.
void SetItemTemplates(GameManager& pools) {
    const auto kind = [](std::string_view tag, Sprite sprite) { return ItemType{std::string(tag), sprite}; };
    pools.itemPrefab = Item;
    // The level is read once, when this runs, so it has to be set beforehand. Level 4 offers
    // TAG_ITEM3 and level 5 offers TAG_ITEM6.
    pools.listItemType = {
        kind(ListTag::TAG_ITEMCRYSTAL, "fx/item_crystal"),
        kind(ListTag::TAG_ITEMSPEED, "fx/item_speed"),
        kind(ListTag::TAG_ITEMENERGY, "fx/item_health"),
        kind(ListTag::TAG_ITEMSHIELD, "fx/item_shield"),
        kind(ListTag::TAG_ITEM5, "fx/item_missile"),
        Constants::currentLevel % 2 == 0 ? kind(ListTag::TAG_ITEM3, "fx/item_laser")
                                         : kind(ListTag::TAG_ITEM6, "fx/item_spread"),
        kind(ListTag::TAG_ITEMDESTROY, "fx/item_bomb"),
    };
}

}  // namespace morvane::scenes
