#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvane {

// How many times this thread has called operator new.
std::int64_t AllocationCount();
// What the heap holds for the program now.
std::size_t HeapBytes();

// The processor time and the allocations of each stretch of work that it is given.
class Meter {
public:
    template <class Work>
    void Measure(Work&& work) {
        const std::int64_t allocationsBefore = AllocationCount();
        const double began = ThreadSeconds();
        work();
        const double seconds = ThreadSeconds() - began;
        allocations_ += AllocationCount() - allocationsBefore;
        seconds_.push_back(seconds);
    }

    // 0.5 is the median and 1 the slowest.
    double Microseconds(double percentile) const;
    std::int64_t Allocations() const { return allocations_; }

private:
    static double ThreadSeconds();

    std::vector<double> seconds_;
    std::int64_t allocations_ = 0;
};

}  // namespace morvane
