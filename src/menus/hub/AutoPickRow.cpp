/*
 * Brings a scrolled list to rest on a row. OnUpdate measures the speed each frame, waits until the
 * pointer is up and the list is slow, then stops it and asks PickRow for a target to glide to. The
 * target is kept until a press or the wheel clears it.
 */
#include "menus/hub/AutoPickRow.h"

#include "platform/input/Input.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/ScrollView.h"

namespace morvane {
namespace {

constexpr float kSettleSpeed = 0.3f;  // Whole lists a second.
constexpr float kGlideRate = 3.0f;

}  // namespace

void AutoPickRow::OnStart() {
    scrollView = Object().Get<ScrollView>();
    lastValue = scrollView->Scroll().y;
}

void AutoPickRow::OnUpdate() {
    const float value = scrollView->Scroll().y;
    const float speed = (value - std::exchange(lastValue, value)) / Time::UnscaledDelta();
    if (Input::PointerDown() || Input::Wheel() != 0.0f) targetPickting.reset();
    // A glide moves the list too, and must not be taken for the player's direction.
    if (!targetPickting && speed != 0.0f) up = speed > 0.0f;
    if (Input::PointerHeld() || Input::Wheel() != 0.0f) return;

    // Until the first release the list is left where it opened.
    isChange |= Input::PointerUp();
    if (isChange && !targetPickting && std::abs(speed) < kSettleSpeed) {
        scrollView->StopMovement();
        targetPickting = PickRow();
    }
    if (!targetPickting) return;
    const Vec2 position = scrollView->content->LocalPosition();
    scrollView->content->SetLocalPosition(
        Lerp(position, {position.x, *targetPickting}, kGlideRate * Time::Delta()));
}

std::optional<float> AutoPickRow::PickRow() const {
    const SceneObject& content = *scrollView->content;
    const float height = content.Get<Rect>().Size().y;
    const float scrolled = content.LocalPosition().y;
    const float lowest = std::max(height - Object().Get<Rect>().Size().y, 0.0f);
    if (scrolled <= 0.0f) return 0.0f;
    if (scrolled >= lowest) return lowest;

    float above = 0.0f;
    for (const auto& row : content.Children()) {
        if (!row->Active()) continue;
        // The row's upper edge, measured down from the content's top. This relies on the content's
        // origin lying at its middle.
        const float top = height / 2.0f - row->LocalPosition().y - row->Get<Rect>().Bounds().max.y;
        // With row tops at 0, 100 and 200 and the list scrolled to 130, moving up picks 100 and
        // moving down picks 200. The children must run from the top down for this.
        if (top > scrolled) return up ? above : std::min(top, lowest);
        above = top;
    }
    return up ? above : lowest;
}

}  // namespace morvane
