#include "scenes/Launch.h"

#include "platform/scene/Scenes.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/selectlevel/SelectLevelScene.h"
#include "scenes/startup/StartupScenes.h"

namespace morvane::scenes {

void Launch() {
    Scenes::Register("GamePlay", GamePlayScene());
    Scenes::Register("Logo", {BuildLogo});
    Scenes::Register("SplashScreen", {BuildSplashScreen});
    Scenes::Register("Title", {BuildTitle});
    Scenes::Register("Menu", {BuildMenu});
    Scenes::Register("SelectLevel", {BuildSelectLevel});
    Scenes::Register("Loading", {BuildLoading});

    Scenes::Load("Logo");
}

}  // namespace morvane::scenes
