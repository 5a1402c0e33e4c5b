#pragma once

#include <array>
#include <string>

#include "platform/base/PerRun.h"

namespace morvane {

// The social features' constants and timer state.
// TODO(online): only what the menus read is here.
struct ParaSocial {
    // Crystals to skip a craft upgrade's wait, by the craft's level.
    static constexpr std::array<int, 8> COST_CRYSTAL_SKIP{0, 0, 3, 5, 5, 8, 8, 10};
    static inline std::string& name_player = PerRun<std::string>("Zentorak");
};

}  // namespace morvane
