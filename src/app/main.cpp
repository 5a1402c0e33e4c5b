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

int main(int argc, char** argv) {
    using namespace morvane;
    try {
        const std::optional<Options> options = Options::Parse(argc, argv);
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
        fmt::print(stderr, "morvane: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
