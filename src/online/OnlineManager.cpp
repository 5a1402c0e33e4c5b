/*
 * Sets up and settles online matches against recorded plays instead of live opponents.
 * initNewMatch loads the data and draws the map and level; MapdatavsUser depends on these to
 * choose an opponent's play for each seat. EnterBattle takes the bet and starts the battle, and
 * finishPlay sorts the players and pays the shares. MyVerdict reads the position from that sorted
 * list, so it belongs after finishPlay. Throughout, me points to a player that listplayers owns.
 */
#include "online/OnlineManager.h"

#include <algorithm>

#include "battle/BattleEnd.h"
#include "core/Constants.h"
#include "core/tables/LoadJsonQuest.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/NearestRow.h"
#include "menus/CurrentCraft.h"
#include "menus/LoadingScreen.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Json.h"
#include "platform/storage/Resources.h"
#include "services/FIRhelper.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr std::string_view kNameIndexKey = "mem_idx_user";
constexpr std::string_view kMatchSecondsKey = "mem_t_play_pvp";
constexpr int kFirstNameRange = 200;

constexpr std::string_view kCacheFile = "savedatpl.txt";
// A source has to be longer than this, and to hold that many plays.
constexpr std::size_t kTooShortSource = 100;
constexpr std::size_t kFewestPlays = 3;

constexpr int kAttackPerTier = 100;
constexpr int kTierOfOtherLevels = 1;
// Enough plays of the exact tier; Candidates stops scanning when it has them.
constexpr std::size_t kMostSameTierPlays = 51;
constexpr int kWidestTierGap = 2;

// The gold shown for an opponent whose record couldn't have covered the bet.
constexpr int kPurseStep = 100;
constexpr int kPurseSteps = 1000;

// Tenths of the pot, by final position.
constexpr int kTenths = 10;
constexpr std::array kWinnerTakesAll{10, 0, 0};
constexpr std::array kPodiumShares{6, 3, 1};

// None unless the whole text is sound.
std::vector<DataPlayModel> ParsePlays(std::string_view text) {
    // A short text counts as no plays at all, so the caller turns to its next source.
    if (text.size() <= kTooShortSource) return {};
    std::vector<DataPlayModel> plays;
    auto members = Json::TryParse<JsonMembers<DataPlayModel>>(text);
    // One play whose scores can't be parsed discards the whole set, not just itself.
    if (!members ||
        !std::ranges::all_of(*members, [](auto& member) { return member.second.parlistScore(); })) {
        Log::Warning("A set of recorded plays can't be read");
        return {};
    }
    for (auto& [name, play] : *members) plays.push_back(std::move(play));
    return plays;
}

// The tier is the level's index in kTierLevels; a level that isn't listed counts as tier 1.
int TierOf(int level) {
    const auto& levels = OnlineManager::kTierLevels;
    const auto* found = std::ranges::find(levels, level);
    return found == levels.end() ? kTierOfOtherLevels : static_cast<int>(found - levels.begin());
}

}  // namespace

OnlineManager& OnlineManager::getInstance() {
    static auto& match = PerRun<OnlineManager>();
    return match;
}

void OnlineManager::loadUser() {
    if (isloaduser) return;
    // -1 stands for no name used yet, which makes nextPlayer draw a random one.
    idxuser = Settings::GetInt(kNameIndexKey, -1);
    dataUser = Json::Parse<ListUserModel>(Resources::Text("Json/Online/abc"));
    // The empty text goes straight to the stored sources: the cached download, then the bundled
    // plays.
    loaddataplay("");
    isloaduser = true;
}

// Tries the given text, the cached file and the bundled resource in that order, moving on while
// fewer than 3 plays are held. The cache counts only if FIRhelper has a download link. A text too
// short to parse leaves the present list in place, and the result is true in every case.
bool OnlineManager::loaddataplay(std::string_view text) {
    if (text.size() > kTooShortSource) listDataPlay = ParsePlays(text);
    const bool downloads = FIRhelper::Instance && !FIRhelper::Instance->memlinkdataplay.empty();
    if (listDataPlay.size() < kFewestPlays && downloads) listDataPlay = ParsePlays(getDataplaymem());
    if (listDataPlay.size() < kFewestPlays)
        listDataPlay = ParsePlays(Resources::Text("Json/Online/dataplay"));
    return true;
}

