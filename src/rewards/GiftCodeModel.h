#pragma once

#include <string>
#include <string_view>

namespace morvane {

// A gift code and what it pays. Its text form is "code,energy,coin,crystal".
struct GiftCodeModel {
    std::string giftCode;
    int energy = 0;
    int coin = 0;
    int crystal = 0;

    // False, leaving the record as it was, for any other text.
    bool fromString(std::string_view data);
    std::string ToString() const;
};

}  // namespace morvane
