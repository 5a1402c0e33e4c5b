#pragma once

#include <filesystem>
#include <string_view>

#include "platform/render/SpriteSheet.h"

namespace morvane {

// The indexes that the atlas packer wrote. They are read once and hold for the life of the process.
class Atlases {
public:
    // Adds the sprites of every index in a folder, unless that folder was read before.
    static void Load(const std::filesystem::path& folder);
    static bool Loaded();

    // The one sheet of that name. It has no frames unless an index lists it.
    static const SpriteSheet& Named(std::string_view name);
    static std::vector<const TexturePage*> PagesOf(std::string_view atlas);
    // Logs a fault, once a run.
    static void ReportMissing(const SpriteSheet& sheet);
};

}  // namespace morvane
