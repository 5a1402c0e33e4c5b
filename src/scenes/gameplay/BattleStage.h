#pragma once

#include <array>

#include "platform/scene/SceneObject.h"

namespace morvane {

class Button;
class CameraControl;
class GameManager;
class GamePlayEventListener;
class Image;
class MapControll;
class ObjectPoolerManager;
class SaveMePanelControl;
class Text;
class UITextControl;

}  // namespace morvane

namespace morvane::scenes {

// The parts of the battle's interface that the craft drives.
struct CraftHud {
    static constexpr std::size_t kSkills = 7;

    // Each carries an Image whose fill is the bar.
    Ref<SceneObject> heathbBar, shieldBar;
    Ref<Text> textHealth, txtTotalEnergy;
    // Screen-wide flashes, switched off; each hides itself again.
    Ref<SceneObject> crackView, effectHPLost;

    // By skill type, all switched off. Only the skills that the player fires have a button.
    std::array<Ref<SceneObject>, kSkills> skillIcons;
    std::array<Ref<Image>, kSkills> skillCooldowns;
    std::array<Ref<Button>, kSkills> skillButtons;
};

// What the builders of the battle scene share: where to put things, and the components to wire up.
struct BattleStage {
    Ref<SceneObject> root;    // the world
    Ref<SceneObject> camera;  // carries the Camera

    // The screen-sized layers of the battle's canvas, from back to front.
    Ref<SceneObject> bannerLayer, hudLayer, popupLayer;

    Ref<GameManager> pools;
    Ref<ObjectPoolerManager> bullets;
    Ref<GamePlayEventListener> controller;
    Ref<MapControll> setup;
    Ref<UITextControl> header;
    Ref<SaveMePanelControl> revive;
    Ref<CameraControl> endings;  // holds the two result screens, each with its WinControl

    CraftHud hud;
};

}  // namespace morvane::scenes
