/*
 * Keeps the player's identity in the settings as JSON, making one with a new id and a numbered
 * name when none can be read.
 */
#include "online/leaderboard/KESHPlayerData.h"

#include "platform/base/Random.h"
#include "platform/outside/Device.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlainText.h"
#include "platform/storage/Settings.h"

namespace morvane {
namespace {

constexpr std::string_view kIdentityKey = "uuid";
constexpr int kNameNumbers = 100000;

}  // namespace

KESHPlayerData KESHPlayerData::LoadOrMake() {
    KESHPlayerData fresh{.id = Device::NewGuid(),
                         .lc = LowerCase(Device::Region()),
                         .icon = "0",
                         .pid = Device::ApplicationId()};
    fresh.Rename("Player" + std::to_string(Random::Range(1, kNameNumbers)));
    // A stored identity wins and the fresh one is dropped. Otherwise the fresh one is saved at
    // once, so the next run finds the same id.
    if (auto stored = Json::TryParse(Settings::GetString(kIdentityKey), fresh)) return *stored;
    fresh.Save();
    return fresh;
}

void KESHPlayerData::Save() const {
    Settings::SetString(kIdentityKey, Json::Write(*this));
    Settings::Save();
}

}  // namespace morvane
