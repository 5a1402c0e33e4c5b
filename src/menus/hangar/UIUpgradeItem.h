#pragma once

#include <array>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Animator;
class Button;
class Image;
class Text;
struct Booster;

// The booster upgrade dialog, for the booster that the player-info panel has chosen.
class UIUpgradeItem final : public Component {
public:
    // What the dialog says of one level.
    struct LevelView {
        Ref<Text> txtTitle;
        Ref<Image> iconUpgrade;
        std::array<Ref<Text>, 3> txtInfo, txtIndex;  // The values' names, and the values.
    };

    static inline Ref<UIUpgradeItem> instance;

    Ref<Button> btnUpgrade, btnCancel;
    LevelView now, next;
    Ref<Text> txtCost;
    Sprite iconMissile, iconSupport, iconShield;
    Ref<SceneObject> coin, crystal;
    Ref<Animator> animUpgrade;
    std::array<Ref<SceneObject>, 3> effect;

    bool isClick = false;  // From a paid press until its animation is over.
    bool upgradeSuccess = false;

    void Upgrade();
    // Does nothing during that animation.
    void Cancel();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
    void Describe(const LevelView& view, int level) const;
    Task Celebrate();

    int cost = 0;
};

}  // namespace morvane
