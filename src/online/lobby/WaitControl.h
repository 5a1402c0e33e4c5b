#pragma once

#include <vector>

#include "online/lobby/PlayerItemControl.h"
#include "online/match/RowList.h"

namespace morvane {

class Animator;

// The wait room: sets a match up, lets the opponents join one by one, and starts the battle.
class WaitControl final : public ColumnList<PlayerItemControl, PlayerModel> {
public:
    static inline Ref<WaitControl> Instance;

    Ref<Animator> ani;
    Ref<Text> txtCount, txtSeats, txtPot;
    std::vector<Ref<SceneObject>> txtlaw;  // How the pot is shared among 2, 4 and 10.

    int totalPlayer = 0;
    int countFillPlayer = 0;

    void show(int participants, int bet);
    void hide() const;
    void findPlayer(int participants, int bet);

    void OnCreate() override { Instance = this; }

private:
    Task randomPlayerfill();
    void Join();
};

}  // namespace morvane
