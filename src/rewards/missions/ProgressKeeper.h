#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Counts gold and videos for the daily missions and the achievements, and stores their counters wherever
// the game might end before the menu comes again. There is one for the whole run.
class ProgressKeeper final : public Component {
public:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static inline Ref<ProgressKeeper> instance_;
};

}  // namespace morvane
