#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Animator;
class Button;

// The title screen: tap to play, a dated gift of crystals, and the way out.
class LobbyController final : public Component {
public:
    static inline Ref<LobbyController> instance;

    Ref<Button> tapToPlay, yes, no, btnReceiveVN;
    Ref<SceneObject> instructionText, quitPanel, happyVietNam;
    Ref<Animator> anim;  // Of the artwork that the intro shows.

    void TapToPlay();
    void YesClick();
    void NoClick();
    void ClickReceiveVietNam();
    void CloseVietNam();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace morvane
