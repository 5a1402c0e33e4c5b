#pragma once

namespace morvane {

class ObjectPoolerManager;

namespace scenes {

// Gives the pools the templates of all that the player's side fires, and registers the power-up wave.
void SetShotTemplates(ObjectPoolerManager& pools);

}  // namespace scenes

}  // namespace morvane
