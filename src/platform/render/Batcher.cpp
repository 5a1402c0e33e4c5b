#include "platform/render/Batcher.h"

#include <algorithm>

namespace morvane {
namespace {

// Each of a box's four sides adds at most one corner; the rest is room for rounding errors.
using Corners = std::array<Vertex, 24>;

// Keeps the part of a polygon on one side of an upright or level line: above `limit` when `side` is 1.
std::span<const Vertex> Cut(std::span<const Vertex> polygon, int axis, float limit, float side,
                            Corners& out) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0.0f) out[count++] = from;
        if (fromDepth * toDepth < 0.0f) {
            const float share = fromDepth / (fromDepth - toDepth);
            out[count++] = {Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share), from.color};
        }
    }
    return {out.data(), count};
}

bool Covers(const Batcher::Batch& batch, const Box& box) {
    return batch.bounds.Overlaps(box) &&
           std::ranges::any_of(batch.pieces, [&](const Box& piece) { return piece.Overlaps(box); });
}

}  // namespace

void Batcher::Add(const TexturePage* page, std::span<const Vertex> polygon, const Box& clip) {
    Box whole{polygon[0].position, polygon[0].position};
    for (const Vertex& vertex : polygon) whole = whole.Union({vertex.position, vertex.position});
    const Box bounds = whole.Intersection(clip);
    if (bounds.Empty()) return;

    // Clipping here rather than on the device keeps a scroll view from splitting batches.
    Corners first;
    Corners second;
    if (bounds != whole) {
        for (int axis = 0; axis < 2; ++axis) {
            polygon =
                Cut(Cut(polygon, axis, clip.min[axis], 1.0f, first), axis, clip.max[axis], -1.0f, second);
        }
        if (polygon.size() < 3) return;
    }

    Batch& batch = BatchFor(page, bounds);
    const int base = static_cast<int>(batch.vertices.size());
    for (int corner = 2; corner < std::ssize(polygon); ++corner) {
        batch.indices.insert(batch.indices.end(), {base, base + corner - 1, base + corner});
    }
    for (Vertex vertex : polygon) {
        // The device rejects a whole batch for one coordinate that rounding took off the texture.
        vertex.uv = glm::clamp(vertex.uv, 0.0f, 1.0f);
        batch.vertices.push_back(vertex);
    }
    batch.pieces.push_back(bounds);
    batch.bounds = batch.bounds.Union(bounds);
}

Batcher::Batch& Batcher::BatchFor(const TexturePage* page, const Box& bounds) {
    std::size_t after = used_;
    while (after > 0 && batches_[after - 1].page != page) --after;
    const auto inTheWay = [&](const Batch& later) { return Covers(later, bounds); };
    if (after > 0 && std::ranges::none_of(Batches().subspan(after), inTheWay)) return batches_[after - 1];

    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.page = page;
    batch.vertices.clear();
    batch.indices.clear();
    batch.pieces.clear();
    batch.bounds = bounds;
    return batch;
}

}  // namespace morvane
