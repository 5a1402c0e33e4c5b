#pragma once

namespace morvane {

// The pause panel's settings, as they are stored.
struct BattleSettings {
    static bool Vibration();
    static void SetVibration(bool on);

    static bool ItemsOnLeft();
    static void SetItemsOnLeft(bool left);

    static bool SecondControlType();
    static void SetSecondControlType(bool second);
};

}  // namespace morvane
