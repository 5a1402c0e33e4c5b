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
    static constexpr std::array<Pack, 3> kPacks{{{40, 5000}, {70, 10000}, {100, 15000}}};
    static constexpr int kVideoEntry = 4;

    Ref<Animator> ani;
    bool isOpen = false;

    void open();
    void clickClose();
    // The packs are entries 1 to 3.
    static void clickItem(int entry);
};

}  // namespace morvane
