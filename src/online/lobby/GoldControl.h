#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace morvane {

class Animator;

// The lobby's list of gold that crystals buy.
class GoldControl final : public Component {
public:
    struct Pack {
        int crystals;
        int gold;
    };
    static constexpr int costGold1 = 40;
    static constexpr int costGold2 = 70;
    static constexpr int costGold3 = 100;
    static constexpr std::array<Pack, 3> kPacks{{{costGold1, 5000}, {costGold2, 10000}, {costGold3, 15000}}};
    static constexpr int kVideoEntry = 4;

    Ref<Animator> ani;
    bool isOpen = false;

    void open();
    void clickClose();
    // The packs are entries 1 to 3.
    static void clickItem(int entry);
};

}  // namespace morvane
