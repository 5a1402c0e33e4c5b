#pragma once

namespace morvane {

class GameManager;

}  // namespace morvane

// Each gives the pool hub its templates of one family.
namespace morvane::scenes {

// Common enemies, captains and sub-bosses.
void SetShipTemplates(GameManager& pools);
// Meteors, the seven trap formations and the rocket strike.
void SetHazardTemplates(GameManager& pools);
void SetItemTemplates(GameManager& pools);

}  // namespace morvane::scenes
