#pragma once

#include "platform/engine/LoopMode.h"

namespace corvalla::platform::engine {

struct EngineSettings {
    LoopMode mode = LoopMode::Headless;
    // The length of every headless frame, in seconds.
    double headlessDeltaSeconds = 1.0 / 60.0;
    // Frames per second the real-time loop aims at; also bounds the first frame after a resume.
    int targetFrameRate = 60;
    // The fixed step on the scaled clock, and how many steps one frame may run at most (the rest
    // of a long frame is dropped rather than replayed).
    double fixedStepSeconds = 0.02;
    int maxFixedStepsPerFrame = 5;
};

}  // namespace corvalla::platform::engine
