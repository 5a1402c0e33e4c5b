#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The file's bytes, or nothing if it isn't a readable regular file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Replaces the file in one step, making its folder if need be; after a crash it is whole, old or new.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Why a write failed, from the system's error number, in words for the player: a full disk is named as one.
std::string DescribeWriteError(int systemError);

// Whether a relative path stays inside the folder that it is joined to.
bool StaysInside(const std::filesystem::path& relative);

}  // namespace morvane
