#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The text resources shipped with the game. A path without an extension names a JSON file:
// "Json/DailyBonus" is Json/DailyBonus.json under the root.
class Resources {
public:
    Resources() = delete;

    static void SetRoot(const std::filesystem::path& folder);
    static const std::filesystem::path& Root();

    static bool Exists(std::string_view path);
    // Throws std::runtime_error, naming the path, if there is no such resource.
    static std::string Text(std::string_view path);

    // While it lives, the path reads as the given text (or as missing, given std::nullopt).
    class Override {
    public:
        Override(std::string path, std::optional<std::string> text);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

        const std::string path;
        const std::optional<std::string> text;
    };
};

}  // namespace morvane
