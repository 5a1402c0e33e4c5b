#pragma once

namespace morvane {

// The battle's physics layers. SetUpBattleContacts says which of them meet.
namespace layer {
inline constexpr const char* kPlayer = "Player";          // the craft and its shields
inline constexpr const char* kPlayerShot = "PlayerShot";  // bullets, beams and missiles, the drones' too
inline constexpr const char* kGamePlay = "GamePlay";      // all that can be shot, and that missiles seek
inline constexpr const char* kEnemyShot = "EnemyShot";    // what only hurts: bullets, beams, the big rocket
inline constexpr const char* kPickUp = "PickUp";          // coins and items
inline constexpr const char* kBoundary = "Boundary";      // zones that act on shots and coins
}  // namespace layer

void SetUpBattleContacts();

// The battle's draw orders, from back to front. Things that share an atlas and a blend mode sit side by
// side, which keeps the draw calls few. Each leaves room for nine more above it.
namespace order {
inline constexpr int kGround = 0;
inline constexpr int kScenery = 10;
inline constexpr int kWeather = 20;
inline constexpr int kBoss = 30;
inline constexpr int kTrap = 40;
inline constexpr int kEnemy = 50;
inline constexpr int kHealthBar = 60;
inline constexpr int kPickUp = 70;
inline constexpr int kPlayerShot = 80;
inline constexpr int kDrone = 90;
inline constexpr int kCraft = 100;
inline constexpr int kShield = 110;
inline constexpr int kExplosion = 120;
inline constexpr int kFloatingText = 130;
inline constexpr int kEnemyBeam = 140;
inline constexpr int kEnemyShot = 150;  // nothing but the interface may hide a bullet
}  // namespace order

}  // namespace morvane
