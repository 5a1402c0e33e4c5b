#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace morvane {

struct SpriteSheet;

// Pixels that come from outside the atlases: a download, a flag, a capture. Copies share them.
class Picture {
public:
    // No picture.
    Picture() = default;

    // From a PNG or JPEG. Anything else, or anything huge, gives no picture.
    static Picture Decode(std::string_view bytes);
    static Picture Load(const std::filesystem::path& file);
    // A country's flag by its two-letter code, in either case; no picture if there is none.
    static Picture Flag(std::string_view region);
    // The codes that have one, in lower case and in order.
    static std::vector<std::string> FlagRegions();

    // A copy that many times narrower and lower.
    Picture Shrunk(int factor) const;

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Picture&) const = default;

    Vec2 Size() const;
    // Counted from the top left, with premultiplied alpha.
    Color Pixel(int x, int y) const;
    // Empty for no picture.
    std::string EncodePng() const;
    const SpriteSheet* Sheet() const;

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

}  // namespace morvane
