/*
 * Adds up the lengths of the active children along one axis, gives the object's own Rect that
 * length, and lays the children end to end around the object's origin, in child order.
 */
#include "ui/skin/Stack.h"

#include "platform/widgets/Rect.h"

namespace morvane {

void Stack::Arrange() {
    const int along = axis_ == Axis::LeftToRight ? 0 : 1;
    const float direction = axis_ == Axis::LeftToRight ? 1.0f : -1.0f;
    const auto forEachItem = [this](auto visit) {
        for (const auto& child : Object().Children()) {
            if (const Rect* rect = child->TryGet<Rect>(); rect && child->Active()) visit(*child, *rect);
        }
    };

    // Starts one gap short because a gap follows every child: lengths 10 and 20 with gap 5 give -5
    // + 15 + 25 = 35.
    float length = -gap_;
    forEachItem([&](SceneObject&, const Rect& rect) { length += rect.Size()[along] + gap_; });

    Rect& own = Object().Get<Rect>();
    Vec2 size = own.Size();
    size[along] = std::max(length, 0.0f);
    if (size != own.Size()) own.SetSize(size);

    float edge = -length / 2.0f;
    forEachItem([&](SceneObject& child, const Rect& rect) {
        Vec2 position = child.LocalPosition();
        // Centres the child's bounds, not its own origin, in its slot; TopToBottom negates the
        // slot, so later children get lower coordinates.
        position[along] = direction * (edge + rect.Size()[along] / 2.0f) - rect.Bounds().Centre()[along];
        child.SetLocalPosition(position);
        edge += rect.Size()[along] + gap_;
    });
}

}  // namespace morvane
