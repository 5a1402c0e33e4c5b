/*
 * Reads and writes the pause panel's choices as integers in Settings. Nothing is cached here, so
 * each getter asks Settings again.
 */
#include "battle/BattleSettings.h"

#include "platform/storage/Settings.h"

namespace morvane {
namespace {

constexpr std::string_view kVibrationKey = "Vibration";
constexpr std::string_view kSideKey = "Control";
constexpr std::string_view kControlTypeKey = "ControlType";
constexpr int kLeft = 1;
constexpr int kRight = 2;

}  // namespace

bool BattleSettings::Vibration() {
    // Off until the player turns it on; only a stored 1 counts as on.
    return Settings::GetInt(kVibrationKey, 0) == 1;
}

void BattleSettings::SetVibration(bool on) {
    Settings::SetInt(kVibrationKey, on ? 1 : 0);
}

bool BattleSettings::ItemsOnLeft() {
    // The items start on the left, and a stored value other than 1 reads as right.
    return Settings::GetInt(kSideKey, kLeft) == kLeft;
}

void BattleSettings::SetItemsOnLeft(bool left) {
    Settings::SetInt(kSideKey, left ? kLeft : kRight);
}

bool BattleSettings::SecondControlType() {
    // On when nothing is stored.
    return Settings::GetInt(kControlTypeKey, 1) != 0;
}

void BattleSettings::SetSecondControlType(bool second) {
    Settings::SetInt(kControlTypeKey, second ? 1 : 0);
}

}  // namespace morvane
