#include "online/leaderboard/Flags.h"

#include <algorithm>

#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

// At their full size the flags of the picker would take more memory than the rest of the game.
constexpr int kShrinkFactor = 4;

}  // namespace

std::vector<std::string> Flags::AllNames() {
    std::vector<std::string> names = Picture::FlagRegions();
    names.emplace_back(kDeviceRegion);
    return names;
}

Picture Flags::Of(std::string_view code) {
    std::string name = LowerCase(code);
    if (std::ranges::count(names_, name) == 0) {
        // The last region's flag stands for one that is not known.
        if (names_.size() < 2) return {};
        name = names_[names_.size() - 2];
    }
    const auto [flag, isNew] = loaded_.try_emplace(name);
    if (isNew) flag->second = Picture::Flag(name).Shrunk(kShrinkFactor);
    return flag->second;
}

}  // namespace morvane
