#pragma once

#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace morvane {

struct SpriteSheet;

// Names a picture in an atlas: "ui/close" is assets/art/ui/close.svg. Making one costs a look-up;
// after that it is as cheap as a pointer. Naming a sprite that doesn't exist is a fault.
class Sprite {
public:
    // No picture.
    constexpr Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    static bool Exists(std::string_view name);

    explicit operator bool() const { return sheet_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const;
    // Of one frame, in logical pixels. No texture is loaded to answer.
    Vec2 Size() const;
    int Frames() const;

    // Where its pixels are; null for no picture or a missing one.
    const SpriteSheet* Sheet() const;

private:
    const SpriteSheet* sheet_ = nullptr;
};

}  // namespace morvane
