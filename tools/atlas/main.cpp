// Packs one folder of SVG sprites into texture pages and an index. cmake/Art.cmake runs it for each folder.

#include <iostream>

#include "Atlas.h"
#include "Rasteriser.h"

namespace {

namespace fs = std::filesystem;

// librsvg reads nothing outside a picture's own folder, so the pictures are drawn from a copy of their
// folder that has the neighbouring `_shared` inside it.
void Stage(const fs::path& folder, const fs::path& stage) {
    fs::remove_all(stage);
    fs::create_directories(stage);
    fs::copy(folder, stage, fs::copy_options::recursive | fs::copy_options::skip_symlinks);
    if (const fs::path shared = folder.parent_path() / "_shared"; fs::exists(shared)) {
        fs::copy(shared, stage / "_shared", fs::copy_options::recursive);
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace morvane::atlas;
    const std::vector<fs::path> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3) {
        std::cerr << "usage: atlas_packer ART_FOLDER OUTPUT_FOLDER WORK_FOLDER SPRITE.svg...\n";
        return 2;
    }
    try {
        const fs::path name = arguments[0].filename();
        const fs::path& output = arguments[1];
        const fs::path& work = arguments[2];
        Stage(arguments[0], work / name);
        std::vector<SpriteSource> sources;
        for (std::size_t i = 3; i < arguments.size(); ++i) sources.emplace_back(work / name / arguments[i]);
        fs::create_directories(output);
        Atlas(name, sources).Write(Rasteriser(work / "_rasters").Draw(sources), output);
    } catch (const std::exception& error) {
        std::cerr << "atlas_packer: " << error.what() << '\n';
        return 1;
    }
}
