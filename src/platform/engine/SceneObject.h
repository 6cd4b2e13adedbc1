#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Vector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform2D.h"

namespace corvalla::platform::engine {

class Scene;

// A node of a scene: a name, an active flag, a placement relative to its parent (position,
// rotation about z in degrees, scale) and components. Objects are made by a Scene or by
// CreateChild and owned by their parent (roots by their scene); handles are shared pointers,
// and a handle to a destroyed object stays valid and reports IsDestroyed(). Main thread only.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    SceneObject(Passkey, Scene* scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    void SetActive(bool active) { activeSelf_ = active; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const;

    bool IsDestroyed() const { return destroyed_; }
    // Destroys the children, runs and detaches the components and leaves the parent. Idempotent.
    // A component hook that throws does not stop the rest; the first error is rethrown at the end.
    void Destroy();

    // Nothing once destroyed.
    Scene* GetScene() const { return scene_; }

    // Hierarchy.
    std::shared_ptr<SceneObject> Parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    std::shared_ptr<SceneObject> Child(std::size_t index) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    std::shared_ptr<SceneObject> CreateChild(std::string name);
    // Moves the object under parent (a root of its scene when parent is null), as the last child.
    // keepWorldPlacement keeps where it is in the world (its local values change); otherwise its
    // local values are kept and it moves with the new parent. Throws InvalidOperationError when
    // either object is destroyed or parent is the object itself or one of its descendants.
    void SetParent(const std::shared_ptr<SceneObject>& parent, bool keepWorldPlacement = true);
    bool IsChildOf(const SceneObject& ancestor) const;
    // A direct child by name, or a path of names separated by "/" ("Table/Seat 2").
    std::shared_ptr<SceneObject> Find(std::string_view path) const;
    // The first descendant with that name, depth first.
    std::shared_ptr<SceneObject> FindDescendant(std::string_view name) const;

    // Placement relative to the parent.
    core::Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(core::Vector3 position) { localPosition_ = position; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    core::Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(core::Vector3 scale) { localScale_ = scale; }

    // Placement in the world. The rotation is the sum of the rotations up the chain, in [0, 360);
    // the scale is the product of the scales (exact unless a parent combines a rotation with an
    // uneven scale, where the true shape is skewed).
    core::Vector3 WorldPosition() const;
    // Leaves the position unchanged when a parent has a zero scale (no position maps there).
    void SetWorldPosition(core::Vector3 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    core::Vector3 WorldScale() const;

    Transform2D LocalToWorld() const;
    core::Vector3 TransformPoint(core::Vector3 localPoint) const { return LocalToWorld().Apply(localPoint); }
    // The origin when the object has a zero scale somewhere up the chain.
    core::Vector3 InverseTransformPoint(core::Vector3 worldPoint) const;

    // Components. T derives from Component; lookups also find components by a base class or interface.
    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args);
    template <typename T>
    std::shared_ptr<T> GetComponent() const;
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponents() const;
    // This object first, then its descendants depth first; inactive objects only when asked.
    template <typename T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // Runs the component's OnDestroy and detaches it; a component of another object is ignored.
    void RemoveComponent(const std::shared_ptr<Component>& component);

private:
    friend class Scene;

    void RequireAlive(const char* operation) const;
    void Attach(std::shared_ptr<Component> component);
    void DetachFromParent();
    void MoveToScene(Scene* scene);
    static void DestroyComponent(Component& component);

    template <typename T>
    void CollectInChildren(std::vector<std::shared_ptr<T>>& found, bool includeInactive,
                           bool firstOnly) const;

    Scene* scene_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    std::weak_ptr<SceneObject> parent_;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    core::Vector3 localPosition_{};
    float localRotation_ = 0.0f;
    core::Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

template <typename T, typename... Args>
std::shared_ptr<T> SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    RequireAlive("add a component to");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return component;
}

template <typename T>
std::shared_ptr<T> SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto typed = std::dynamic_pointer_cast<T>(component)) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<std::shared_ptr<T>> SceneObject::GetComponents() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& component : components_) {
        if (auto typed = std::dynamic_pointer_cast<T>(component)) {
            found.push_back(std::move(typed));
        }
    }
    return found;
}

template <typename T>
void SceneObject::CollectInChildren(std::vector<std::shared_ptr<T>>& found, bool includeInactive,
                                    bool firstOnly) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    for (auto& typed : GetComponents<T>()) {
        found.push_back(std::move(typed));
        if (firstOnly) {
            return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty()) {
            return;
        }
    }
}

template <typename T>
std::shared_ptr<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<std::shared_ptr<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<std::shared_ptr<T>> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

}  // namespace corvalla::platform::engine
