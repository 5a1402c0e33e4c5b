/*
 * Registers the game's scenes under fixed names, each with what builds it, and then loads the
 * first of them by name.
 */
#include "scenes/Launch.h"

#include "platform/scene/Scenes.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/leaderboard/LeaderboardScene.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/online/OnlineScene.h"
#include "scenes/selectlevel/SelectLevelScene.h"
#include "scenes/startup/StartupScenes.h"

namespace morvane::scenes {

void Launch() {
    // This one comes as a whole definition, with preparations and a least time; the others give a
    // build function alone.
    Scenes::Register("GamePlay", GamePlayScene());
    Scenes::Register("Logo", {BuildLogo});
    Scenes::Register("SplashScreen", {BuildSplashScreen});
    Scenes::Register("Title", {BuildTitle});
    Scenes::Register("Menu", {BuildMenu});
    Scenes::Register("SelectLevel", {BuildSelectLevel});
    Scenes::Register("Loading", {BuildLoading});
    Scenes::Register("Online", {BuildOnline});
    Scenes::Register("Leaderboard", {BuildLeaderboard});
    // On no player's path: the debug screen, and the leaderboard under the name by which that opens it.
    Scenes::Register("LeaderboardDebug", {BuildLeaderboardDebug});
    // Shares its builder with "Leaderboard", so a change to that builder affects both names.
    Scenes::Register("SceneLBNgang", {BuildLeaderboard});

    Scenes::Load("Logo");
}

}  // namespace morvane::scenes
