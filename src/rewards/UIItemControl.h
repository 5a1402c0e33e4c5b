#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Animator;
class Button;
class Control;
class Text;

// The shop window, whose tabs open the pages of offers. It hides itself when it is created.
class UIItemControl final : public Component {
public:
    static inline Ref<UIItemControl> instance;

    Ref<SceneObject> listGold, listCrystal, listItem, listEnergy;
    Ref<SceneObject> bgShop;  // Holds the pages, and shows the combo offers while none of them is open.
    Ref<SceneObject> textShop;
    Ref<Animator> animItemBtn, animGoldBtn, animCrystalBtn, animComboBtn;
    Ref<Text> totalShield, totalSupport, totalRocket;
    Ref<Button> ClosePopup1, ClosePopup2, ClosePopup3;
    Ref<Control> surface;

    // A press on the window is being held, which the tabs wait out.
    bool isClick() const;

    void ItemClick();
    void GoldClick();
    void CrystalClick();
    void ComboClick();
    // The crystal video.
    void FreeClick();

    void CloseItem() { ClosePage(*animItemBtn); }
    void Close2() { ClosePage(*animGoldBtn); }
    void Close3() { ClosePage(*animCrystalBtn); }
    void CloseCombo() { ClosePage(*animComboBtn); }
    // Closes whatever is open.
    void GetDefault();

    // Opens one page alone, and the tab if one is given.
    void OpenPage(const Ref<SceneObject>& page, const Ref<Animator>& tab = {});
    void ChangeText();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClickTab(const Ref<SceneObject>& page, int type, const Ref<Animator>& tab = {});
    void ClosePage(Animator& tab);
};

}  // namespace morvane
