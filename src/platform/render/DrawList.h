#pragma once

#include <span>
#include <vector>

#include "platform/render/Visual.h"

namespace morvane {

// The live visuals of the whole tree, from back to front. Drawing and the pointer both go by it, so what
// is on top is what gets pressed. Nothing is kept between frames: a run that never draws pays nothing.
class DrawList {
public:
    struct Entry {
        Visual* visual;
        DrawState state;  // With the visual's own depth.
        Affine world;
        std::size_t sequence;  // Its place in the tree.
    };

    // Valid until the tree changes or this is called again.
    std::span<const Entry> Gather();

private:
    void Visit(const SceneObject& object, const DrawState& inherited, const Affine& parentWorld);

    std::vector<Entry> entries_;
};

}  // namespace morvane
