/*
 * Reads and replaces whole files and checks relative paths. A write goes to a draft beside the
 * target, is pushed to the disk, and is then renamed over the target.
 */
#include "platform/storage/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace morvane {

namespace fs = std::filesystem;

namespace {

bool WriteAndSync(const fs::path& file, std::string_view bytes) {
    const auto close = [](std::FILE* stream) { std::fclose(stream); };
    const std::unique_ptr<std::FILE, decltype(close)> stream(std::fopen(file.c_str(), "wbe"));
    if (!stream) return false;
    // Written as a single item, so 1 means that all bytes were taken. An empty item would return
    // 0, hence the check before it.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) != 1) return false;
    // The order matters: fflush hands the stream's buffer to the system, and fsync can only push
    // out what the system has.
    return std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank after its size was taken reads short and gives nothing.
    if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // In the same folder, so that the rename stays within one file system.
    const fs::path draft = fs::path(file) += ".tmp";
    if (WriteAndSync(draft, bytes)) {
        fs::rename(draft, file, error);
        if (!error) return true;
    }
    fs::remove(draft, error);
    return false;
}

std::string DescribeWriteError(int systemError) {
    return systemError == ENOSPC ? "the disk is full" : std::strerror(systemError);
}

bool StaysInside(const fs::path& relative) {
    // Compares whole steps: "a..b" passes, while "a/../b" is refused although it would end up
    // inside.
    return !relative.empty() && relative.is_relative() &&
           std::none_of(relative.begin(), relative.end(), [](const fs::path& step) { return step == ".."; });
}

}  // namespace morvane
