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
    const std::string name = LowerCase(code);
    if (std::ranges::count(names_, name) == 0) return {};
    const auto [flag, isNew] = loaded_.try_emplace(name);
    if (isNew) flag->second = Picture::Flag(name).Shrunk(kShrinkFactor);
    return flag->second;
}

}  // namespace morvane
