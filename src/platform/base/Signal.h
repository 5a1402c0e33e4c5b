#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"

namespace morvane {

// An event that calls its listeners in the order they came. A listener leaves when its owner goes.
//
//     yesQuit->clicked.Connect(this, &MenuEventListener::YesQuit);
template <class... Args>
class Signal {
public:
    template <class Owner, class Function>
    void Connect(Owner* owner, Function function) {
        Connect(Callback<Args...>(owner, std::move(function)));
    }

    void Connect(Callback<Args...> listener) {
        if (emitting_ == 0) std::erase_if(listeners_, [](const auto& known) { return !known; });
        listeners_.push_back(std::move(listener));
    }

    void DisconnectAll() {
        for (auto& listener : listeners_) listener = nullptr;
    }

    // Listeners that connect meanwhile hear only later emissions.
    void Emit(Args... args) {
        const Emission emission(emitting_);
        for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) listeners_[i](args...);
    }

private:
    struct Emission {
        explicit Emission(int& counter) : depth(++counter) {}
        ~Emission() { --depth; }
        int& depth;
    };

    std::vector<Callback<Args...>> listeners_;
    int emitting_ = 0;
};

}  // namespace morvane
