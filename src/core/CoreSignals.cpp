/*
 * Binds each signal to an object from PerRun, through which emitters such as Constants::AddScore
 * reach their listeners. The references are set during static initialization, whose order across
 * source files isn't fixed, so another file's static initializer must not count on them.
 */
#include "core/CoreSignals.h"

#include "platform/base/PerRun.h"

namespace morvane {

Signal<int>& CoreSignals::goldEarned = PerRun<Signal<int>>();
Signal<>& CoreSignals::goldAdded = PerRun<Signal<>>();
Signal<int>& CoreSignals::scoreChanged = PerRun<Signal<int>>();
Signal<int>& CoreSignals::hitChanged = PerRun<Signal<int>>();
Signal<int>& CoreSignals::energyCountdown = PerRun<Signal<int>>();
Signal<>& CoreSignals::energyRegenerated = PerRun<Signal<>>();
Signal<>& CoreSignals::dayBegan = PerRun<Signal<>>();
Signal<>& CoreSignals::progressRestored = PerRun<Signal<>>();
Signal<std::string_view, std::string_view, Callback<>>& CoreSignals::questionAsked =
    PerRun<Signal<std::string_view, std::string_view, Callback<>>>();
Signal<std::string_view, std::string_view>& CoreSignals::messageRaised =
    PerRun<Signal<std::string_view, std::string_view>>();

}  // namespace morvane
