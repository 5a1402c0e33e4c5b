#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Log.h"

namespace morvane {

// Answers that wait for the start of a frame, so that no caller is answered from inside its own request.
class PendingCalls {
public:
    template <class... Args, class... Values>
    void Post(Callback<Args...> callback, Values... values) {
        calls_.emplace_back(std::bind_front(std::move(callback), std::move(values)...));
    }

    // What is posted meanwhile waits for the next run. `name` labels an exception that escapes a call.
    void Run(std::string_view name) {
        for (auto& call : std::exchange(calls_, {})) Guarded(name, call);
    }

private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace morvane
