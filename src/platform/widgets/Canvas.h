#pragma once

#include "platform/render/Visual.h"

namespace morvane {

// Makes its object and all below it interface: a unit is a logical pixel, the origin is the screen's
// centre, y is up, and the camera plays no part.
//
// A canvas inside another lifts its part of the tree to its own layer and order, for drawing and for
// the pointer alike; that is how one button rises above a dark panel. While it has the default layer
// and order it stays where it is in the tree.
class Canvas final : public Visual {
public:
    explicit Canvas(SortingLayer sortingLayer = SortingLayer::Default, int sortingOrder = 0)
        : layer(sortingLayer), order(sortingOrder) {}

    SortingLayer layer;
    int order;

private:
    void Affect(DrawState& state) const override {
        const Depth own{layer, true, order};
        if (!state.depth.onCanvas) state.view = {};
        if (!state.depth.onCanvas || own != Depth{.onCanvas = true}) state.depth = own;
    }
};

}  // namespace morvane
