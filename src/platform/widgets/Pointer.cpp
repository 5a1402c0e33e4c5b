/*
 * Turns the frame's pointer input into presses, holds, clicks, drags and wheel turns for the
 * interface. HitAt searches the gathered draw entries from last to first, and the nearest control
 * at or above the object it finds gets the press. `gesture` carries the press from Press through
 * Hold to Release, and a scroll view may take it over on the way. The queries below use the same
 * hit test, so they agree with what a real press would reach.
 */
#include "platform/widgets/Pointer.h"

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

// A press that strays farther than this, in logical pixels, is a drag.
constexpr float kDragThreshold = 10.0f;

// The press in progress.
struct Gesture {
    bool onControl = false;
    Vec2 start{0.0f};
    Vec2 last{0.0f};
    Ref<SceneObject> object;  // Where it landed.
    Ref<Control> pressed;     // Empty once a scroll view has taken over.
    bool inside = false;      // Whether the pointer is still on `pressed`.
    Ref<ScrollView> dragged;
};
Gesture& gesture = PerRun<Gesture>();
DrawList& drawList = PerRun<DrawList>();

struct Hit {
    SceneObject* object = nullptr;
    Control* control = nullptr;
    bool usable = false;  // There is a control, and it is interactable.
};

// The nearest live T, from `object` upwards, that `accept` takes.
template <class T, class Accept>
T* Enclosing(const SceneObject* object, Accept accept) {
    // Starts with `object` itself, and a null object gives null. A component that isn't live or
    // isn't accepted doesn't end the search; it goes on with the parent.
    for (; object; object = object->Parent()) {
        if (T* found = object->TryGet<T>(); found && found->Live() && accept(*found)) return found;
    }
    return nullptr;
}

Control* ControlOf(const SceneObject& object) {
    return Enclosing<Control>(&object, [](const Control&) { return true; });
}

bool CanScroll(const ScrollView& view) {
    return view.interactable && view.content;
}

// The last entry that catches the point wins, even if it has no control, and so hides whatever
// lies behind it.
Hit HitAt(std::span<const DrawList::Entry> entries, Vec2 point) {
    for (std::size_t index = entries.size(); index-- > 0;) {
        const auto& [visual, state, world, sequence] = entries[index];
        if (!state.depth.onCanvas || !state.blocksPointer || !state.clip.Contains(point)) continue;
        // Scaled to nothing, it would have every point at its origin.
        if (world.xAxis == Vec2(0.0f) || world.yAxis == Vec2(0.0f)) continue;
        // Catches works in the visual's own coordinates, hence the inverse.
        if (!visual->Catches(world.Inverse().Point(point))) continue;
        Control* control = ControlOf(visual->Object());
        // The control is reported even when disabled, because it still stops the press. `state`
        // brings in what the groups and controls above it have disabled.
        return {&visual->Object(), control, control && control->interactable && state.interactable};
    }
    return {};
}

Hit HitAt(Vec2 point) {
    return HitAt(drawList.Gather(), point);
}

}  // namespace

void Pointer::Dispatch() {
    const Vec2 point = Input::PointerPosition();
    Guarded("pointer", [&] {
        // At most one branch runs per frame, so the wheel is ignored while the pointer is going
        // down, held or coming up.
        if (Input::PointerDown()) {
            Press(point);
        } else if (Input::PointerHeld()) {
            Hold(point);
        } else if (Input::PointerUp()) {
            Release(point);
        } else if (Input::Wheel() != 0.0f) {
            Turn(point, Input::Wheel());
        }
    });
}

void Pointer::Press(Vec2 point) {
    const Hit hit = HitAt(point);
    // A disabled control sets `onControl` but not `pressed`, so it gets no callbacks.
    gesture = {.onControl = hit.control != nullptr,
               .start = point,
               .last = point,
               .object = hit.object,
               .pressed = hit.usable ? hit.control : nullptr,
               .inside = true};
    // A press anywhere inside a moving view halts it, even when it lands on a button there.
    if (auto* view = Enclosing<ScrollView>(hit.object, CanScroll)) view->StopMovement();
    // Done before OnPress, so the old field's edit has ended when the new control reacts. A press
    // on the focused field itself leaves it focused.
    if (InputField* field = InputField::Focused(); field && field != hit.control) field->Unfocus();
    if (gesture.pressed) gesture.pressed->OnPress(point);
}

