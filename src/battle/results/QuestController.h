#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/Quest.h"
#include "platform/scene/Component.h"

namespace morvane {

class Text;

// Lists the level's quests while it opens the battle, and judges and pays them after a win.
class QuestController : public Component {
public:
    static inline Ref<QuestController> instance;

    Ref<SceneObject> lineTextQuest;  // the banner that holds the lines
    std::vector<Ref<SceneObject>> line;
    std::vector<Ref<Text>> textQuest;
    Ref<SceneObject> ready;

    QuestList quest;
    int starReceived = 0;  // star quests met for the first time in this battle

    // Claims the quest (counted from 1) if the battle met the rule `detail`.
    void SaveQuest(int id, std::string_view detail);
    // Pays the quest, unless it has been paid before.
    void Save(int id);

    void OnCreate() override;
    void OnStart() override;

private:
    const Quest& QuestAt(int id) const;
    void ShowLine(std::size_t index, std::string_view text);
    Task OpenBattle();
};

// The settings key that says whether quest `id` (from 1) of the current level has been paid.
std::string QuestClaimKey(int id);

}  // namespace morvane
