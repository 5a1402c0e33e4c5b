#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "online/match/PlayerModel.h"

namespace morvane {

// An entry of the list that opponents take their names from.
struct UserModel {
    std::string fbid;
    std::string username;
    JSON_FIELDS(fbid, username)
};

struct ListUserModel {
    std::vector<UserModel> RECORDS;
    JSON_FIELDS(RECORDS)
};

// The online match, from the lobby to the result. No peer takes part: each opponent replays a recorded
// play of the same map at about the player's strength, and the final scores share out the bets.
class OnlineManager {
public:
    static constexpr float kMatchSeconds = 240.0f;
    static constexpr int kMaps = 5;
    static constexpr int kMapTypes = 2;
    // The battle level of each tier. A craft rises one for each hundred points of attack from 200 on.
    static constexpr std::array kTierLevels{8, 15, 20, 34, 42, 50, 56, 60};

    static OnlineManager& getInstance();

    // The match.
    int NumPlayer = 0;
    int beted = 0;
    float timePlay = kMatchSeconds;  // Seconds left.
    std::int64_t t4Counttime = 0;    // The wall clock at the last step of timePlay,
    std::int64_t tpostdata = 0;      // and at the last tick of the replay.
    int mapId = 0;                   // From 1.
    int maptype = 0;                 // 1 for the new wave format.
    int levelPlay = 0;
    std::vector<std::unique_ptr<PlayerModel>> listplayers;
    Ref<PlayerModel> me;
    DataPlayModel dataplay;  // The local player's own record.

    // Where opponents come from.
    ListUserModel dataUser;
    std::vector<DataPlayModel> listDataPlay;

    // Reads the names and the recorded plays, once a run.
    void loadUser();
    // Takes the recorded plays from the text, else from the last download, else from the game's own.
    bool loaddataplay(std::string_view text);
    static std::string getDataplaymem();
    static void saveDataPlays(std::string_view text);

    void initNewMatch(int num, int bet);
    static int LevelForAttack(int attack);
    // How many tiers lie between two battle levels.
    static int getSameLevelPlay(int levelA, int levelB);
    // Gives each opponent a recorded play.
    void MapdatavsUser();
    // Moves on through the names, from where the last match stopped.
    void nextPlayer();
    const UserModel& getcurrUser() const { return dataUser.RECORDS.at(idxuser); }

    // Takes the bet and sets out for the battle.
    void EnterBattle() const;

    // Highest score first; equals keep their order.
    void sortlistPlayer();
    // Shares out the pot, and counts the win or the loss.
    void finishPlay();

    // What the settled pot gave the local player. Only first place wins the match; below it a share may
    // still pay more than the bet, or give the bet back.
    enum class Verdict { Won, PaidPlace, BetReturned, Lost };
    Verdict MyVerdict() const;

private:
    std::vector<const DataPlayModel*> Candidates() const;
    // Tenths of the pot that a final position takes.
    int ShareOf(std::size_t position) const;

    int idxuser = -1;
    bool isloaduser = false;
};

}  // namespace morvane
