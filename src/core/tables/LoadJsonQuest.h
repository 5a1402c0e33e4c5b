#pragma once

#include <string_view>

#include "core/tables/Quest.h"
#include "platform/scene/Component.h"

namespace morvane {

// Holds the quest file of the level last opened, for the whole run.
class LoadJsonQuest : public Component {
public:
    static inline Ref<LoadJsonQuest> instance;

    QuestList quest;

    // Takes a file name, such as "QuestLevel7".
    void LoadJsonDataQuest(std::string_view questLevel);

    void OnCreate() override;
};

}  // namespace morvane
