/*
 * Gives a Tracked a slot whose generation tells handles whether their target still lives. Untrack
 * raises the generation and puts the slot on a free list, which the constructor uses first.
 */
#include "platform/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

namespace morvane {

Tracked::Slot* Tracked::freeSlots_ = nullptr;

Tracked::Tracked() {
    // Never deleted: handles in static storage may look at their slots until the process ends.
    static auto* const slots = new std::deque<Slot>();
    slot_ = freeSlots_ ? freeSlots_ : &slots->emplace_back();
    // A new slot has no next, so the list stays empty.
    freeSlots_ = slot_->nextFree;
}

Tracked::~Tracked() {
    Untrack();
}

void Tracked::Untrack() {
    // The destructor comes here again after an early call, when the slot is already given up.
    if (!slot_) return;
    ++slot_->generation;
    slot_->nextFree = freeSlots_;
    freeSlots_ = slot_;
    slot_ = nullptr;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(
        fmt::format("followed an empty handle ({})", name ? name.get() : pointerType.name()));
}

}  // namespace morvane
