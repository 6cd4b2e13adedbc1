/*
 * Checks the clock's settings and splits each raw frame duration into real, unscaled and scaled
 * time. A resume only sets a flag, which the next unpaused Advance uses up.
 */
#include "platform/engine/EngineClock.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::engine {

EngineClock::EngineClock(double resumeDeltaLimit) : resumeDeltaLimit_(1.0) {
    SetResumeDeltaLimit(resumeDeltaLimit);
}

void EngineClock::SetTimeScale(float timeScale) {
    if (!std::isfinite(timeScale) || timeScale < 0.0f) {
        throw core::ArgumentOutOfRangeError("timeScale", "The time scale must be a number of at least 0");
    }
    timeScale_ = timeScale;
}

void EngineClock::SetResumeDeltaLimit(double seconds) {
    if (!std::isfinite(seconds) || !(seconds > 0.0)) {
        throw core::ArgumentOutOfRangeError("seconds", "The resume limit must be above 0");
    }
    resumeDeltaLimit_ = seconds;
}

void EngineClock::SetPaused(bool paused) {
    if (paused_ && !paused) {
        // Only a change from paused to running arms the clamp, so repeating SetPaused(false)
        // leaves ordinary frames alone.
        clampNext_ = true;
    }
    paused_ = paused;
}

void EngineClock::Advance(double rawDelta) {
    const double raw = std::isfinite(rawDelta) ? std::max(rawDelta, 0.0) : 0.0;
    realtime_ += raw;
    if (paused_) {
        unscaledDelta_ = 0.0;
        scaledDelta_ = 0.0;
        return;
    }
    // With a limit of 0.25 and scale 2, a raw 10 s frame after a resume gives 0.25 unscaled and
    // 0.5 scaled, while realtime_ gains the full 10.
    unscaledDelta_ = clampNext_ ? std::min(raw, resumeDeltaLimit_) : raw;
    clampNext_ = false;
    scaledDelta_ = unscaledDelta_ * static_cast<double>(timeScale_);
    scaledTime_ += scaledDelta_;
}

}  // namespace corvalla::platform::engine
