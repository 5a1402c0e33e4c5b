#pragma once

namespace morvane {
class SceneObject;
}

namespace morvane::scenes {

// The dialog that asks for stars; it starts hidden.
SceneObject& AddRatingPrompt(SceneObject& parent);

}  // namespace morvane::scenes
