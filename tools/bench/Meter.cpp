/*
 * Replaces the program's global operator new and delete to count allocations, and reads thread
 * time and heap size for the benchmarks. The count is kept per thread, so work done on other
 * threads doesn't show in it.
 */
#include "bench/Meter.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

// The array and nothrow forms come here too.
void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may return null for 0 bytes, which would pass for a failure.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

namespace morvane {

std::int64_t AllocationCount() {
    return allocationCount;
}

std::size_t HeapBytes() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

double Meter::Microseconds(double percentile) const {
    std::vector<double> sorted = seconds_;
    std::ranges::sort(sorted);
    // Needs at least one measurement. The index is cut down: of 1,000 samples, 0.99 picks index
    // 989.
    return 1e6 * sorted.at(static_cast<std::size_t>(percentile * static_cast<double>(sorted.size() - 1)));
}

double Meter::ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace morvane