std::string OnlineManager::getDataplaymem() {
    return DataFolder::Read(kCacheFile).value_or("");
}

void OnlineManager::saveDataPlays(std::string_view text) {
    if (!DataFolder::Write(kCacheFile, text)) Log::Error("{} can't be written", kCacheFile);
}

void OnlineManager::initNewMatch(int num, int bet) {
    loadUser();
    NumPlayer = num;
    beted = bet;
    timePlay = Settings::GetFloat(kMatchSecondsKey, kMatchSeconds);

    // This destroys the former players, so me has to be set again. The new ones are held by
    // pointer, which lets sortlistPlayer reorder the list while me stays valid.
    listplayers.clear();
    for (int seat = 0; seat < num; ++seat) listplayers.push_back(std::make_unique<PlayerModel>());
    me = listplayers.front().get();

    // The upper bound is excluded, hence the + 1: maps run from 1 to kMaps, map types from 0 to
    // kMapTypes - 1.
    mapId = Random::Range(1, kMaps + 1);
    maptype = Random::Range(0, kMapTypes);
    levelPlay = LevelForAttack(LoadJsonUpgrade::instance->GetAttackPlaneByLevel(CurrentCraft::Level()));
    Log::Debug("online mapId={}; maptype={}; levelPlay={}", mapId, maptype, levelPlay);
}

// Whole hundreds choose the row: an attack of 350 gives 350 / 100 - 1 = 2, and so does 399.
int OnlineManager::LevelForAttack(int attack) {
    return NearestRow(kTierLevels, attack / kAttackPerTier - 1);
}

// The distance is in tiers, not in level numbers, so neighbours in kTierLevels differ by 1.
int OnlineManager::getSameLevelPlay(int levelA, int levelB) {
    return std::abs(TierOf(levelA) - TierOf(levelB));
}

// The plays of this map and tier, joined by those of the next tiers while there are too few.
std::vector<const DataPlayModel*> OnlineManager::Candidates() const {
    // One group per tier gap, 0 to 2. The pointers lead into listDataPlay, which must not be
    // reloaded while they are in use.
    std::array<std::vector<const DataPlayModel*>, kWidestTierGap + 1> byGap;
    for (const DataPlayModel& play : listDataPlay) {
        const int gap = getSameLevelPlay(play.levelPlay, levelPlay);
        // The gap test also keeps the index below within byGap.
        if (play.mapid == mapId && play.maptype == maptype && gap <= kWidestTierGap)
            byGap[gap].push_back(&play);
        // Ends the scan for the wider gaps too, which then hold just the plays met so far.
        if (byGap[0].size() == kMostSameTierPlays) break;
    }
    std::vector<const DataPlayModel*> candidates;
    for (const auto& plays : byGap) {
        // Groups join whole. For 4 players, 2 plays of the same tier and 5 of the next make 7
        // candidates, and the widest group is left out.
        if (std::ssize(candidates) < NumPlayer)
            candidates.insert(candidates.end(), plays.begin(), plays.end());
    }
    return candidates;
}

void OnlineManager::MapdatavsUser() {
    std::vector<const DataPlayModel*> candidates = Candidates();
    const auto draw = [&]() -> const DataPlayModel& {
        // When the candidates run out, any recorded play will do, even of another map or one
        // already drawn.
        if (candidates.empty()) return listDataPlay.at(Random::Index(listDataPlay.size()));
        const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        // Refers to the play in listDataPlay, not to the candidate entry, so it outlives the erase
        // that prevents a repeat.
        const DataPlayModel& play = **drawn;
        candidates.erase(drawn);
        return play;
    };

    for (const auto& player : listplayers) {
        if (me == player.get()) continue;
        const DataPlayModel& play = player->dataplay = draw();
        player->level = play.levelPlayer;
        // With a bet of 500 the drawn purse is 100 times 5 to 999, so 500 to 99,900.
        player->gold =
            play.gold >= beted ? play.gold : kPurseStep * Random::Range(beted / kPurseStep, kPurseSteps);
        // A recorded plane index outside the known planes is moved to the nearest one.
        player->planeidx = std::clamp(play.idxPlane, 0, Constants::kPlaneCount - 1);
        player->planeLevel = play.levelPlane;
        player->planeRank = play.rankPlane;
    }
}

