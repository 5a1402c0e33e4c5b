#pragma once

#include "platform/base/PerRun.h"

namespace morvane {

class Application {
public:
    // The game ends after this frame.
    static void Quit() { quitAsked_ = true; }
    static bool QuitAsked() { return quitAsked_; }

private:
    static inline bool& quitAsked_ = PerRun<bool>(false);
};

}  // namespace morvane
