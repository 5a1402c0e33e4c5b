/*
 * Builds the sorted list in one walk: Visit carries the draw state and the world transform from
 * parent to child, so each object costs one multiplication, and Gather then sorts what was found.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace morvane {

std::span<const DrawList::Entry> DrawList::Gather() {
    entries_.clear();
    Visit(World::Current().Root(), {.view = Camera::View()}, {});
    // This sort isn't stable, so entries of equal depth need the sequence to keep their tree
    // order.
    std::ranges::sort(entries_, {},
                      [](const Entry& entry) { return std::tie(entry.state.depth, entry.sequence); });
    return entries_;
}

void DrawList::Visit(const SceneObject& object, const DrawState& inherited, const Affine& parentWorld) {
    DrawState state = inherited;
    const Affine world = parentWorld * object.LocalTransform();
    const std::size_t first = entries_.size();
    for (const auto& component : object.Components()) {
        if (auto* visual = component->Live() ? dynamic_cast<Visual*>(component.get()) : nullptr) {
            visual->Affect(state);
            entries_.push_back({visual, {}, world, entries_.size()});
        }
    }
    // Only now is the state whole, in whatever order the components were added.
    for (Entry& entry : std::span(entries_).subspan(first)) {
        // The depth goes into the entry's copy alone; children inherit the state without it.
        entry.state = state;
        entry.state.depth = entry.visual->DepthIn(state);
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveInScene()) Visit(*child, state, world);
    }
}

}  // namespace morvane
