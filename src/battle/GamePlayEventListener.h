#pragma once

#include <vector>

#include "battle/Cooldown.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;

// The battle controller: prepares the battle's state, runs the three item buttons, answers the back key,
// and holds the panels that the rest of the battle switches.
class GamePlayEventListener : public Component {
public:
    // Set only while a battle is loaded.
    static inline Ref<GamePlayEventListener> instance;

    Ref<SceneObject> bgLevel;  // the scenery that the tutorial does without

    Ref<Button> support, rocket, shield;
    Ref<Image> mask1, mask2, mask3;               // the cooldowns over the crew, shield and missile buttons
    std::vector<Ref<SceneObject>> supportPlane;   // each craft's support crew
    std::vector<Ref<SceneObject>> laserSupport6;  // the beams of craft 6's crew

    Ref<SceneObject> TopCanvas;    // the header
    Ref<SceneObject> RightCanvas;  // the item buttons
    Ref<SceneObject> pausePanel, saveMePanel, winPopup, losePopup;
    Ref<SceneObject> popupNotEnough;  // of energy, for a retry
    Ref<Button> okPopupNotEnough;

    Ref<SceneObject> tutorialManager, waveEnemyTutorial;
    Ref<Button> btnSkipTutorial;

    int countRewardSaveMe = 0;  // a win counts for missions and achievements only while this is 0
    float indexHard = 1.0f;     // multiplies the health of captains and sub-bosses

    // Each reads its booster's table at the player's level.
    void SetValueMissile();
    void SetValueSupport();
    void SetValueShield();

    void SupportClick();
    void RocketClick();
    void ShieldClick();
    void ClickPause();
    void SkipTotorialClick();
    void OkPopupNotEnough();
    void PlayClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void BeginTutorial();
    void OfferSkip();
    void PlayMusic();
    void GoBack();
    bool CloseTopPopup();

    // The item buttons are in ItemButtons.cpp.
    void RunCooldowns();
    SceneObject& Crew() const;
    void CallCrew();
    void DisableSupport();
    void LaunchMissiles();
    void RestoreBullet();
    void LaunchTutorialMissiles();

    Cooldown supportTime, shieldTime, rocketTime;
    // A mask clears just before its effect's own timer fires, which must not end a new use begun in between.
    TaskHandle crewEnd_, barrageEnd_;
};

}  // namespace morvane
