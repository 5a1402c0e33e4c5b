/*
 * Keeps the player's values in one shared map and notes which keys have changed. Reads search the
 * map and convert what they find to the type asked for, while the setters pass through Store,
 * which marks a key as unsaved only when its value really differs. Deleting marks the key too but
 * takes it out of `values`, so an unsaved key with no value stands for a deletion.
 */
#include "platform/storage/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/storage/SettingsStore.h"

namespace morvane {
namespace {

const SettingValue* Find(std::string_view key) {
    const SettingValues& values = SettingsStore::Shared().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

// A missing key gives a null pointer, which std::get_if accepts and answers with null, so it ends
// at nullopt just as text does. NaN counts as missing too, since std::clamp can't bring it into
// range.
std::optional<double> FindNumber(std::string_view key) {
    const SettingValue* value = Find(key);
    if (const auto* integer = std::get_if<std::int64_t>(value)) return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(value); real && !std::isnan(*real)) return *real;
    return std::nullopt;
}

void Store(std::string_view key, SettingValue value) {
    SettingsStore& store = SettingsStore::Shared();
    if (const auto entry = store.values.find(key); entry == store.values.end()) {
        store.values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    if (!store.unsaved.contains(key)) store.unsaved.emplace(key);
}

}  // namespace

SettingsStore& SettingsStore::Shared() {
    static SettingsStore store;
    return store;
}

int Settings::GetInt(std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, because casting an out-of-range double to int is undefined: 3e9 reads
    // as 2147483647. A fraction is cut towards zero, so 2.9 reads as 2.
    return static_cast<int>(
        std::clamp<double>(FindNumber(key).value_or(fallback), Limits::min(), Limits::max()));
}

float Settings::GetFloat(std::string_view key, float fallback) {
    using Limits = std::numeric_limits<float>;
    return static_cast<float>(
        std::clamp<double>(FindNumber(key).value_or(fallback), Limits::lowest(), Limits::max()));
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const SettingValue* value = Find(key);
    if (!value) return std::string(fallback);
    return std::visit([](const auto& held) { return fmt::to_string(held); }, *value);
}

void Settings::SetInt(std::string_view key, int value) {
    Store(key, std::int64_t{value});
}

void Settings::SetFloat(std::string_view key, float value) {
    Store(key, static_cast<double>(value));
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

bool Settings::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Settings::DeleteKey(std::string_view key) {
    SettingsStore& store = SettingsStore::Shared();
    if (const auto entry = store.values.find(key); entry != store.values.end()) {
        // Must come before the erase, which destroys the string that `entry->first` refers to.
        store.unsaved.insert(entry->first);
        store.values.erase(entry);
    }
}

void Settings::DeleteAll() {
    SettingsStore& store = SettingsStore::Shared();
    for (const auto& entry : store.values) store.unsaved.insert(entry.first);
    store.values.clear();
}

void Settings::Save() {
    SettingsStore::Shared().flushWanted = true;
}

}  // namespace morvane
