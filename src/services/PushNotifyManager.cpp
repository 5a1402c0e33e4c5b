/*
 * Passes one notification on in a fixed order: the opening action if the game was inactive, the
 * general broadcast, the entry "all", then the named listeners.
 */
#include "services/PushNotifyManager.h"

#include <stdexcept>

namespace morvane {

void PushNotifyManager::HandleNotification(std::string_view /*message*/, const JsonValue& payload,
                                           bool isActive) {
    if (!isActive) openGameByNotify();
    broadcastMgs();

    const std::vector<std::string>& keys = payload.Keys();
    // A separate loop puts "all" ahead of the named listeners wherever it stands in the payload.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "all") broadcastMgsCustom(payload.Items()[i]);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto listener = listReceiverCallback.find(keys[i]);
        if (listener != listReceiverCallback.end()) listener->second(payload.Items()[i]);
    }
}

void PushNotifyManager::AddListenerNotify(const std::string& name, Listener listener) {
    // try_emplace leaves the existing listener in place when the name is taken.
    if (!listReceiverCallback.try_emplace(name, std::move(listener)).second) {
        throw std::invalid_argument("there is a notification listener named " + name + " already");
    }
}

}  // namespace morvane
