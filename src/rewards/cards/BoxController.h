#pragma once

#include <array>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;
class Text;

// The kinds of chest, which are also their places in every list.
struct TypeBox {
    enum : int { COMMON, RARE, kCount };
};

// The card chests: each opens free once, and for crystals while its cooldown runs.
class BoxController final : public Component {
public:
    template <class T>
    using PerChest = std::array<T, TypeBox::kCount>;

    static inline Ref<BoxController> instance;

    PerChest<Ref<Text>> txtName, txtCost, txtDescription, txtTime;
    Ref<SceneObject> txtOpenCommon, txtOpenRare;  // The marks of a free chest.
    Ref<Button> btnGetCommon, btnGetRare, btnClose, btnAccept;

    Ref<SceneObject> panelReward, panelRewardSingle;
    Ref<Text> txtTitleReward, txtNameCard, txtNumberCard;
    Ref<Image> imgCard;
    std::vector<Sprite> listSpriteCard;
    // With the kind of chest, once its reward is on show.
    Signal<int> opened;

    void ClickGetCommon() { Open(TypeBox::COMMON); }
    void ClickGetRare() { Open(TypeBox::RARE); }
    void ClickAccept();
    void ClickClose();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SetTimeWhenCloseBox(); }

private:
    void Open(int typeBox);
    void ShowBoxReward(int typeBox);
    // Starts a cooldown of that many seconds; with none, the chest is free.
    void SetTime(int typeBox, int seconds);
    Task CountDown(int typeBox);
    void CheckActiveBuy();
    void CheckActiveFree();
    void SetTimeWhenCloseBox() const;

    PerChest<int> timeCounter_{};
    PerChest<TaskHandle> countdown_;
};

}  // namespace morvane
