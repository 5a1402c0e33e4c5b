#include "menus/Header.h"

#include "core/Constants.h"
#include "core/Duration.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

bool IsEnergyFull() {
    return Constants::GetEnergy() >= Constants::MAX_ENERGY_REGEN;
}

}  // namespace

void ShowBalances(Text& gold, Text& crystals, Text& energy, Text& countdown) {
    gold.SetNumber(Constants::GetCoin());
    crystals.SetNumber(Constants::GetCrystal());
    energy.SetNumber(Constants::GetEnergy());
    if (IsEnergyFull()) countdown.Object().SetActive(false);
}

void ShowEnergyCountdown(Text& countdown, int seconds) {
    countdown.Object().SetActive(!IsEnergyFull());
    if (!IsEnergyFull()) countdown.SetText(FormatMinutes(seconds));
}

}  // namespace morvane
