#pragma once

#include "platform/skeleton/Animation.h"

namespace corvalla::platform::skeleton {

// The one animation a skeleton instance plays, with its clock. Time counts from the start of the
// animation; a looping track wraps at the animation's duration, a one-shot track stops at its end.
class AnimationTrack {
public:
    // Starting the animation that is already playing changes nothing: its time goes on. Starting
    // another one (or null, to stop) starts from time 0.
    void Start(const Animation* animation, bool loop);
    void Clear() { Start(nullptr, false); }

    // Advances the clock; negative or non-finite steps are ignored.
    void Update(float deltaSeconds);

    const Animation* Current() const { return animation_; }
    bool Loops() const { return loop_; }
    // Seconds into the current animation (wrapped for a looping track), 0 when nothing plays.
    float Time() const { return static_cast<float>(time_); }
    // True once a one-shot animation has reached its end.
    bool IsComplete() const;

private:
    const Animation* animation_ = nullptr;
    bool loop_ = false;
    double time_ = 0.0;
};

}  // namespace corvalla::platform::skeleton