void Pointer::Hold(Vec2 point) {
    // The control may have been switched off since the last frame.
    if (gesture.pressed && !gesture.pressed->Live()) gesture.pressed = nullptr;

    const Vec2 strayed = glm::abs(point - gesture.start);
    const bool kept = gesture.pressed && gesture.pressed->KeepsDrag();
    // A stray of (8, 7) is about 10.6 long and starts a drag; (7, 7) is about 9.9 and does not.
    if (!gesture.dragged && !kept && glm::length(strayed) > kDragThreshold) {
        gesture.dragged = Enclosing<ScrollView>(gesture.object.Get(), [&](const ScrollView& view) {
            // The longer axis picks the direction, with a tie counting as vertical. A view that
            // can't scroll that way is passed over, so a sideways drag in a vertical list can
            // reach a horizontal view around it.
            return CanScroll(view) && (strayed.x > strayed.y ? view.horizontal : view.vertical);
        });
        if (gesture.dragged) {
            // The control loses the press, so its OnClick won't follow on release.
            gesture.pressed = nullptr;
            gesture.dragged->BeginDrag(gesture.start);
        }
    }

    if (gesture.dragged && gesture.dragged->IsDragging()) gesture.dragged->Drag(point);
    if (gesture.pressed) {
        // The hit test is repeated only when the pointer has moved. Sliding off and back on again
        // makes the control look pressed once more.
        if (point != gesture.last) gesture.inside = ControlAt(point) == gesture.pressed.Get();
        gesture.pressed->OnHold(point);
    }
    gesture.last = point;
}

void Pointer::Release(Vec2 point) {
    // The pointer may have moved since the last Hold, and this last stretch can still turn the
    // press into a drag.
    if (point != gesture.last) Hold(point);
    // Emptied before any callback, so Holds and IsPressed are already false while OnClick runs.
    const Gesture ended = std::exchange(gesture, {});
    if (ended.dragged && ended.dragged->IsDragging()) ended.dragged->EndDrag();
    if (!ended.pressed) return;
    // Looked at afresh: a dialog may have opened over the control while it was held.
    if (const Hit hit = HitAt(point); hit.usable && ended.pressed == hit.control) ended.pressed->OnClick();
}

void Pointer::Turn(Vec2 point, float notches) {
    if (auto* view = Enclosing<ScrollView>(ObjectAt(point), CanScroll)) view->Wheel(notches);
}

bool Pointer::Holds(const Control& control) {
    return gesture.inside && gesture.pressed == &control;
}

bool Pointer::IsOverInterface() {
    return ObjectAt(Input::PointerPosition()) != nullptr;
}

bool Pointer::HasSelection() {
    // `onControl` outlives `pressed`, so this stays true while a scroll view drags a press that
    // began on a control.
    return gesture.onControl || InputField::Focused();
}

SceneObject* Pointer::ObjectAt(Vec2 point) {
    return HitAt(point).object;
}

Control* Pointer::ControlAt(Vec2 point) {
    return HitAt(point).control;
}

bool Pointer::Reaches(const SceneObject& object) {
    const Hit hit = HitAt(CentreOf(object));
    if (!object.ActiveInScene() || !hit.object) return false;
    // Counts a hit on the object, on something below it, or on anything that shares its nearest
    // control, such as the picture behind a button's label.
    return hit.object == &object || hit.object->IsWithin(object) ||
           (hit.control && hit.control == ControlOf(object));
}

Vec2 Pointer::CentreOf(const SceneObject& object) {
    return object.WorldTransform().Point(Rect::BoundsOf(object).value_or(Box{}).Centre());
}

std::vector<Text*> Pointer::VisibleTexts() {
    std::vector<Text*> texts;
    for (const auto& [visual, state, world, sequence] : drawList.Gather()) {
        auto* text = dynamic_cast<Text*>(visual);
        if (!text || text->color.a * state.tint.a <= 0.0f) continue;
        // Layouts are measured in pixels: at 2 pixels per unit, a text 200 pixels wide covers 100
        // units.
        const Affine toPixels = Affine::Of(Vec2(0.0f), 0.0f, Vec2(1.0f / state.PixelsPerUnit()));
        if (text->Layout().Bounds().Transformed(state.view * world * toPixels).Overlaps(state.clip)) {
            texts.push_back(text);
        }
    }
    return texts;
}

std::vector<Button*> Pointer::PressableButtons() {
    std::vector<Button*> buttons;
    const auto entries = drawList.Gather();
    for (const DrawList::Entry& entry : entries) {
        auto* button = dynamic_cast<Button*>(entry.visual);
        if (!button) continue;
        // Tests against the list already gathered. A button whose centre is covered, clipped away
        // or disabled is left out.
        const Hit hit = HitAt(entries, CentreOf(button->Object()));
        if (hit.usable && hit.control == button) buttons.push_back(button);
    }
    return buttons;
}

}  // namespace morvane
