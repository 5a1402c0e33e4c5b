#pragma once

#include "platform/base/Color.h"

namespace morvane::skin {

inline constexpr Color kText = Color::Rgb(0xf0f6ff);
inline constexpr Color kMuted = Color::Rgb(0x9db4e8);  // Captions and small print.
inline constexpr Color kCyan = Color::Rgb(0x7ff3ff);   // Highlights.
inline constexpr Color kBlue = Color::Rgb(0x3d8bff);
inline constexpr Color kAmber = Color::Rgb(0xffab1f);  // The one main action of a screen.
inline constexpr Color kGold = Color::Rgb(0xffe066);   // Amounts and rewards.
inline constexpr Color kGreen = Color::Rgb(0x7dff8a);  // Gains.
inline constexpr Color kRed = Color::Rgb(0xff4d6a);    // Danger and badges.
inline constexpr Color kNavy = Color::Rgb(0x0b1230);
inline constexpr Color kDim = Color::Rgb(0x02040f, 0.8f);  // What lies over the screen behind a dialog.

}  // namespace morvane::skin
