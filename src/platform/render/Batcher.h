#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/SpriteSheet.h"

namespace morvane {

using Rgba = std::array<std::uint8_t, 4>;

inline Rgba ToBytes(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0.0f ? std::min(channel, 1.0f) * 255.0f + 0.5f : 0.0f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

struct Vertex {
    Vec2 position;  // Canvas coordinates.
    Vec2 uv;
    Rgba color;  // Premultiplied, so an alpha of 0 adds light.
};

// Gathers a frame's polygons into as few draw calls as give the same picture: a polygon joins an earlier
// batch of its texture whenever it overlaps nothing that was drawn in between.
class Batcher {
public:
    struct Batch {
        const TexturePage* page = nullptr;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Box> pieces;
        Box bounds;
    };

    // Keeps its memory for the next frame.
    void Clear() { used_ = 0; }

    // A convex polygon of one colour and up to four corners, cut to `clip`.
    void Add(const TexturePage* page, std::span<const Vertex> polygon, const Box& clip);

    std::span<const Batch> Batches() const { return {batches_.data(), used_}; }

private:
    Batch& BatchFor(const TexturePage* page, const Box& bounds);

    std::vector<Batch> batches_;
    std::size_t used_ = 0;
};

}  // namespace morvane
