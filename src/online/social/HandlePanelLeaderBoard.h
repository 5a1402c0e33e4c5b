#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class ItemLeaderboardFb;

// The friends' score panel, which can show the player's row climbing to a new rank.
class HandlePanelLeaderBoard final : public Component {
public:
    static inline Ref<HandlePanelLeaderBoard> instance;

    Ref<SceneObject> content;  // The rows' parent.
    std::vector<Ref<ItemLeaderboardFb>> listItem;
    std::vector<Ref<SceneObject>> listItemTras;  // The rows by slot.
    std::vector<Vec2> listPositionItem;          // Where each slot lies.

    void ShowLeaderBoard();
    // Starts the climb, if one is due.
    void GetLeaderBoard();
    void Clear();

    // Moves row `last` up to slot `first`, and those between down by one: on the screen, and in the slots.
    Task SwapOrder(int first, int last);
    Task SetupOrder(int first, int last);

    void OnCreate() override;
    void OnDisable() override;

private:
    void MoveRow(int row, int slot);
};

}  // namespace morvane
