#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A pop-up of the title screen that grows in, stays a while and closes itself.
class PopUpLobby final : public Component {
public:
    void OnCreate() override;
    void OnStart() override { Run(ComeAndGo()); }

private:
    Task ComeAndGo();
};

}  // namespace morvane
