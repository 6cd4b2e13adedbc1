#pragma once

#include <memory>

namespace corvalla::platform::engine {

class SceneObject;

// Behaviour attached to a scene object. Made by SceneObject::AddComponent, owned by its object;
// when the object is destroyed (or the component removed) OnDestroy runs and the component is
// detached, so a component kept elsewhere reports IsAttached() false instead of dangling.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object it sits on; nothing once detached.
    std::shared_ptr<SceneObject> GetSceneObject() const { return owner_.lock(); }
    bool IsAttached() const { return attached_; }

protected:
    Component() = default;

    // Right after the component was added to its object.
    virtual void OnAttached() {}
    // While the object is being destroyed or the component removed; the object is still reachable.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;

    std::weak_ptr<SceneObject> owner_;
    bool attached_ = false;
};

}  // namespace corvalla::platform::engine
