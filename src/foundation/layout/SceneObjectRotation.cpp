/*
 * Turns the object a little on each frame signal. Attaching subscribes Rotate to the frame source;
 * destroying the component, or its destructor, disposes that subscription. Each step is speed
 * times the frame's delta time, so the turn rate does not depend on the frame rate.
 */
#include "foundation/layout/SceneObjectRotation.h"

#include "platform/core/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform2D.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::foundation::layout {

SceneObjectRotation::SceneObjectRotation(std::shared_ptr<platform::rx::IFrameSource> frames,
                                         std::shared_ptr<timing::IApplicationTime> time, float rotationSpeed)
    : frames_(std::move(frames)), time_(std::move(time)), rotationSpeed_(rotationSpeed) {
    if (!frames_) {
        throw platform::core::ArgumentNullError("frames");
    }
    if (!time_) {
        throw platform::core::ArgumentNullError("time");
    }
}

SceneObjectRotation::~SceneObjectRotation() {
    // The subscription's callback holds a raw this, so it must not outlive the component. The
    // pointer is null if the component was never attached.
    if (updates_) {
        updates_->Dispose();
    }
}

void SceneObjectRotation::OnAttached() {
    updates_ = frames_->OnUpdate().Subscribe([this] { Rotate(); });
}

void SceneObjectRotation::OnDestroy() {
    if (updates_) {
        updates_->Dispose();
    }
}

void SceneObjectRotation::Rotate() {
    std::shared_ptr<platform::engine::SceneObject> object = GetSceneObject();
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) {
        return;
    }
    // At 20 degrees per second, a 0.5 second frame turns the object by 10 degrees.
    float step = rotationSpeed_ * time_->DeltaTime();
    // Kept within one turn, so hours of spinning lose no precision.
    object->SetLocalRotation(platform::engine::NormalizeDegrees(object->LocalRotation() + step));
}

}  // namespace corvalla::foundation::layout
