#include "online/match/DataPlayModel.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "online/OnlineManager.h"
#include "platform/storage/PlainText.h"

namespace morvane {

void DataPlayModel::init() {
    const OnlineManager& match = OnlineManager::getInstance();
    const int plane = Constants::currentPlane - 1;
    *this = {.idxPlane = plane,
             .levelPlane = Constants::GetLevelPlane(plane),
             .rankPlane = Constants::GetLevelRankPlane(plane),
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
        if (!score) return false;
        listScore.push_back(*score);
    }
    return true;
}

std::string DataPlayModel::todatapost() const {
    return fmt::to_string(fmt::join(listScore, ","));
}

}  // namespace morvane
