#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvane {

// The members of a per-frame pass, in the order they joined. Joining and leaving take constant time
// and are safe during a pass; who joins during one is first met in the next.
template <class T>
class Roster {
public:
    // A member's place, which the member keeps. It must leave before it is destroyed.
    class Seat {
    public:
        bool Taken() const { return index_ != kNone; }

    private:
        friend class Roster;
        std::uint32_t index_ = kNone;
    };

    void Join(T& member, Seat& seat) {
        if (seat.Taken()) return;
        seat.index_ = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({&member, &seat});
    }

    void Leave(Seat& seat) {
        if (!seat.Taken()) return;
        entries_[seat.index_].member = nullptr;
        seat.index_ = kNone;
        // A roster that nobody goes through must not grow for ever.
        ++gaps_;
        if (gaps_ > kMostGaps + Size() && passes_ == 0) CloseGaps();
    }

    std::size_t Size() const { return entries_.size() - gaps_; }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (gaps_ > 0 && passes_ == 0) CloseGaps();
        const Pass pass(passes_);
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            // Members lie all over the heap, and thousands of them don't fit the cache.
            if (i + kLookAhead < count) Prefetch(entries_[i + kLookAhead].member);
            if (T* member = entries_[i].member) visit(*member);
        }
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr std::size_t kMostGaps = 64;
    static constexpr std::size_t kLookAhead = 8;
    static constexpr std::size_t kCacheLine = 64;

    struct Entry {
        T* member;
        Seat* seat;
    };
    struct Pass {
        explicit Pass(int& counter) : depth(++counter) {}
        ~Pass() { --depth; }
        int& depth;
    };

    static void Prefetch(const void* member) {
        if (!member) return;
        __builtin_prefetch(member);
        __builtin_prefetch(static_cast<const char*>(member) + kCacheLine);
    }

    void CloseGaps() {
        std::uint32_t kept = 0;
        for (const Entry entry : entries_) {
            if (!entry.member) continue;
            entry.seat->index_ = kept;
            entries_[kept++] = entry;
        }
        entries_.resize(kept);
        gaps_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t gaps_ = 0;
    int passes_ = 0;
};

}  // namespace morvane
