#pragma once

#include <string>

#include "online/match/ItemOnlineControl.h"
#include "online/match/RowList.h"

namespace morvane {

class Rig;

// Turns a battle into an online match: the scoreboard, the clock, the opponents' replay and the end.
// It goes by the wall clock, so a match runs on while the battle is paused or the player is out.
class PlayonlineControl final : public RowList<ItemOnlineControl, PlayerModel> {
public:
    static inline Ref<PlayonlineControl> Instance;

    Ref<SceneObject> ponline, result;
    Ref<Text> tTime;
    float wItem = 100.0f;

    // The battle's header makes room for the clock: the children of pos4online say where these four go.
    Ref<SceneObject> pos4online, btpause;
    Ref<Text> tscores, hit2, hit1;

    // What a player who is out sees.
    Ref<SceneObject> pndark;
    Ref<SceneObject> itemButtons;  // Put away, so that no item is spent on nothing.
    Ref<Image> mImgAvatar;
    Ref<Rig> skeletonAnim;
    std::string Anim1, Anim2;

    bool isStart = false;  // The clock runs.
    int countPlayerDie = 0;

    void startCountTime();
    // The local player is out.
    void showPanelDark();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Place(SceneObject& row, int position) override;
    void MoveHeader();
    void OnScoreChanged(int score);
    void countTime();
    void Tick();
    void Rank();
    void ShowClock();
    bool IsDecided() const;
    void showRe();
    Task ChangeAnim();

    bool idAddScore = false;  // The player's own score is still being recorded.
};

}  // namespace morvane
