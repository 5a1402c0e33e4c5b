#include "scenes/Launch.h"

#include "platform/scene/Scenes.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/leaderboard/LeaderboardScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/online/OnlineScene.h"
#include "scenes/selectlevel/SelectLevelScene.h"
#include "scenes/startup/StartupScenes.h"
#include "ui/StringManager.h"

namespace morvane::scenes {

void Launch() {
    Scenes::Register(StringManager::SCENE_GAMEPLAY, GamePlayScene());
    Scenes::Register("Logo", {BuildLogo});
    Scenes::Register("SplashScreen", {BuildSplashScreen});
    Scenes::Register("Title", {BuildTitle});
    Scenes::Register(StringManager::SCENE_MENU, {BuildMenu});
    Scenes::Register(StringManager::SCENE_SELECTLEVEL, {BuildSelectLevel});
    Scenes::Register(StringManager::SCENE_LOADING, {BuildLoading});
    Scenes::Register(StringManager::SCENE_ONLINE, {BuildOnline});
    Scenes::Register("Leaderboard", {BuildLeaderboard});
    // On no player's path: the debug screen, and the leaderboard under the name by which that opens it.
    Scenes::Register("LeaderboardDebug", {BuildLeaderboardDebug});
    Scenes::Register("SceneLBNgang", {BuildLeaderboard});

    Scenes::Load("Logo");
}

}  // namespace morvane::scenes
