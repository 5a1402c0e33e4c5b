/*
 * Builds the battle scene in a fixed order. SetStage creates the main components, the camera and
 * the canvas layers, and records them in a BattleStage. The Add functions then take what they need
 * from that struct, first the world, then the interface, then the craft and enemies. GamePlayScene
 * wraps this in a definition that also preloads four atlases.
 */
#include "scenes/gameplay/GamePlayScene.h"

#include "battle/BattleLayers.h"
#include "battle/CameraControl.h"
#include "battle/GamePlayEventListener.h"
#include "battle/MapControll.h"
#include "battle/UITextControl.h"
#include "battle/pools/GameManager.h"
#include "battle/pools/ObjectPoolerManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "scenes/gameplay/craft/CraftBuilder.h"
#include "scenes/gameplay/enemies/AddEnemies.h"
#include "scenes/gameplay/interface/BattleInterface.h"
#include "scenes/gameplay/online/MatchOverlay.h"
#include "scenes/gameplay/world/Playfield.h"
#include "scenes/rewards/OfferPopup.h"
#include "scenes/tutorial/TutorialLevel.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// The controller comes first, so that it has reset the battle's state before anything else wakes.
BattleStage SetStage(SceneObject& root) {
    BattleStage stage{.root = root};
    stage.controller = root.AddChild("battleController").Add<GamePlayEventListener>();
    stage.header = root.AddChild("battleTexts").Add<UITextControl>();
    stage.setup = root.AddChild("battleSetUp").Add<MapControll>();
    stage.pools = root.AddChild("poolHub").Add<GameManager>();
    stage.bullets = root.AddChild("bulletPools").Add<ObjectPoolerManager>();

    stage.camera = root.AddChild("camera");
    stage.camera->Add<Camera>();
    stage.endings = stage.camera->Add<CameraControl>();

    SceneObject& canvas = skin::Canvas(root, "battleCanvas");
    // The layers are added from back to front, so popups cover the hud and the hud covers the
    // banners.
    stage.bannerLayer = skin::Group(canvas, "banners", {}, kScreenSize);
    stage.hudLayer = skin::Group(canvas, "hud", {}, kScreenSize);
    stage.popupLayer = skin::Group(canvas, "popups", {}, kScreenSize);
    return stage;
}

void Build(SceneObject& root) {
    SetUpBattleContacts();
    BattleStage stage = SetStage(root);

    AddScenery(stage);
    AddBoundaries(stage);
    AddPooledEffects(stage);

    AddHeader(stage);
    AddBanners(stage);
    // AddItemButtons runs first, being an argument, and the pause panel is given its result.
    AddPausePanel(stage, AddItemButtons(stage));
    AddRevivePanel(stage);
    AddResultScreens(stage);
    AddShortagePopups(stage);
    AddOfferPopup(*stage.popupLayer);
    AddMatchOverlay(stage);

    // The craft is wired to the hud's bars, the skill buttons and the revive panel. SetStage
    // leaves those empty, so this has to come after the interface is built.
    AddCraft(stage);
    AddEnemies(stage);
    AddTutorialLevel(stage);
    PlacePooledObjects(stage);
}

}  // namespace

SceneDefinition GamePlayScene() {
    constexpr float kTimeToReadATip = 1.2f;
    SceneDefinition scene{.build = Build, .leastSeconds = kTimeToReadATip};
    for (const char* atlas : {"shots", "enemies", "fx", "banners"}) {
        // The lambda runs after this function has returned. Capturing the bare pointer is enough,
        // because string literals live as long as the program.
        scene.preparations.emplace_back([atlas] { Renderer::Preload(atlas); });
    }
    return scene;
}

}  // namespace morvane::scenes
