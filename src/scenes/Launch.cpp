#include "scenes/Launch.h"

#include "platform/scene/Scenes.h"

namespace morvane::scenes {

void Launch() {
    Scenes::Register("Logo", {[](SceneObject&) {}});

    Scenes::Load("Logo");
}

}  // namespace morvane::scenes
