#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/Ref.h"

namespace morvane {

// A stored call that belongs to an owner, and does nothing once that owner is gone.
//
//     Callback<> done{this, &SaveMePanel::Revive};
//     Callback<int> paid{this, [this](int gold) { Show(gold); }};
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // `function` is any callable, or a member function of the owner.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : owner_(owner) {
        if constexpr (std::is_convertible_v<Function, void (Owner::*)(Args...)>) {
            // Kept apart, because wrapping it in a std::function would allocate.
            method_ = static_cast<Method>(static_cast<void (Owner::*)(Args...)>(function));
        } else if constexpr (std::is_member_function_pointer_v<Function>) {
            function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            function_ = std::move(function);
        }
    }

    // For a call that touches nothing but static state and handles of its own.
    static Callback Unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.function_ = std::move(function);
        callback.unowned_ = true;
        return callback;
    }

    explicit operator bool() const { return (method_ || function_) && (unowned_ || owner_); }

    void operator()(Args... args) const {
        if (!*this) return;
        if (method_) return (owner_.Get()->*method_)(std::forward<Args>(args)...);
        // The call may replace this very callback, so it runs on a copy.
        const auto function = function_;
        function(std::forward<Args>(args)...);
    }

private:
    using Method = void (Tracked::*)(Args...);

    Ref<Tracked> owner_;
    Method method_ = nullptr;
    std::function<void(Args...)> function_;
    bool unowned_ = false;
};

}  // namespace morvane
