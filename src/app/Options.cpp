/*
 * Turns the command line into Options and finds a folder for the save when none was given. CLI11
 * fills the fields while it parses; DefaultDataFolder runs only afterwards, and only if the folder
 * is still empty, so a run with --data-dir needs no home folder.
 */
#include "app/Options.h"

#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>

namespace morvane {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask: "data" falls through to HOME,
    // while "/data" gives "/data/morvane".
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "morvane";
    const char* home = std::getenv("HOME");
    if (!home || *home == '\0')
        throw std::runtime_error("there is no home folder for the save; give --data-dir");
    return fs::path(home) / ".local" / "share" / "morvane";
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Morvane, a vertical shooter.", "morvane");
    app.add_option("--data-dir", options.dataFolder, "Where the save lives (default: $XDG_DATA_HOME/morvane)")
        ->option_text("DIR");
    app.add_option("--config", options.serviceConfig,
                   "The service settings (default: services.json in the data folder)")
        ->option_text("FILE");
    app.add_flag("--verbose", options.verbose, "Show debug lines");
    app.set_version_flag("--version", "morvane " MORVANE_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        // CLI11 throws its help and version answers as Success, and exit prints them. Its other
        // parse errors pass on to the caller.
        app.exit(answer);
        return std::nullopt;
    }
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    return options;
}

}  // namespace morvane
