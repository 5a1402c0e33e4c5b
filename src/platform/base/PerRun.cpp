#include "platform/base/PerRun.h"

#include <deque>

namespace morvane {
namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}  // namespace

void OnRunReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetRunState() {
    // By index, because a reset may touch a function's static for the first time and so add one.
    for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();  // NOLINT(modernize-loop-convert)
}

}  // namespace morvane
