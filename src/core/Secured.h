#pragma once

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/Saturating.h"

namespace morvane {

// A mask from -1,000,000,000 up to but not including 1,000,000,000, different in every run.
std::int32_t DrawSecuredMask();

// A number kept XOR-masked in memory, where a memory scanner won't find it. It reads, assigns, adds and
// formats like the plain number. Each instantiation has its own mask; Family tells apart two of one type.
template <class Number, class Family = void>
class Secured {
public:
    Secured(Number value = 0) : internalValue(std::bit_cast<Bits>(value) ^ XOR_KEY()) {}

    Number Value() const { return std::bit_cast<Number>(internalValue ^ XOR_KEY()); }
    operator Number() const { return Value(); }
    std::string ToString() const { return fmt::to_string(Value()); }

    Secured& operator+=(Number amount) { return *this = Narrow(Wide{Value()} + amount); }
    Secured& operator-=(Number amount) { return *this = Narrow(Wide{Value()} - amount); }
    Secured& operator*=(Number factor) { return *this = Narrow(Wide{Value()} * factor); }
    Secured& operator++() { return *this += 1; }
    Secured& operator--() { return *this -= 1; }
    void operator++(int) { ++*this; }
    void operator--(int) { --*this; }

private:
    using Bits = std::conditional_t<sizeof(Number) == sizeof(std::int32_t), std::int32_t, std::int64_t>;
    using Wide = std::conditional_t<std::is_same_v<Number, int>, std::int64_t, Number>;

    static Bits XOR_KEY() {
        static const Bits mask = DrawSecuredMask();
        return mask;
    }

    // Scores and stocks end up in the save, so an int saturates.
    static Number Narrow(Wide value) {
        if constexpr (std::is_same_v<Number, int>)
            return Saturate(value);
        else
            return value;
    }

    Bits internalValue;
};

using SecuredInt = Secured<int>;
using SecuredFloat = Secured<float>;

}  // namespace morvane

template <class Number, class Family>
struct fmt::formatter<morvane::Secured<Number, Family>> : fmt::formatter<Number> {};
