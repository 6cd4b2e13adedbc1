/*
 * Spins an object with an endlessly looping tween whose value is turned into small steps added to
 * the current rotation. applied_ links the parts: AddRotation records how much of the loop has
 * been added, and the step-complete callback takes a full turn off it. A late-update subscription
 * restarts a paused tween, and End undoes both.
 */
#include "foundation/layout/RotateTweener.h"

#include <cmath>

#include "platform/core/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform2D.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::foundation::layout {

using platform::engine::SceneObject;

RotateTweener::RotateTweener(std::shared_ptr<platform::tween::TweenRunner> tweens,
                             std::shared_ptr<platform::rx::IFrameSource> frames, float time,
                             platform::tween::Ease ease)
    : tweens_(std::move(tweens)), frames_(std::move(frames)), time_(time), ease_(ease) {
    if (!tweens_) {
        throw platform::core::ArgumentNullError("tweens");
    }
    if (!frames_) {
        throw platform::core::ArgumentNullError("frames");
    }
    // NaN fails every ordered comparison, so the sign test alone would let it through.
    if (!std::isfinite(time_) || time_ < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError("time", "Time per turn must be 0 or more");
    }
}

RotateTweener::~RotateTweener() {
    End();
}

void RotateTweener::OnAttached() {
    std::shared_ptr<SceneObject> object = GetSceneObject();
    if (!object) {
        return;
    }
    StartTween(*object);
    lateUpdates_ = frames_->OnLateUpdate().Subscribe([this] { ResumeIfPaused(); });
}

void RotateTweener::OnDestroy() {
    End();
}

void RotateTweener::Stop() {
    if (tween_) {
        tween_->Kill();
        tween_.reset();
    }
}

void RotateTweener::StartTween(SceneObject& object) {
    // An object attached at 30 degrees turns 390 per loop, so each loop ends 30 degrees further
    // on.
    turn_ = object.LocalRotation() + 360.0f;
    applied_ = 0.0f;
    tween_ = tweens_->Value<float>(0.0f, turn_, time_, [this](float value) { AddRotation(value); });
    tween_->SetEase(ease_);
    // Each loop restarts the tweened value at 0 while the object keeps its rotation, so the value
    // never grows beyond one turn.
    tween_->SetLoops(-1, platform::tween::LoopType::Restart);
    // With a turn of 390, applied_ goes from 390 to 0, and a next value of 5 adds 5 degrees; left
    // at 390 it would turn the object back by 385. Subtracting, unlike zeroing, carries over any
    // part not yet added.
    tween_->OnStepComplete([this] { applied_ -= turn_; });
}

void RotateTweener::AddRotation(float tweenValue) {
    std::shared_ptr<SceneObject> object = GetSceneObject();
    if (!object || object->IsDestroyed()) {
        return;
    }
    // Adding the difference, not setting the value, keeps rotation from elsewhere: going from 40
    // to 45 adds 5 wherever the object points.
    const float step = tweenValue - applied_;
    applied_ = tweenValue;
    object->SetLocalRotation(platform::engine::NormalizeDegrees(object->LocalRotation() + step));
}

void RotateTweener::ResumeIfPaused() {
    std::shared_ptr<SceneObject> object = GetSceneObject();
    // Stop clears tween_, which is what keeps a stopped rotation from being resumed here.
    if (!tween_ || !object || !object->ActiveInHierarchy()) {
        return;
    }
    if (tween_->IsActive() && !tween_->IsPlaying()) {
        tween_->Play();
    }
}

void RotateTweener::End() {
    // Both callbacks capture this, so both must end with the component. Clearing the pointers lets
    // the destructor run this again after OnDestroy without effect.
    if (lateUpdates_) {
        lateUpdates_->Dispose();
        lateUpdates_.reset();
    }
    Stop();
}

}  // namespace corvalla::foundation::layout
