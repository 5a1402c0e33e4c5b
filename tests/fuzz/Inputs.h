#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

namespace morvane {

// Whatever the game must never do with an input, however wrong: a logged fault (but for a design table's),
// a balance below zero, or a screen that it can't leave.
class InputFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One kind of input that comes from outside the program, and the way in that the game reads it by.
struct InputKind {
    std::string_view name;
    void (*feed)(std::string_view bytes);  // throws InputFailure
};

// The fuzzers and the replay of what they found both go through these.
std::span<const InputKind> InputKinds();
const InputKind* FindInputKind(std::string_view name);

}  // namespace morvane
