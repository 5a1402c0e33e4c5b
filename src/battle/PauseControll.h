#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Text;

// The pause panel: retry, quit, and the battle's settings. Its resume buttons are a SaveMeDone's.
class PauseControll : public Component {
public:
    Ref<Button> close, resume, retry, quit;
    Ref<SceneObject> quitPanel;
    Ref<Text> quitWarning;  // what quitting loses
    Ref<Button> yes, no;

    // Each of these shows its state through the Image on its object.
    Ref<Button> sound, vibration;
    Sprite soundOn, soundOff;
    Ref<Button> leftHand, rightHand;
    Sprite activeControl, notActiveControl;
    Ref<Button> controlType1, controlType2;
    Sprite controlEnable, controlDisable;

    Ref<SceneObject> panelControl;  // the item buttons, and their two places
    Ref<SceneObject> leftPos, rightPos;

    void closeClick();
    void retryClick();
    void quitClick();
    void yesClick();
    void soundClick();
    void vibrationClick();
    void LeftHandActive();
    void RightHandActive();
    void ControlType1Click();
    void ControlType2Click();

    // Puts the item buttons on the stored side.
    void PlaceItemPanel() const;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChooseSide(bool left);
    void ChooseControlType(bool second);
    void ShowSettings();
};

}  // namespace morvane
