#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;

struct OnlineGift {
    int gold = 0;
    int crystals = 0;
    int energy = 0;
    std::string_view message;
};

// The menu's side of the online gifts: it offers a gift whose wait is over, and pays it after an advert.
// Its object stays on while the panel is closed.
class ReceiveEvent final : public Component {
public:
    static constexpr OnlineGift kGifts[] = {
        {.crystals = 3, .message = "3 CRYSTALS RECEIVED !"},
        {.energy = 20, .message = "20 ENERGIES RECEIVED !"},
        {.gold = 1000, .message = "1000 GOLD RECEIVED !"},
        {.gold = 1000, .crystals = 3, .message = "1000 GOLD, 3 CRYSTALS RECEIVED !"},
        {.energy = 30, .message = "30 ENERGIES RECEIVED !"},
        {.crystals = 5, .energy = 30, .message = "30 ENERGIES, 5 CRYSTALS RECEIVED !"},
    };

    static inline Ref<ReceiveEvent> mIns;

    Ref<Button> gift;  // Its Animator calls for attention while "isGift" is set.
    Ref<SceneObject> panelOnlineGift;
    Ref<Button> btnClose;
    // By gift: the claim buttons, the slots and the received marks.
    std::vector<Ref<Button>> btGift;
    std::vector<Ref<Image>> itemGift;
    std::vector<Ref<SceneObject>> bgReceived;
    Sprite bgReceive, bgUnreceive;  // A slot that is ready to claim, and any other.

    void OpenGiftClick();
    void ClosePopup();
    void btRcveiveGift(int idGift);
    // Pays the gift that was claimed, unless it has been paid.
    void mmmGetAdsFull();

    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowDue(int index, bool due);

    std::optional<int> due_;
    int claimed_ = 0;
};

}  // namespace morvane
