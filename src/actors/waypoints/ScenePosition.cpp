/*
 * Reads a position through a weak pointer, so a binding never keeps its scene object alive.
 */
#include "actors/waypoints/ScenePosition.h"

#include "platform/engine/SceneObject.h"

namespace corvalla::actors::waypoints {

platform::core::Vector3 ScenePosition::Get() const {
    const auto transform = transform_.lock();
    // A destroyed object may still be held elsewhere, so a successful lock is not enough.
    return transform && !transform->IsDestroyed() ? transform->WorldPosition() : position_;
}

}  // namespace corvalla::actors::waypoints
