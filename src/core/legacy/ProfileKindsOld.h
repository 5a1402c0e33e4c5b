#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "core/Secured.h"
#include "core/TypeConverter.h"
#include "platform/base/Clock.h"
#include "platform/storage/PlainText.h"

namespace morvane {

// The earlier version's masked numbers, each with a mask of its own.
template <class Number>
using SecuredOld = Secured<Number, struct OldMasks>;
using SecuredIntOld = SecuredOld<int>;
using SecuredLongOld = SecuredOld<std::int64_t>;
using SecuredFloatOld = SecuredOld<float>;
using SecuredDoubleOld = SecuredOld<double>;
using TypeConverterOld = TypeConverter;

// A kind of entry says how its Value is Held in memory, how it is written and read as text (never by the
// locale), and which change is worth saving.
namespace profile_kinds {

template <class T>
struct Exact {
    using Value = T;
    using Held = T;
    static bool Differs(const T& a, const T& b) { return a != b; }
};

template <class T>
struct Number : Exact<T> {
    using Held = SecuredOld<T>;
    static std::string Format(T value) { return fmt::to_string(value); }
    static std::optional<T> Parse(std::string_view text) { return ParseNumber<T>(text); }
};

struct Bool : Exact<bool> {
    static std::string Format(bool value) { return value ? "True" : "False"; }
    static std::optional<bool> Parse(std::string_view text);
};

struct Text : Exact<std::string> {
    static std::string Format(const std::string& value) { return value; }
    static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

// "01/31/2027 18:05:00"
struct DateTime : Exact<CivilTime> {
    static std::string Format(const CivilTime& value);
    static std::optional<CivilTime> Parse(std::string_view text);
};

// Floats with commas between them.
template <std::size_t N>
struct Floats : Exact<std::array<float, N>> {
    using Value = std::array<float, N>;
    static std::string Format(const Value& value) { return fmt::format("{}", fmt::join(value, ",")); }
    static std::optional<Value> Parse(std::string_view text) {
        const std::vector<std::string_view> pieces = Split(text, ',');
        if (pieces.size() != N) return std::nullopt;
        Value value{};
        for (std::size_t i = 0; i < N; ++i) {
            const std::optional<float> component = ParseNumber<float>(pieces[i]);
            if (!component) return std::nullopt;
            value[i] = *component;
        }
        return value;
    }
};

template <std::size_t N>
struct Vector : Floats<N> {
    static constexpr float kLeastSquaredMove = 9.9999994e-11f;
    static bool Differs(const std::array<float, N>& a, const std::array<float, N>& b) {
        float squared = 0;
        for (std::size_t i = 0; i < N; ++i) squared += (a[i] - b[i]) * (a[i] - b[i]);
        return squared >= kLeastSquaredMove;
    }
};

struct Quaternion : Floats<4> {
    static constexpr float kSameAbove = 0.99999899f;
    static bool Differs(const Value& a, const Value& b) {
        return std::inner_product(a.begin(), a.end(), b.begin(), 0.0f) <= kSameAbove;
    }
};

}  // namespace profile_kinds
}  // namespace morvane
