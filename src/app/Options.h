#pragma once

#include <filesystem>
#include <optional>

namespace morvane {

// The command line.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path serviceConfig;
    bool verbose = false;

    // Empty when it has answered --help or --version. Throws, with one line, for what it can't accept.
    static std::optional<Options> Parse(int argc, const char* const* argv);
};

}  // namespace morvane
