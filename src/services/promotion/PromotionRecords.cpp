/*
 * Converts a priced item to and from its comma-separated text.
 */
#include "services/promotion/PromotionRecords.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/storage/PlainText.h"

namespace morvane {

bool Cpv::fromString(std::string_view text) {
    const auto parts = SplitFilled(text, ',');
    if (parts.size() != 4) return false;
    // Both numbers are parsed before anything is assigned, so a rejected text leaves the item as
    // it was. "a,b,100,20" gives price 100 and sale 20.
    const auto newPrice = ParseNumber<int>(parts[2]);
    const auto newSale = ParseNumber<int>(parts[3]);
    if (!newPrice || !newSale) throw std::invalid_argument("a price and a sale are whole numbers");
    *this = {std::string(parts[0]), std::string(parts[1]), *newPrice, *newSale};
    return true;
}

std::string Cpv::ToString() const {
    return fmt::format("{},{},{},{}", ds, cp, price, sale);
}

}  // namespace morvane
