#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

struct MarketItem {
    int id = 0;  // the position in its list, from 1
    std::string name;
    int quantity = 0;
    int indexCard = 0;  // the craft number whose cards are sold; 0 for an item
    int cost = 0;
    JSON_FIELDS(id, name, quantity, indexCard, cost)
};

// The offers of the market's rows: the first is priced in gold, the others in crystals.
struct MarketData {
    bool isReaded = false;
    std::vector<MarketItem> listRow1;
    std::vector<MarketItem> listRow2;
    std::vector<MarketItem> listRow3;
    JSON_FIELDS(isReaded, listRow1, listRow2, listRow3)
};

}  // namespace morvane
