#pragma once

#include "platform/render/Visual.h"

namespace morvane {

// Something that draws at its object, in logical pixels. It works in the world, where 100 pixels are
// one unit, and under a Canvas, where a pixel is a unit.
class Drawable : public Visual {
public:
    Color color;  // Multiplies all that is drawn.
    bool additive = false;

    // In the world, higher draws later, and equals draw in the order of the object tree. Under a canvas
    // only the tree counts: parents before children, earlier siblings before later ones.
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    void SetAlpha(float alpha) { color.a = alpha; }

protected:
    virtual void Draw(Painter& painter) const = 0;

private:
    Depth DepthIn(const DrawState& state) const final;
    void Paint(Painter& painter) const final;
};

}  // namespace morvane
