/*
 * Starts the record of a match, and turns its score series from text into numbers and back.
 * Parsing goes from socres to listScore, while joining reads listScore alone and leaves socres as
 * it is.
 */
#include "online/match/DataPlayModel.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "menus/CurrentCraft.h"
#include "online/OnlineManager.h"
#include "platform/storage/PlainText.h"

namespace morvane {

// Assigning a whole new value also empties socres and listScore, so no earlier match shows
// through.
void DataPlayModel::init() {
    const OnlineManager& match = OnlineManager::getInstance();
    *this = {.idxPlane = CurrentCraft::Index(),
             .levelPlane = CurrentCraft::Level(),
             .rankPlane = CurrentCraft::Rank(),
             .mapid = match.mapId,
             .maptype = match.maptype,
             .levelPlay = Constants::currentLevel,
             .levelPlayer = Constants::GetLevelPlay(),
             .gold = Constants::GetCoin()};
}

bool DataPlayModel::parlistScore() {
    listScore.clear();
    for (const std::string_view piece : Split(socres, ',')) {
        if (piece.empty()) continue;
        const auto score = ParseNumber<int>(piece);
        // The scores before a bad piece stay in listScore: "5,x,7" leaves 5 there and returns
        // false.
        if (!score) return false;
        listScore.push_back(*score);
    }
    return true;
}

std::string DataPlayModel::todatapost() const {
    return fmt::to_string(fmt::join(listScore, ","));
}

}  // namespace morvane
