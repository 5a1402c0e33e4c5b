#pragma once

#include <string_view>

namespace morvane {

// The craft that have rules of their own, by number (from 1).
inline constexpr int kBeamCraft = 9;
inline constexpr int kPhoenixCraft = 11;
inline constexpr int kDarkBusterCraft = 12;

// By rank, lowest first.
inline constexpr std::string_view kRankLetters = "DCBAS";

}  // namespace morvane
