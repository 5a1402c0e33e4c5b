#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace morvane {

class Component;

// Which of the per-frame hooks a component's class has.
struct OverriddenHooks {
    bool fixedUpdate = false;
    bool update = false;
    bool animate = false;

    template <class T>
    static constexpr OverriddenHooks Of() {
        using Inherited = void (Component::*)();
        // clang-format off
        return {!requires { { &T::OnFixedUpdate } -> std::same_as<Inherited>; },
                !requires { { &T::OnUpdate } -> std::same_as<Inherited>; },
                !requires { { &T::OnAnimate } -> std::same_as<Inherited>; }};
// clang-format on
}  // namespace morvane
}
;

// A node of the scene's tree: a name, a transform and components.
//
// What is newly added sleeps until it is fully built: it wakes when the scene's builder or Instantiate
// returns, at an explicit SetActive(true), or else before the frame's next pass.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }

    // --- The tree ---

    SceneObject& AddChild(std::string name, Vec2 localPosition = Vec2(0.0f));
    SceneObject* Parent() const { return parent_; }
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children_; }
    // The first descendant of that name, switched on or not.
    SceneObject* Find(std::string_view name) const;
    bool IsWithin(const SceneObject& ancestor) const;

    // Keeps the local transform, and becomes the last child.
    void SetParent(SceneObject& parent);
    // Later siblings are drawn above earlier ones.
    void SetSiblingIndex(std::size_t index);
    void BringToFront();

    // --- Life ---

    // The object's own switch.
    bool Active() const { return active_; }
    // Switched on, like all its ancestors, and awake.
    bool ActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    // Switches it off for good now; it is deleted at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool Destroyed() const { return destroyed_; }
    void KeepAcrossScenes() { kept_ = true; }

    // --- Components ---

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        Adopt(component, OverriddenHooks::Of<T>());
        return *component;
    }

    // The first component of that class, or null.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Throws when there is none.
    template <class T>
    T& Get() const {
        if (T* found = TryGet<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }

    // These two look at the object itself first.
    template <class T>
    T* FindInParents() const {
        T* found = TryGet<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }
    template <class T>
    T* FindInChildren() const {
        T* found = TryGet<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->FindInChildren<T>();
        }
        return found;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    // --- The transform: world units in the world, logical pixels under a canvas ---

    Vec2 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec2 position) { position_ = position; }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = Vec2(scale); }
    // The point of the parent that the local position is measured from.
    Vec2 AnchorOffset() const { return anchorOffset_; }
    void SetAnchorOffset(Vec2 offset) { anchorOffset_ = offset; }

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void Move(Vec2 offset);
    float Rotation() const;
    void SetRotation(float degrees);
    void Rotate(float degrees) { SetLocalRotation(rotation_ + degrees); }
    // Where its top points, as a unit vector.
    Vec2 Up() const { return Direction(Rotation() + 90.0f); }
    void SetUp(Vec2 direction) { SetRotation(AngleOf(direction) - 90.0f); }

    Affine LocalTransform() const {
        return {axis_ * scale_.x, Vec2(-axis_.y, axis_.x) * scale_.y, anchorOffset_ + position_};
    }
    Affine WorldTransform() const;

private:
    friend class World;

    SceneObject(std::string name, SceneObject* parent);

    void Adopt(Component* component, OverriddenHooks hooks);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::unique_ptr<SceneObject> Detach();

    // Brings the subtree's components in line with the switches.
    void Refresh();
    void SpreadActivity();
    void WakeSubtree(void (Component::*change)());
    void SleepSubtree();

    Vec2 position_{0.0f};
    Vec2 anchorOffset_{0.0f};
    Vec2 scale_{1.0f};
    Vec2 axis_{1.0f, 0.0f};  // the direction of rotation_
    float rotation_ = 0.0f;
    bool active_ = true;
    bool activeInScene_ = false;
    bool asleep_ = false;
    bool destroyed_ = false;
    bool kept_ = false;
    bool sleepPending_ = false;
    SceneObject* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::string name_;
    std::string tag_;
};

}  // namespace morvane
