#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The player's key-value store. Reads come from memory; the open SaveFile writes each frame's changes
// as one transaction. With no SaveFile open, the values last only as long as the process.
class Settings {
public:
    Settings() = delete;

    // A missing key, or one that holds text, reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    // A key that holds a number reads as its decimal text.
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Asks that this frame's transaction be flushed to the disk itself. It never splits a frame's writes.
    static void Save();
};

}  // namespace morvane
