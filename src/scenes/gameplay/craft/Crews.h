#pragma once

namespace morvane {

class GamePlayEventListener;
class SceneObject;

namespace scenes {

// Each craft's pair of drones, switched off, for the controller to call in.
void AddCrews(SceneObject& craft, GamePlayEventListener& controller);

}  // namespace scenes

}  // namespace morvane
