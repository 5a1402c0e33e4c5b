/*
 * Holds one description of the device and answers questions about language, platform and identity
 * from it. Device::Describe replaces that description whole, and until then its defaults apply.
 * OfThisMachine builds one from the locale variables, a hashed machine id and SDL's browser and
 * rumble functions. OpenUrl and Vibrate go through the functions the description carries, if they
 * are set.
 */
#include "platform/outside/Device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/net/Http.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"

namespace morvane {
namespace {

constexpr std::array<std::pair<std::string_view, SystemLanguage>, 5> kLanguageCodes{{
    {"vi", SystemLanguage::Vietnamese},
    {"zh", SystemLanguage::Chinese},
    {"ja", SystemLanguage::Japanese},
    {"id", SystemLanguage::Indonesian},
    {"fr", SystemLanguage::French},
}};

constexpr float kRumbleStrength = 0.75f;

DeviceDescription device;

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
}

// The first haptic device, if there is one; SDL closes it when it quits.
SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return nullptr;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
}

void Rumble(int milliseconds) {
    // Opened at the first rumble and tried just once: a null result stays for the rest of the
    // process.
    static SDL_Haptic* const haptic = OpenRumble();
    if (haptic) SDL_HapticRumblePlay(haptic, kRumbleStrength, static_cast<Uint32>(milliseconds));
}

}  // namespace

// "zh_TW.UTF-8" is cut to "zh_TW", giving Chinese and region "TW". "C" has no divider, matches no
// code and leaves both at their defaults.
DeviceDescription DeviceDescription::OfLocale(std::string_view locale) {
    DeviceDescription description;
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t divider = locale.find('_');
    for (const auto& [code, language] : kLanguageCodes) {
        if (code == locale.substr(0, divider)) description.language = language;
    }
    const std::string_view region = divider == std::string_view::npos ? "" : locale.substr(divider + 1);
    // Takes only two capitals, so the "419" of "es_419" leaves the default region.
    if (region.size() == 2 && std::ranges::all_of(region, [](char c) { return c >= 'A' && c <= 'Z'; })) {
        description.region = region;
    }
    return description;
}

DeviceDescription DeviceDescription::OfEnvironment() {
    // The order is POSIX precedence, LC_ALL overriding the others, and an empty variable counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return OfLocale(locale);
    }
    return {};
}

DeviceDescription DeviceDescription::OfThisMachine() {
    DeviceDescription description = OfEnvironment();
    // The machine's id is private to it, so only a hash peculiar to this game is used.
    if (const auto machineId = ReadWholeFile("/etc/machine-id")) {
        // Hashes the file's text exactly as read, after the default application id. Trimming the
        // text or changing that default would give machines a new id.
        description.deviceId = crypto::ToHex(crypto::Sha256(description.applicationId + *machineId));
    }
    description.openUrl = OpenInBrowser;
    description.vibrate = Rumble;
    return description;
}

void Device::Describe(DeviceDescription description) {
    device = std::move(description);
}

SystemLanguage Device::Language() {
    return device.language;
}

const std::string& Device::Region() {
    return device.region;
}

DevicePlatform Device::Platform() {
    return device.platform;
}

DeviceOrientation Device::Orientation() {
    return device.orientation;
}

const std::string& Device::ApplicationId() {
    return device.applicationId;
}

const std::string& Device::Id() {
    return device.deviceId;
}

bool Device::IsDevelopment() {
    return device.isDevelopment;
}

std::string Device::NewGuid() {
    // Version 4 of RFC 4122: "x" is any digit, "y" one of 8, 9, a and b.
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::string_view kVariants = "89ab";
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = kDigits[Random::Index(kDigits.size())];
        // A digit just drawn for 'x' is never 'y', so this test can't hit it; the dashes and the
        // '4' pass through both.
        if (digit == 'y') digit = kVariants[Random::Index(kVariants.size())];
    }
    return guid;
}

bool Device::OpenUrl(const std::string& url) {
    if (!Http::IsWebAddress(url)) {
        Log::Warning("Refused to open a link that isn't http or https");
        return false;
    }
    Log::Info("Opening {}", url);
    if (device.openUrl) device.openUrl(url);
    // True means the address was accepted, not that a page opened: `openUrl` may be unset, and
    // OpenInBrowser only logs its failure.
    return true;
}

void Device::Vibrate(int milliseconds) {
    Log::Debug("Vibration for {} ms", milliseconds);
    if (device.vibrate) device.vibrate(milliseconds);
}

}  // namespace morvane
