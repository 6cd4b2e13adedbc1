/*
 * Maintains a tree of named objects with components and derives world placement from local values.
 * A parent owns its children and each child points back weakly; an object without a parent is held
 * by its scene's root list, so moving or destroying one must update both sides. World values are
 * not cached but computed by walking up the parents on each call. Destroy takes a subtree down,
 * children before components, and holds back errors until the end.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/Scene.h"

namespace corvalla::platform::engine {
namespace {

// Runs every step even when one throws, then rethrows the first error.
class FirstError {
public:
    template <typename F>
    void Run(F&& step) {
        try {
            step();
        } catch (...) {
            // Later errors are dropped; only the first one reaches Rethrow.
            if (!first_) {
                first_ = std::current_exception();
            }
        }
    }
    void Rethrow() const {
        if (first_) {
            std::rethrow_exception(first_);
        }
    }

private:
    std::exception_ptr first_;
};

// Finds the local scale that gives the wanted world scale: world 6 under parent 2 gives 3. For a
// parent scale of practically zero no such value exists, so the world value is used as it is.
float DivideScale(float world, float parent) {
    return std::fabs(parent) < 1e-12f ? world : world / parent;
}

}  // namespace

SceneObject::SceneObject(Passkey, Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

// One inactive ancestor makes the whole subtree below it inactive, whatever the objects' own flags
// say.
bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* object = this; object != nullptr; object = object->parent_.lock().get()) {
        if (!object->activeSelf_) {
            return false;
        }
    }
    return true;
}

// Callers use this before changing anything, so a refused call leaves the tree as it was.
void SceneObject::RequireAlive(const char* operation) const {
    if (destroyed_) {
        throw core::InvalidOperationError(std::string("Cannot ") + operation + " the destroyed object '" +
                                          name_ + "'");
    }
}

void SceneObject::Destroy() {
    if (destroyed_) {
        return;
    }
    std::shared_ptr<SceneObject> self = shared_from_this();  // parent or scene may hold the last reference
    // Set before any hook runs: a nested Destroy then returns at once, and CreateChild or
    // SetParent on this object throws.
    destroyed_ = true;
    // Needs scene_ to be still set, since a root is removed through its scene; scene_ is therefore
    // cleared only at the end.
    DetachFromParent();
    FirstError errors;
    // Moving the lists into locals keeps the loops valid when a hook changes this object's
    // children or components.
    std::vector<std::shared_ptr<SceneObject>> children = std::move(children_);
    children_.clear();
    for (const auto& child : children) {
        // With the link cut, the child's own detach goes to the scene's root list, finds nothing
        // there and does no harm.
        child->parent_.reset();
        errors.Run([&child] { child->Destroy(); });
    }
    std::vector<std::shared_ptr<Component>> components = std::move(components_);
    components_.clear();
    for (const auto& component : components) {
        errors.Run([&component] { DestroyComponent(*component); });
    }
    scene_ = nullptr;
    errors.Rethrow();
}

void SceneObject::DestroyComponent(Component& component) {
    // The guard's destructor runs whether OnDestroy returns or throws. The owner is therefore
    // still linked during the hook and is always unlinked afterwards.
    struct Detach {
        Component& component;
        ~Detach() {
            component.attached_ = false;
            component.owner_.reset();
        }
    } detach{component};
    component.OnDestroy();
}

// Drops the strong reference held by the parent or the scene, which may be the last one, so
// callers first take their own. scene_ itself is left unchanged.
void SceneObject::DetachFromParent() {
    if (std::shared_ptr<SceneObject> parent = parent_.lock()) {
        std::erase_if(parent->children_, [this](const auto& child) { return child.get() == this; });
        parent_.reset();
    } else if (scene_ != nullptr) {
        scene_->RemoveRoot(*this);
    }
}

std::shared_ptr<SceneObject> SceneObject::Child(std::size_t index) const {
    if (index >= children_.size()) {
        throw core::ArgumentOutOfRangeError("index", "No child at that index");
    }
    return children_[index];
}

// An object with neither parent nor scene has no siblings and reports 0.
std::size_t SceneObject::SiblingIndex() const {
    const std::vector<std::shared_ptr<SceneObject>>* siblings = nullptr;
    if (std::shared_ptr<SceneObject> parent = parent_.lock()) {
        siblings = &parent->children_;
    } else if (scene_ != nullptr) {
        siblings = &scene_->roots_;
    } else {
        return 0;
    }
    auto found = std::find_if(siblings->begin(), siblings->end(),
                              [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<std::size_t>(found - siblings->begin());
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    std::vector<std::shared_ptr<SceneObject>>* siblings = nullptr;
    if (std::shared_ptr<SceneObject> parent = parent_.lock()) {
        siblings = &parent->children_;
    } else if (scene_ != nullptr) {
        siblings = &scene_->roots_;
    } else {
        return;
    }
    std::size_t current = SiblingIndex();
    // Keeps the object alive while it is out of the list.
    std::shared_ptr<SceneObject> self = (*siblings)[current];
    siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(current));
    // The index counts positions after the removal. Moving A to 1 in A, B, C first leaves B, C and
    // then gives B, A, C. Larger values are clamped to the end.
    index = std::min(index, siblings->size());
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    // -1 converts to the largest size_t, which the clamp turns into the last position.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

std::shared_ptr<SceneObject> SceneObject::CreateChild(std::string name) {
    RequireAlive("create a child of");
    // The child takes over this object's scene but does not enter the root list; only children_
    // owns it.
    auto child = std::make_shared<SceneObject>(Passkey{}, scene_, std::move(name));
    child->parent_ = weak_from_this();
    children_.push_back(child);
    return child;
}

// An object is not its own child here, which is why SetParent tests for itself separately.
bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (std::shared_ptr<SceneObject> parent = parent_.lock(); parent; parent = parent->parent_.lock()) {
        if (parent.get() == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(const std::shared_ptr<SceneObject>& parent, bool keepWorldPlacement) {
    RequireAlive("re-parent");
    if (parent) {
        parent->RequireAlive("parent an object to");
        // A cycle would make every walk up the parents endless, so it is refused before anything
        // changes.
        if (parent.get() == this || parent->IsChildOf(*this)) {
            throw core::InvalidOperationError("Cannot parent '" + name_ +
                                              "' to itself or its own descendant '" + parent->name_ + "'");
        }
    }
    // Returning early when the parent stays the same also preserves the sibling order, which
    // detaching and appending would change.
    if (parent == parent_.lock() && (parent || scene_ != nullptr)) {
        return;
    }
    // Between detaching and joining the new list, this may be the only reference to the object.
    std::shared_ptr<SceneObject> self = shared_from_this();
    // Read before detaching, because these values are computed through the old parents.
    core::Vector3 worldPosition = WorldPosition();
    float worldRotation = WorldRotation();
    core::Vector3 worldScale = WorldScale();

    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(self);
        // The new parent may belong to another scene, so the whole subtree has to follow.
        MoveToScene(parent->scene_);
    } else {
        scene_->AddRoot(self);
    }
    // Without this step the local values stay as they are and the object shifts with its new
    // parent. With it they are recomputed: a world rotation of 90 under a parent at 30 becomes a
    // local 60.
    if (keepWorldPlacement) {
        SetWorldPosition(worldPosition);
        SetWorldRotation(worldRotation);
        core::Vector3 parentScale = parent ? parent->WorldScale() : core::Vector3{1.0f, 1.0f, 1.0f};
        localScale_ = {DivideScale(worldScale.x, parentScale.x), DivideScale(worldScale.y, parentScale.y),
                       DivideScale(worldScale.z, parentScale.z)};
    }
}

void SceneObject::MoveToScene(Scene* scene) {
    scene_ = scene;
    for (const auto& child : children_) {
        child->MoveToScene(scene);
    }
}

// Follows one name per level and takes the first child that matches, without going back: if two
// children are called A and only the second has a B, "A/B" finds nothing. Empty parts, as in
// "A//B" or "A/", also give null.
std::shared_ptr<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty()) {
        return nullptr;
    }
    const SceneObject* current = this;
    std::shared_ptr<SceneObject> found;
    while (true) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        auto match = std::find_if(current->children_.begin(), current->children_.end(),
                                  [name](const auto& child) { return child->name_ == name; });
        if (name.empty() || match == current->children_.end()) {
            return nullptr;
        }
        found = *match;
        if (slash == std::string_view::npos) {
            return found;
        }
        // found holds the reference that keeps current valid during the next step.
        current = found.get();
        path = path.substr(slash + 1);
    }
}

// Searches depth first, so a match deep under the first child wins over the second child itself.
std::shared_ptr<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child;
        }
        if (auto found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

Transform2D SceneObject::LocalToWorld() const {
    Transform2D local = Transform2D::FromPlacement(localPosition_, localRotation_, localScale_);
    std::shared_ptr<SceneObject> parent = parent_.lock();
    // The parent's transform stands on the left, so a point passes through the local placement
    // first and then through the parent's.
    return parent ? parent->LocalToWorld() * local : local;
}

core::Vector3 SceneObject::WorldPosition() const {
    std::shared_ptr<SceneObject> parent = parent_.lock();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void SceneObject::SetWorldPosition(core::Vector3 position) {
    std::shared_ptr<SceneObject> parent = parent_.lock();
    if (!parent) {
        localPosition_ = position;
        return;
    }
    // If the parent's transform cannot be inverted, the position is left unchanged.
    if (std::optional<Transform2D> inverse = parent->LocalToWorld().Inverse()) {
        localPosition_ = inverse->Apply(position);
    }
}

// Rotation is a single angle, so the world value is the sum along the parents, normalized once at
// the end.
float SceneObject::WorldRotation() const {
    float sum = 0.0f;
    for (const SceneObject* object = this; object != nullptr; object = object->parent_.lock().get()) {
        sum += object->localRotation_;
    }
    return NormalizeDegrees(sum);
}

void SceneObject::SetWorldRotation(float degrees) {
    std::shared_ptr<SceneObject> parent = parent_.lock();
    // A root keeps the given angle as it is; only the difference to a parent is normalized.
    localRotation_ = parent ? NormalizeDegrees(degrees - parent->WorldRotation()) : degrees;
}

// Multiplies axis by axis up the parents, so 2 under a parent of 3 gives 6; rotation plays no part
// in it.
core::Vector3 SceneObject::WorldScale() const {
    core::Vector3 scale = localScale_;
    for (std::shared_ptr<SceneObject> parent = parent_.lock(); parent; parent = parent->parent_.lock()) {
        scale = {scale.x * parent->localScale_.x, scale.y * parent->localScale_.y,
                 scale.z * parent->localScale_.z};
    }
    return scale;
}

core::Vector3 SceneObject::InverseTransformPoint(core::Vector3 worldPoint) const {
    std::optional<Transform2D> inverse = LocalToWorld().Inverse();
    return inverse ? inverse->Apply(worldPoint) : core::Vector3{};
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    // Owner, flag and list entry are all in place before OnAttached, so the hook can already use
    // its owner.
    component->owner_ = weak_from_this();
    component->attached_ = true;
    components_.push_back(component);
    component->OnAttached();
}

void SceneObject::RemoveComponent(const std::shared_ptr<Component>& component) {
    auto found = std::find(components_.begin(), components_.end(), component);
    if (found == components_.end()) {
        return;
    }
    // The argument may refer to the very element being erased, so a separate reference keeps the
    // component alive for its hook. Since it has left the list by then, removing it again from
    // inside the hook does nothing.
    std::shared_ptr<Component> removed = *found;
    components_.erase(found);
    DestroyComponent(*removed);
}

}  // namespace corvalla::platform::engine
