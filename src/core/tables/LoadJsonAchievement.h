#pragma once

#include "core/tables/Archievement.h"
#include "platform/scene/Component.h"

namespace morvane {

// Holds the achievement list, which it reads once a run, when it is created.
class LoadJsonAchievement : public Component {
public:
    static inline Ref<LoadJsonAchievement> instance;

    ArchievementList archiement;

    void LoadJsonDataArchiement();

    void OnCreate() override;
};

}  // namespace morvane
