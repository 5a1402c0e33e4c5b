#pragma once

namespace morvane {

enum class Currency { Gold, Crystals };

// Takes the price of an upgrade and refreshes the header, or offers the shop and gives false.
bool PayForUpgrade(Currency currency, int price);

}  // namespace morvane
