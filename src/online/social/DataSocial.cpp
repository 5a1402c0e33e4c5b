/*
 * Copies ParaSocial's shared state out of Settings when the first DataSocial is created, and back
 * when the application pauses or quits or that object is destroyed. Load and Save have to agree on
 * the keys, so a new field needs a line in both.
 */
#include "online/social/DataSocial.h"

#include "online/ParaSocial.h"
#include "platform/render/text/Utf8.h"
#include "platform/scene/Persistent.h"
#include "platform/storage/PlainText.h"
#include "platform/storage/Settings.h"

namespace morvane {
namespace {

constexpr std::string_view kGiftTimeKey = "tcns";
constexpr std::string_view kSpinTimeKey = "tcnsp";
constexpr std::string_view kGiftIndexKey = "gnt";
constexpr std::string_view kGiftDueKey = "gs";
constexpr std::string_view kCountingKey = "pct";
constexpr std::string_view kHighScoreKey = "hss";
constexpr int kShortestName = 3;

bool GetFlag(std::string_view key, bool fallback) {
    // Flags are stored as text. Letter case is ignored, any text other than "true" reads as false,
    // and the fallback serves only a missing key.
    return Settings::HasKey(key) ? EqualIgnoringCase(Settings::GetString(key), "true") : fallback;
}

void SetFlag(std::string_view key, bool value) {
    Settings::SetString(key, value ? "True" : "False");
}

void Load() {
    const int gift = Settings::GetInt(kGiftIndexKey);
    // NUMBER_GIFT itself is allowed, as it is the index of the last gift. Anything outside the
    // range starts over at 0, since ReceiveEvent looks the index up with at(), which throws past
    // the end.
    ParaSocial::giftNumberOfTime = gift >= 0 && gift <= ParaSocial::NUMBER_GIFT ? gift : 0;
    // A negative count would lengthen the wait, so it is raised to 0.
    ParaSocial::timeCountNow = std::max(Settings::GetFloat(kGiftTimeKey), 0.0f);
    ParaSocial::timeCountNowSpin = std::max(Settings::GetFloat(kSpinTimeKey), 0.0f);
    ParaSocial::sendGift = GetFlag(kGiftDueKey, false);
    ParaSocial::processCountTime = GetFlag(kCountingKey, true);
    ParaSocial::highScore = Settings::GetInt(kHighScoreKey);
    ParaSocial::rankCurrPlayer = Settings::GetInt(ParaSocial::TAG_RANK_CURR_PLAYER);
    ParaSocial::id_fb = Settings::GetString(ParaSocial::TAG_ID_FB);
    ParaSocial::numberCountShowInter = Settings::GetInt(ParaSocial::TAG_COUNT_SHOW_INTER);

    const std::string name = Settings::GetString(ParaSocial::TAG_NAME_PLAYER);
    // A stored name that is too short leaves the one ParaSocial already has.
    if (utf8::Length(name) >= kShortestName) ParaSocial::name_player = name;
}

void Save() {
    Settings::SetInt(kGiftIndexKey, ParaSocial::giftNumberOfTime);
    Settings::SetFloat(kGiftTimeKey, ParaSocial::timeCountNow);
    Settings::SetFloat(kSpinTimeKey, ParaSocial::timeCountNowSpin);
    SetFlag(kGiftDueKey, ParaSocial::sendGift);
    SetFlag(kCountingKey, ParaSocial::processCountTime);
    Settings::SetInt(kHighScoreKey, ParaSocial::highScore);
    Settings::SetInt(ParaSocial::TAG_RANK_CURR_PLAYER, ParaSocial::rankCurrPlayer);
    Settings::SetString(ParaSocial::TAG_ID_FB, ParaSocial::id_fb);
    Settings::SetInt(ParaSocial::TAG_COUNT_SHOW_INTER, ParaSocial::numberCountShowInter);
    Settings::SetString(ParaSocial::TAG_NAME_PLAYER, ParaSocial::name_player);
}

}  // namespace

void DataSocial::OnCreate() {
    // A copy that loses the claim must not load, or older stored values would replace the current
    // ones in memory.
    loaded_ = ClaimPersistent(instance, *this);
    if (loaded_) Load();
}

void DataSocial::OnDestroy() {
    if (loaded_) Save();
}

void DataSocial::OnApplicationPause(bool paused) {
    // Phones may end a paused application without notice, so the state can't wait for OnDestroy.
    if (paused) Save();
}

void DataSocial::OnApplicationQuit() {
    Save();
}

}  // namespace morvane
