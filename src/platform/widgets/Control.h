#pragma once

#include "platform/render/Visual.h"

namespace morvane {

// A widget that answers the pointer. It is hit within its object's Rect, and also through any image
// below it in the tree that has no nearer control.
class Control : public Visual {
public:
    // A control that is not interactable looks dim, and still stops presses.
    bool interactable = true;

    // While the pointer holds it down.
    bool IsPressed() const;

protected:
    friend class Pointer;

    // Points are canvas coordinates.
    virtual void OnPress(Vec2) {}
    virtual void OnHold(Vec2) {}
    // A press and a release, both on this control.
    virtual void OnClick() {}
    // Whether a drag that starts here is its own, rather than a scroll view's around it.
    virtual bool KeepsDrag() const { return false; }

    void Affect(DrawState& state) const override;
    bool Catches(Vec2 point) const override;

    // From canvas coordinates to the object's own.
    Vec2 ToLocal(Vec2 point) const;
};

}  // namespace morvane
