/*
 * Moves a content object within a view by changing its local position, which Range limits to the
 * places that leave no gap. A drag sets the position and feeds the velocity; once it ends,
 * OnAnimate carries the content on, slows it and draws it back inside. The wheel, SetScroll and
 * Reveal stop that movement first, so that no leftover speed carries the content away from its new
 * place.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/widgets/Mask.h"
#include "platform/widgets/Pointer.h"

namespace morvane {
namespace {

// All are shares, of what happens in one frame.
constexpr float kSpeedKept = 0.96f;
constexpr float kSpeedKeptPastEdge = 0.6f;
constexpr float kPullBack = 0.2f;
constexpr float kNewSpeedWeight = 0.4f;
constexpr float kDragPastEdge = 0.35f;

constexpr float kRestSpeed = 4.0f;     // Pixels a second.
constexpr float kRestDistance = 0.3f;  // Pixels.

}  // namespace

Vec2 ScrollView::Scroll() const {
    const Box range = Range();
    // Measured from range.max, since x is largest at the left and y is largest at the bottom. With
    // y from 0 to 300, a position of 75 gives 0.75.
    const Vec2 left = range.max - Bound(content->LocalPosition());
    return {range.Size().x > 0.0f ? left.x / range.Size().x : 0.0f,
            range.Size().y > 0.0f ? left.y / range.Size().y : 1.0f};
}

void ScrollView::SetScroll(Vec2 scroll) {
    StopMovement();
    MoveContent(Bound(Range().At(1.0f - scroll)));
}

void ScrollView::Reveal(const SceneObject& item) {
    StopMovement();
    // How far the item lies from the view's middle; the content moves the opposite way by as much.
    const Vec2 offCentre = ToLocal(Pointer::CentreOf(item)) - Object().Get<Rect>().Bounds().Centre();
    MoveContent(Bound(content->LocalPosition() - offCentre));
}

void ScrollView::OnAnimate() {
    if (!content || dragging_) return;
    Vec2 position = content->LocalPosition() + velocity * Time::UnscaledDelta();
    velocity *= kSpeedKept;
    const Vec2 inside = bounded ? Bound(position) : position;
    for (int axis = 0; axis < 2; ++axis) {
        // Zero inside the range or when unbounded, which leaves only the ordinary slowing. At 10
        // pixels past an edge, this frame pulls back 2 pixels and cuts the speed a second time.
        const float gap = inside[axis] - position[axis];
        if (gap != 0.0f) velocity[axis] *= kSpeedKeptPastEdge;
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0.0f;
        position[axis] = std::abs(gap) < kRestDistance ? inside[axis] : position[axis] + gap * kPullBack;
    }
    MoveContent(position);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::Affect(DrawState& state) const {
    // No dim look: a list that is locked in place still reads as usual, and its buttons work.
    Mask::Clip(Object(), state);
}

void ScrollView::BeginDrag(Vec2 point) {
    dragging_ = true;
    // Keeps the grabbed spot under the pointer, so the content doesn't jump when the drag starts.
    grip_ = content->LocalPosition() - ToLocal(point);
    dragBegan.Emit();
}

void ScrollView::Drag(Vec2 point) {
    const Vec2 before = content->LocalPosition();
    const Vec2 wanted = ToLocal(point) + grip_;
    // Past an edge the content follows at a share of the pull: 100 pixels too far shows as 35.
    MoveContent(bounded ? Lerp(Bound(wanted), wanted, kDragPastEdge) : wanted);
    const Vec2 step = content->LocalPosition() - before;
    // A still pointer blends in zero, so holding before letting go takes the speed away.
    if (inertia) velocity = Lerp(velocity, step / Time::UnscaledDelta(), kNewSpeedWeight);
    if (step != Vec2(0.0f)) dragged.Emit();
}

void ScrollView::EndDrag() {
    dragging_ = false;
    dragEnded.Emit();
}

void ScrollView::Wheel(float notches) {
    StopMovement();
    const Vec2 wanted =
        content->LocalPosition() + (vertical ? Vec2(0.0f, -1.0f) : Vec2(1.0f, 0.0f)) * notches * wheelStep;
    MoveContent(bounded ? Bound(wanted) : wanted);
    wheeled.Emit(notches);
}

Box ScrollView::Range() const {
    const Box view = Object().Get<Rect>().Bounds();
    // Where the content would lie at local position zero, so that the differences below are
    // themselves local positions.
    const Box whole = content->Get<Rect>().Bounds().Transformed(
        Affine::Of(content->AnchorOffset(), 0.0f, content->Scale()));
    const Vec2 topLeft(view.min.x - whole.min.x, view.max.y - whole.max.y);
    // Content smaller than the view has nothing to spare, and the range shrinks to the one
    // top-left position.
    const Vec2 spare = glm::max(whole.Size() - view.Size(), Vec2(0.0f));
    return {topLeft - Vec2(spare.x, 0.0f), topLeft + Vec2(0.0f, spare.y)};
}

Vec2 ScrollView::Bound(Vec2 position) const {
    const Box range = Range();
    return glm::clamp(position, range.min, range.max);
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 now = content->LocalPosition();
    content->SetLocalPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

}  // namespace morvane
