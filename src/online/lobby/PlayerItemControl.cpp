/*
 * Draws a seat from its participant; the local player's seat counts as taken even without a
 * userid, while another's needs one, and a free seat leaves the detail widgets unfilled.
 */
#include "online/lobby/PlayerItemControl.h"

#include <fmt/format.h>

#include "core/Fleet.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace morvane {

void PlayerItemControl::initData(int /*position*/) {
    const bool taken = IsLocal() || !data->userid.empty();
    background->sprite = spbgitem[taken];
    prg->SetActive(!taken);
    details->SetActive(taken);
    if (!taken) return;

    ShowIdentity();
    level->SetNumber(data->level);
    gold->SetNumber(data->gold);
    plane->sprite = spPlane.at(data->planeidx);
    planename->SetText(LoadJsonUpgrade::instance->namePlane.at(data->planeidx));
    planeLevel->SetText(fmt::format("LV{}", data->planeLevel));
    // The unsigned remainder keeps the index within kRankLetters: if there were 5 letters, rank 7
    // would take index 2.
    planeRank->SetText(fmt::format(
        "Rank {}", kRankLetters[static_cast<std::size_t>(data->planeRank) % kRankLetters.size()]));
}

}  // namespace morvane
