#pragma once

#include "platform/base/Signal.h"
#include "platform/widgets/Control.h"

namespace morvane {

// Shows its content through its own Rect, and moves it by drags (also those that start on a button
// within), by inertia and by the wheel. For a list, anchor the content at the top and pivot it there:
// its y is then 0 at the top of the list, and grows as the list scrolls down.
class ScrollView : public Control {
public:
    Ref<SceneObject> content;  // A child with a Rect. Code may move or resize it at any time.
    bool horizontal = false;
    bool vertical = true;

    bool inertia = true;
    // Pulls the content back when it leaves a gap at an edge. Switch it off to place it freely.
    bool bounded = true;
    float wheelStep = 70.0f;  // Pixels to a notch.
    Vec2 velocity{0.0f};      // Pixels a real second.

    Signal<> dragBegan;
    Signal<> dragged;  // After each move.
    Signal<> dragEnded;
    Signal<float> wheeled;  // Notches; positive is up, or towards the left.

    bool IsDragging() const { return dragging_; }
    void StopMovement() { velocity = Vec2(0.0f); }

    // How far it is scrolled: x is 0 at the left and 1 at the right, y is 0 at the bottom and 1 at
    // the top. An axis on which the content fits reads as left, or top.
    Vec2 Scroll() const;
    void SetScroll(Vec2 scroll);
    // Scrolls so that something within the content is as near the middle of the view as can be.
    void Reveal(const SceneObject& item);

protected:
    void OnAnimate() override;
    void OnDisable() override;
    void Affect(DrawState& state) const override;

private:
    friend class Pointer;

    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag();
    void Wheel(float notches);

    // The content's positions that leave no gap.
    Box Range() const;
    Vec2 Bound(Vec2 position) const;
    // Changes only the axes that scroll.
    void MoveContent(Vec2 position);

    bool dragging_ = false;
    Vec2 grip_{0.0f};  // From the pointer to the content.
};

}  // namespace morvane
