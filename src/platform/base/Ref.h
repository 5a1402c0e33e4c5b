#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace morvane {

// Base of everything that a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

protected:
    // Empties every Ref to this, ahead of its deletion.
    void Untrack();

private:
    friend class Lifetime;

    // Slots are recycled but never freed, so a handle can always look at its slot's generation.
    struct Slot {
        std::uint64_t generation = 1;
        Slot* nextFree = nullptr;
    };
    static Slot* freeSlots_;

    Slot* slot_;
};

// Tells whether a Tracked is still there.
class Lifetime {
public:
    constexpr Lifetime() = default;
    explicit Lifetime(const Tracked* target)
        : slot_(target ? target->slot_ : nullptr), generation_(slot_ ? slot_->generation : 0) {}

    bool Alive() const { return slot_ && slot_->generation == generation_; }

private:
    const Tracked::Slot* slot_ = nullptr;
    std::uint64_t generation_ = 0;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A checked handle: it reads as empty once its target is gone, and following an empty one throws.
// T may be incomplete wherever the handle is only held.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifetime_(target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return lifetime_.Alive() ? target_ : nullptr; }
    explicit operator bool() const { return lifetime_.Alive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime_.Alive()) ThrowEmptyRef(typeid(T*));
        return target_;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace morvane
