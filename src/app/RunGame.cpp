/*
 * Runs the game to its exit status, and turns a std::exception that stops it into one reported
 * line. Parsing, engine, launch and window loop share one try block, so a failure in any of them
 * goes to standard error first and then, if WantsFailureWindow agrees, to the window.
 */
#include "app/RunGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include <fmt/format.h>

#include "app/Options.h"
#include "platform/Engine.h"
#include "platform/WindowLoop.h"
#include "platform/base/Log.h"
#include "scenes/Launch.h"

namespace morvane {

int RunGame(int argc, const char* const* argv, const FailureWindow& window) {
    try {
        const std::optional<Options> options = Options::Parse(argc, argv);
        // Help or version has been answered by now, so the run ends well before an engine is
        // built.
        if (!options) return EXIT_SUCCESS;
        if (options->verbose) Log::Show(Log::Level::Debug);

        Engine engine({.assetFolder = Engine::DefaultAssetFolder(),
                       .dataFolder = options->dataFolder,
                       .serviceConfig = options->serviceConfig,
                       .seed = std::random_device()(),
                       .device = DeviceDescription::OfThisMachine()});
        scenes::Launch();
        RunInWindow(engine, "Morvane");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const std::string line = fmt::format("morvane: {}", error.what());
        fmt::print(stderr, "{}\n", line);
        // Flushed before the window is called, so the line is out however long that call takes.
        std::fflush(stderr);
        const Terminals terminals{.input = isatty(STDIN_FILENO) != 0,
                                  .output = isatty(STDOUT_FILENO) != 0,
                                  .errors = isatty(STDERR_FILENO) != 0};
        if (WantsFailureWindow(terminals, std::getenv(kNoFailureWindow))) window(line);
        return EXIT_FAILURE;
    }
}

bool WantsFailureWindow(Terminals terminals, const char* noWindowSetting) {
    // A variable that is set but empty does not refuse the window; "0" does, like any other text.
    const bool refused = noWindowSetting != nullptr && *noWindowSetting != '\0';
    const bool typed = terminals.input || terminals.output || terminals.errors;
    return !typed && !refused;
}

}  // namespace morvane
