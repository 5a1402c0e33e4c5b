#pragma once

#include <string>

#include "online/match/DataPlayModel.h"
#include "platform/base/Ref.h"
#include "platform/render/Picture.h"

namespace morvane {

class SceneObject;

// One participant of an online match.
struct PlayerModel : Tracked {
    static constexpr int kListedOpponent = 1;

    std::string userid;  // Empty for the local player, and for an opponent who has yet to join.
    std::string disname;
    int typeuser = 0;  // kListedOpponent once it has a name from the list.
    int level = 1;
    int gold = 0;
    int planeidx = 0;
    int planeLevel = 0;
    int planeRank = 0;

    int score = 0;
    int goldRe = 0;  // Won, or lost if negative.
    bool isDie = false;

    Picture spavata;  // The profile picture, once downloaded.
    bool pictureRequested = false;
    DataPlayModel dataplay;  // An opponent's own copy of the play that it replays.
    Ref<SceneObject> uiItem;

    // An account's standing, which no match touches.
    int money = 0;
    int islogin = 0;
    int win = 0;
    int lose = 0;
    int xp = 0;

    void Save() const;
    void Load();
    // Gains a level, with a toast, when the points reach what it takes.
    void AddXp(int points);
};

}  // namespace morvane
