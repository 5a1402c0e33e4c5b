#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// Whole files in the player's data folder. A name that would leave the folder is refused.
class DataFolder {
public:
    DataFolder() = delete;

    static void SetRoot(const std::filesystem::path& folder);
    static const std::filesystem::path& Root();

    static bool Exists(std::string_view name);
    static std::optional<std::string> Read(std::string_view name);
    // False if the file couldn't be written; its earlier content then stands.
    static bool Write(std::string_view name, std::string_view bytes);
};

}  // namespace morvane
