/*
 * Reads the service settings from JSON into a ServiceConfig. Parse looks up each key in kKeys,
 * which gives the field to fill and the form that ReadEntry holds the value to. Load puts the
 * file's name in front of a parsing error, and OfDataFolder calls it only for a file that exists,
 * so a missing file means defaults while a malformed one throws.
 */
#include "platform/outside/ServiceConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonValue.h"
#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

// Text is taken as it is, and both address forms must be http or https. BaseAddress also loses its
// trailing slashes, so one that ends in "/api//" is kept up to "/api".
enum class Form { Text, Address, BaseAddress };

struct Key {
    std::string_view name;
    std::string ServiceConfig::*field;
    Form form;
};

// A new setting needs a row here and a larger array size. Its name must be in lower case, because
// Parse lowers a key before looking it up.
constexpr std::array<Key, 8> kKeys{{
    {"time_url", &ServiceConfig::timeUrl, Form::BaseAddress},
    {"leaderboard_url", &ServiceConfig::leaderboardUrl, Form::BaseAddress},
    {"leaderboard_id", &ServiceConfig::leaderboardId, Form::Text},
    {"cloud_url", &ServiceConfig::cloudUrl, Form::BaseAddress},
    {"player_id", &ServiceConfig::playerId, Form::Text},
    {"ads_config_url", &ServiceConfig::adsConfigUrl, Form::BaseAddress},
    {"picture_url", &ServiceConfig::pictureUrl, Form::BaseAddress},
    {"store_url", &ServiceConfig::storeUrl, Form::Address},
}};

std::string ReadEntry(const Key& key, const JsonValue& value) {
    // Null counts as an empty entry, and so chooses the default.
    if (value.IsNull()) return "";
    if (!value.Is(JsonValue::Kind::Text)) throw JsonError(fmt::format("\"{}\" must be text", key.name));
    std::string text = value.AsText();
    // Empty text passes for an address too, as it stands for the default.
    if (key.form != Form::Text && !text.empty() && !Http::IsWebAddress(text)) {
        throw JsonError(fmt::format("\"{}\" must be an http or https address", key.name));
    }
    while (key.form == Form::BaseAddress && text.ends_with('/')) text.pop_back();
    return text;
}

}  // namespace

ServiceConfig ServiceConfig::Parse(std::string_view json) {
    const JsonValue root = JsonValue::Parse(json);
    root.Require(JsonValue::Kind::Object);
    ServiceConfig config;
    for (std::size_t i = 0; i < root.Keys().size(); ++i) {
        // Keys match in any case. If "time_url" and "TIME_URL" are both there, the one that comes
        // later in Keys() wins.
        const std::string name = LowerCase(root.Keys()[i]);
        if (const auto* key = std::ranges::find(kKeys, name, &Key::name); key != kKeys.end()) {
            config.*key->field = ReadEntry(*key, root.Items()[i]);
        } else {
            // An unknown key is only reported, and the other settings still count.
            Log::Warning("The service settings have an unknown key, \"{}\"", name);
        }
    }
    return config;
}

ServiceConfig ServiceConfig::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    try {
        return Parse(*text);
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

ServiceConfig ServiceConfig::OfDataFolder(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "services.json";
    std::error_code error;
    // With an error code, exists gives false instead of throwing, so a path that can't be examined
    // also yields the defaults.
    return std::filesystem::exists(file, error) ? Load(file) : ServiceConfig{};
}

}  // namespace morvane
