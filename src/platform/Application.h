#pragma once

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

namespace morvane {

class Application {
public:
    // The game ends after this frame.
    static void Quit() { quitAsked_ = true; }
    static bool QuitAsked() { return quitAsked_; }

    // For as long as `front` is live the game stands still behind it, as it would behind another
    // program: only `front` is updated. The pointer and the outside services go on.
    static void StandBehind(Component& front) { front_ = front; }
    // Lets the game go on again, if `front` is the one it stands behind.
    static void StepAside(const Component& front) {
        if (front_.Get() == &front) front_ = {};
    }
    static Component* Front() { return front_ && front_->Live() ? front_.Get() : nullptr; }

    // While the window has lost the focus or is minimised: the application's pause, which components also
    // hear of through OnApplicationPause. Frames go on meanwhile.
    static bool InBackground() { return inBackground_; }

private:
    friend class Engine;

    static inline Ref<Component> front_;
    static inline bool& quitAsked_ = PerRun<bool>(false);
    static inline bool& inBackground_ = PerRun<bool>(false);
};

}  // namespace morvane
