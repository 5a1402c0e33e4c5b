#pragma once

#include <bit>
#include <cstdint>

namespace morvane {

// Exact bit copies between floating-point numbers and the integers of the same size.
struct TypeConverter {
    static constexpr std::int32_t FloatToInt(float value) { return std::bit_cast<std::int32_t>(value); }
    static constexpr float IntToFloat(std::int32_t bits) { return std::bit_cast<float>(bits); }
    static constexpr std::int64_t DoubleToLong(double value) { return std::bit_cast<std::int64_t>(value); }
    static constexpr double LongToDouble(std::int64_t bits) { return std::bit_cast<double>(bits); }
};

}  // namespace morvane
