#pragma once

#include <memory>

#include "platform/core/Vector.h"

namespace corvalla::platform::engine {
class SceneObject;
}

namespace corvalla::actors::waypoints {

// A world position that follows a scene object's transform once bound to it. Unbound, or once
// the object is destroyed, it is the authored position.
class ScenePosition {
public:
    explicit ScenePosition(platform::core::Vector3 position) : position_(position) {}

    platform::core::Vector3 Get() const;
    // Replaces an earlier binding.
    void Bind(const std::shared_ptr<const platform::engine::SceneObject>& transform) {
        transform_ = transform;
    }

private:
    platform::core::Vector3 position_;
    std::weak_ptr<const platform::engine::SceneObject> transform_;
};

}  // namespace corvalla::actors::waypoints
