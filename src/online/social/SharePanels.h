#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Text;

// The choice of where to share. The game posts nothing, so neither target pays.
class PanelChoseShare : public Component {
public:
    Ref<SceneObject> iconFbCrystal, iconTwitterCrystal;
    Ref<Text> txtFb, txtTwitter;
};

// The same for a picture. In a battle it speaks of a doubled reward in place of crystals.
class PanelShareImage final : public PanelChoseShare {
public:
    static inline Ref<PanelShareImage> instance;

    void OnCreate() override { instance = this; }
    void OnEnable() override;
};

// A friend on the invitation list. Its object carries the Toggle that picks the friend, whose listeners
// are dropped when the row is put away for reuse.
class ItemInviteRandom final : public Component {
public:
    void OnDisable() override;
};

}  // namespace morvane
