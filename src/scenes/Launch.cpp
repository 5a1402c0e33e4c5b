#include "scenes/Launch.h"

#include "platform/scene/Scenes.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace morvane::scenes {

void Launch() {
    Scenes::Register("Logo", {[](SceneObject&) {}});
    Scenes::Register("GamePlay", GamePlayScene());

    Scenes::Load("Logo");
}

}  // namespace morvane::scenes