// The first name comes at random from the first 200 at most; later calls go on one by one and
// wrap, so with 300 names 299 is followed by 0. Saving the index lets the next run continue from
// there.
void OnlineManager::nextPlayer() {
    const int names = static_cast<int>(dataUser.RECORDS.size());
    if (idxuser < 0) {
        idxuser = Random::Range(0, std::min(names, kFirstNameRange));
    } else {
        idxuser = idxuser < names - 1 ? idxuser + 1 : 0;
    }
    Settings::SetInt(kNameIndexKey, idxuser);
}

void OnlineManager::EnterBattle() const {
    Constants::isEnless = 0;
    Constants::isplayonline = 1;
    // finishPlay counts on this charge and deducts nothing itself.
    Constants::AddCoin(-beted);
    CurrentCraft::PrepareForBattle();
    Constants::currentLevel = levelPlay;
    LoadJsonQuest::instance->LoadJsonDataQuest(fmt::format("QuestLevel{}", levelPlay));
    LoadingScreen::LoadThrough(StringManager::SCENE_GAMEPLAY);
}

void OnlineManager::sortlistPlayer() {
    // Highest score first. Being stable, the sort leaves tied players in their earlier order, so
    // from the initial seating me comes before an opponent with the same score.
    std::ranges::stable_sort(listplayers, std::greater(), [](const auto& player) { return player->score; });
}

// position counts from 0. Matches of 2 or 4 give the whole pot to the first; other sizes pay 6, 3
// and 1 tenths to the first three, and later places get 0.
int OnlineManager::ShareOf(std::size_t position) const {
    const auto& shares = NumPlayer == 2 || NumPlayer == 4 ? kWinnerTakesAll : kPodiumShares;
    return position < shares.size() ? shares[position] : 0;
}

void OnlineManager::finishPlay() {
    sortlistPlayer();
    for (std::size_t position = 0; position < listplayers.size(); ++position) {
        const int share = ShareOf(position);
        // Three players with a bet of 500 make a pot of 1500, shared as 900, 450 and 150.
        // Multiplying before dividing keeps the tenths from being rounded away. Places without a
        // share record the lost bet as a negative amount.
        listplayers[position]->goldRe = share > 0 ? NumPlayer * beted * share / kTenths : -beted;
    }
    // The bet went when the battle began, so a loss costs nothing more.
    if (me->goldRe > 0) Constants::AddCoin(me->goldRe);

    // The counters follow BattleEnd's result rather than the position in the sorted list.
    if (BattleEnd::WonMatch()) {
        Constants::SetWinCount(SaturatingAdd(Constants::GetWinCount(), 1));
    } else {
        Constants::SetLoseCount(SaturatingAdd(Constants::GetLoseCount(), 1));
    }
    // Saved last, after both the payment and the counters have changed.
    Constants::mmmSave();
}

OnlineManager::Verdict OnlineManager::MyVerdict() const {
    // A win takes precedence over the sums below, which sort out the remaining places.
    if (BattleEnd::WonMatch()) return Verdict::Won;
    const auto mine = std::ranges::find(listplayers, me.Get(), [](const auto& each) { return each.get(); });
    if (mine == listplayers.end()) return Verdict::Lost;
    // A share pays every participant's bet times its tenths, so it pays more than one bet when that
    // product is more than ten tenths, whatever the bet.
    const int paid = NumPlayer * ShareOf(static_cast<std::size_t>(mine - listplayers.begin()));
    if (paid > kTenths) return Verdict::PaidPlace;
    if (paid == kTenths) return Verdict::BetReturned;
    return Verdict::Lost;
}

}  // namespace morvane
