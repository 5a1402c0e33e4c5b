/*
 * Drives a falling trap: it hands the stats to the nodes, moves the formation down and switches
 * beams off as nodes die. TrapElement calls CheckTrap when a node is destroyed.
 */
#include "enemies/hazards/TrapController.h"

#include "enemies/EnemyStats.h"
#include "enemies/Falling.h"
#include "enemies/damage/Census.h"
#include "enemies/hazards/TrapElement.h"

namespace morvane {
namespace {

constexpr int kFormations = 7;
constexpr float kFlatFloor = -4.5f;
constexpr float kRingFloor = -6.5f;

}  // namespace

void TrapController::SetInfoElement() {
    // A type outside 1 to 7 keeps the stats already set, and the nodes get those.
    if (type >= 1 && type <= kFormations) {
        const EnemyStats stats = EnemyStats::OfRow(EnemyStats::kFirstTrapRow + type - 1);
        score = stats.score;
        hp = stats.health;
        attack = stats.attack;
    }
    for (const auto& node : listTrap) {
        node->health = hp;
        node->score = score;
        node->attack = attack;
    }
    // Comes last because a node's OnEnable copies health into currentHP, and must find the new
    // value there.
    Object().SetActive(true);
}

void TrapController::CheckTrap() {
    for (std::size_t beam = 0; beam < listLaser.size(); ++beam) {
        // The modulo closes the ring: with four nodes, beam 3 runs from node 3 to node 0.
        if (listTrap[beam]->isDie || listTrap[(beam + 1) % listTrap.size()]->isDie) {
            listLaser[beam]->SetActive(false);
        }
    }
}

void TrapController::OnCreate() {
    posDie = typeTrap == TYPE3 ? kRingFloor : kFlatFloor;
}

void TrapController::OnEnable() {
    Census::Enter();
}

void TrapController::OnUpdate() {
    if (FallsBelow(Object(), speed, posDie)) Object().SetActive(false);
}

void TrapController::OnDisable() {
    Census::Leave();
}

}  // namespace morvane
