#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Carries an earlier version's progress over, then gives a new player the first-launch grant. Settings keys
// see to it that each happens once, so this may run at every start.
class GetData : public Component {
public:
    // The earlier version's gold, crystals and energy are left behind.
    static void SetDataOldVersion();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace morvane
