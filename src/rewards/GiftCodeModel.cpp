/*
 * Converts a gift record to and from one line of text. "ABC,5,100,2" reads as 5 energy, 100 coins
 * and 2 crystals.
 */
#include "rewards/GiftCodeModel.h"

#include <fmt/format.h>

#include "platform/storage/PlainText.h"

namespace morvane {

bool GiftCodeModel::fromString(std::string_view data) {
    const auto parts = SplitFilled(data, ',');
    if (parts.size() != 4) return false;
    const auto newEnergy = ParseNumber<int>(parts[1]);
    const auto newCoin = ParseNumber<int>(parts[2]);
    const auto newCrystal = ParseNumber<int>(parts[3]);
    // The record is assigned only after all three numbers parse, so a failure can't leave it half
    // changed.
    if (!newEnergy || !newCoin || !newCrystal) return false;
    *this = {std::string(parts[0]), *newEnergy, *newCoin, *newCrystal};
    return true;
}

std::string GiftCodeModel::ToString() const {
    return fmt::format("{},{},{},{}", giftCode, energy, coin, crystal);
}

}  // namespace morvane
