#include "core/Secured.h"

#include <random>

namespace morvane {

// Not drawn from Random: masks are made on first use, which must not shift a seeded run.
std::int32_t DrawSecuredMask() {
    constexpr std::int32_t kBound = 1'000'000'000;
    std::random_device source;
    return std::uniform_int_distribution<std::int32_t>(-kBound, kBound - 1)(source);
}

}  // namespace morvane
