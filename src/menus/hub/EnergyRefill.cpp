/*
 * Prices an energy refill by how many were bought before, and picks the button's sprite by whether
 * the crystals cover it.
 */
#include "menus/hub/EnergyRefill.h"

#include "core/Constants.h"
#include "platform/widgets/Image.h"

namespace morvane {
namespace {

struct PriceStep {
    int bought;
    int price;
};
constexpr std::array<PriceStep, 4> kPrices{{{0, 10}, {2, 20}, {6, 40}, {10, 60}}};

}  // namespace

int EnergyRefillPrice() {
    const int bought = Settings::GetInt(Constants::NUMBER_BUY_ENERGRY);
    int price = kPrices.front().price;
    // The last step reached wins, so the table must rise by bought: 5 refills give 20, and 6 give
    // 40.
    for (const PriceStep& step : kPrices) {
        if (bought >= step.bought) price = step.price;
    }
    return price;
}

void BannerShow::OnEnable() {
    if (btnBuyEnegry)
        btnBuyEnegry->sprite = Constants::GetCrystal() < EnergyRefillPrice() ? disBtn : enableBtn;
}

}  // namespace morvane
