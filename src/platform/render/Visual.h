#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/render/Box.h"
#include "platform/scene/Component.h"

namespace morvane {

class Painter;

// From back to front. Within a layer the world comes first, then the canvases, each by rising `order`.
enum class SortingLayer : std::uint8_t { Background, Default, Tutorial, Popup, Overlay };

struct Depth {
    SortingLayer layer = SortingLayer::Default;
    bool onCanvas = false;
    int order = 0;

    auto operator<=>(const Depth&) const = default;
};

// What an object inherits from those above it when it is drawn or pointed at.
struct DrawState {
    Depth depth;
    Affine view;  // From the object's world (or its canvas) to the screen.
    Box clip = Box::Screen();
    Color tint;
    bool interactable = true;
    bool blocksPointer = true;

    float PixelsPerUnit() const { return depth.onCanvas ? 1.0f : kPixelsPerUnit; }
};

// Any component with a say in what the screen shows. Most derive from Drawable or Control.
class Visual : public Component {
public:
    // Changes how this object and everything below it is drawn.
    virtual void Affect(DrawState&) const {}
    // Where this goes in the drawing order, given what it inherits.
    virtual Depth DepthIn(const DrawState& state) const { return state.depth; }
    virtual void Paint(Painter&) const {}
    // Whether a press at this point, in the object's own pixels, stops here.
    virtual bool Catches(Vec2) const { return false; }
};

}  // namespace morvane
