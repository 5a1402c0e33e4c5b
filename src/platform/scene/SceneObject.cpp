/*
 * Keeps the scene's tree, each object's place in it, and the activity that follows from its
 * switches. Changes to a parent, a switch or destruction end in Refresh, which first settles
 * activeInScene_ down the subtree and only then calls component hooks. New objects and components
 * under an active object are queued in the World to wake later, and destroyed ones to be deleted.
 * World transforms aren't stored but worked out through the ancestors at each call.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace morvane {

SceneObject::SceneObject(std::string name, SceneObject* parent) : parent_(parent), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    Untrack();
    // Children go before the components, and both while the rest of this object is still whole.
    children_.clear();
    components_.clear();
}

SceneObject& SceneObject::AddChild(std::string name, Vec2 localPosition) {
    SceneObject& child = *children_.emplace_back(new SceneObject(std::move(name), this));
    child.position_ = localPosition;
    // Under a parent that is off, the child needs no sleep of its own: it wakes along with the
    // parent.
    if (activeInScene_) {
        child.asleep_ = true;
        World::Current().toWake_.emplace_back(child);
    }
    return child;
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const auto& child : children_) {
        // Skips the whole branch, since what lies below a destroyed object goes with it.
        if (child->destroyed_) continue;
        if (child->name_ == name) return child.get();
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject& parent) {
    // Also catches an object given itself as parent, as IsWithin counts the object itself.
    if (parent.IsWithin(*this)) throw std::logic_error(fmt::format("{} can't be its own ancestor", name_));
    auto self = Detach();
    parent.children_.push_back(std::move(self));
    // The new parent is in place before OnPlaced, so hooks that look up the tree see the new
    // ancestors.
    parent_ = &parent;
    for (const auto& component : components_) component->OnPlaced();
    Refresh();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto self = Detach();
    auto& siblings = parent_->children_;
    // The index counts the siblings without this object. BringToFront passes 3 for three siblings,
    // which is cut to 2, the end of the remaining list.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                    std::move(self));
}

void SceneObject::BringToFront() {
    SetSiblingIndex(parent_->children_.size());
}

// The result is the object's only owner, so the caller must put it into a list again.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetActive(bool active) {
    // An object that is asleep already counts as active, so switching it on must still get past
    // the check below to wake it early.
    const bool wakes = active && asleep_ && !Construction::UnderWay();
    if (active == active_ && !wakes) return;
    active_ = active;
    if (wakes) asleep_ = false;
    Refresh();
}

void SceneObject::Destroy() {
    // The flag is set before Refresh, which therefore finds the object off and runs its OnDisable
    // hooks now. A second call queues nothing.
    if (std::exchange(destroyed_, true)) return;
    World::Current().toDelete_.emplace_back(*this);
    Refresh();
}

// The count is taken beforehand, so children that a hook adds meanwhile are spared.
void SceneObject::DestroyChildren() {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add children
    for (std::size_t i = 0, count = children_.size(); i < count; ++i) children_[i]->Destroy();
}

void SceneObject::Adopt(Component* component, OverriddenHooks hooks) {
    components_.emplace_back(component);
    // The owner must be set before OnPlaced, which may call Object().
    component->object_ = this;
    component->hooks_ = hooks;
    component->OnPlaced();
    if (activeInScene_) World::Current().toWake_.emplace_back(*this);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no component {}", name_, type.name()));
}

// The loops below go by index, because a hook may add components and children.
// NOLINTBEGIN(modernize-loop-convert)

void SceneObject::Refresh() {
    // The flags of the whole subtree are settled before any wake or sleep hook runs, so hooks
    // don't see half a change.
    SpreadActivity();
    if (activeInScene_) {
        WakeSubtree(&Component::Create);
        WakeSubtree(&Component::Enable);
    } else {
        SleepSubtree();
    }
}

void SceneObject::SpreadActivity() {
    const bool active = active_ && !asleep_ && !destroyed_ && (!parent_ || parent_->activeInScene_);
    // An unchanged object ends the walk, because its children depend on it only through this flag.
    if (active == activeInScene_) return;
    activeInScene_ = active;
    if (!active) {
        // Marks the objects that SleepSubtree has to visit. Tasks stop here already, ahead of the
        // OnDisable hooks.
        sleepPending_ = true;
        for (const auto& component : components_) component->StopTasks();
    }
    for (const auto& child : children_) child->SpreadActivity();
}

void SceneObject::WakeSubtree(void (Component::*change)()) {
    // Checked again at each object, because a hook earlier in the walk may have switched this one
    // off.
    if (!activeInScene_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) (components_[i].get()->*change)();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->WakeSubtree(change);
}

void SceneObject::SleepSubtree() {
    // Cleared before the hooks, so that a nested Refresh doesn't walk the same branch again.
    // Branches that were already off are passed over.
    if (!std::exchange(sleepPending_, false)) return;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Disable();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->SleepSubtree();
}

// NOLINTEND(modernize-loop-convert)

void SceneObject::SetLocalRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    // Kept beside the angle, so that LocalTransform needs no trigonometry.
    axis_ = Direction(degrees);
}

Vec2 SceneObject::Position() const {
    Vec2 position = anchorOffset_ + position_;
    for (const SceneObject* above = parent_; above; above = above->parent_) {
        position = above->LocalTransform().Point(position);
    }
    return position;
}

void SceneObject::SetPosition(Vec2 position) {
    // The anchor offset comes off last, as it is measured in the parent's space like the local
    // position.
    position_ = (parent_ ? parent_->WorldTransform().Inverse().Point(position) : position) - anchorOffset_;
}

void SceneObject::Move(Vec2 offset) {
    position_ += parent_ ? parent_->WorldTransform().Inverse().Vector(offset) : offset;
}

float SceneObject::Rotation() const {
    // Only angles add up; scales, even negative ones, don't count.
    return rotation_ + (parent_ ? parent_->Rotation() : 0.0f);
}

void SceneObject::SetRotation(float degrees) {
    // To face 90 degrees under a parent at 30, the local angle becomes 60.
    SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0.0f));
}

Affine SceneObject::WorldTransform() const {
    Affine transform = LocalTransform();
    // Most ancestors only group their children, and need no multiplication.
    for (const SceneObject* above = parent_; above; above = above->parent_) {
        // Without rotation or scale an ancestor only shifts, so adding its offset gives what the
        // product would.
        if (above->rotation_ == 0.0f && above->scale_ == Vec2(1.0f)) {
            transform.origin += above->anchorOffset_ + above->position_;
        } else {
            transform = above->LocalTransform() * transform;
        }
    }
    return transform;
}

}  // namespace morvane
