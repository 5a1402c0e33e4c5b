#pragma once

#include <optional>
#include <string_view>

namespace morvane {

// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

// How far a motion has come at a share of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float share);

// From its name in an asset: "linear", "inOutSine".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace morvane
