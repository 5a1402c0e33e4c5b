#pragma once

namespace morvane {
class SceneObject;
}

namespace morvane::scenes {

// Adds what ties the game to the outside services for the whole run: adverts and their placard,
// analytics and the remote values.
void AddOutsideAdapters(SceneObject& root);

}  // namespace morvane::scenes
