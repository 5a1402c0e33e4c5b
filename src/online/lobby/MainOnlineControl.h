#pragma once

#include <array>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Text;

// The lobby's main panel: the choice of a bet and of the room's size.
class MainOnlineControl final : public Component {
public:
    static constexpr std::array kBets{1000, 2000, 5000, 10000, 20000, 50000};
    static constexpr std::array kRoomSizes{2, 4, 10};

    Ref<Text> txtgold, txtCrystal;
    std::vector<Ref<Button>> arrbtbet;
    std::array<Sprite, 2> sparrBet;  // A bet button's picture, and the selected one's.
    std::vector<Ref<Button>> arrtbtplaer;
    std::vector<Ref<Text>> arrtxtBtplayer;
    Ref<SceneObject> selected;  // Underlines the chosen size.

    int betSelected = 0;
    int playSelected = 0;

    void onClickBet(int index);
    void onnumPlay(int index);
    static void onClickgold();
    void onClickPlay();
    void UpdateGold() const;
    void updateCrystal() const;

    void OnStart() override;
};

}  // namespace morvane
