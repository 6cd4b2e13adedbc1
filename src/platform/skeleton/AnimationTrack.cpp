/*
 * Keeps the playback clock that Start resets, Update advances and IsComplete compares with the
 * duration.
 */
#include "platform/skeleton/AnimationTrack.h"

#include <algorithm>
#include <cmath>

namespace corvalla::platform::skeleton {

void AnimationTrack::Start(const Animation* animation, bool loop) {
    if (animation != nullptr && animation == animation_) {
        return;
    }
    animation_ = animation;
    loop_ = loop;
    time_ = 0.0;
}

void AnimationTrack::Update(float deltaSeconds) {
    if (animation_ == nullptr || !std::isfinite(deltaSeconds) || deltaSeconds <= 0.0f) {
        return;
    }
    const double duration = animation_->duration;
    time_ += deltaSeconds;
    // A zero-length loop is held at 0 here, because fmod by zero would give NaN.
    if (!loop_ || duration <= 0.0) {
        time_ = std::min(time_, duration);
    } else if (time_ >= duration) {
        // With a duration of 2 s, 2.2 s wraps to 0.2 s; one step may span several loops.
        time_ = std::fmod(time_, duration);
    }
}

bool AnimationTrack::IsComplete() const {
    return animation_ != nullptr && !loop_ && time_ >= animation_->duration;
}

}  // namespace corvalla::platform::skeleton
