#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/base/PerRun.h"
#include "platform/storage/JsonValue.h"

namespace morvane {

// Hands a push notification to those who listen for it. No push client feeds it yet.
class PushNotifyManager {
public:
    using Listener = Callback<const JsonValue&>;

    static inline Callback<>& openGameByNotify = PerRun<Callback<>>();  // when the game wasn't active
    static inline Callback<>& broadcastMgs = PerRun<Callback<>>();
    static inline Listener& broadcastMgsCustom = PerRun<Listener>();  // hears the entry "all"

    // `payload` is an object, or null when there is none.
    static void HandleNotification(std::string_view message, const JsonValue& payload, bool isActive);

    // Throws std::invalid_argument when the name is taken.
    static void AddListenerNotify(const std::string& name, Listener listener);
    static void RemoveListenerNotify(const std::string& name) { listReceiverCallback.erase(name); }

private:
    static inline auto& listReceiverCallback = PerRun<std::map<std::string, Listener>>();
};

}  // namespace morvane
