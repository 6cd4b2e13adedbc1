#pragma once

namespace corvalla::platform::engine {

// How the frame loop measures time.
enum class LoopMode : int {
    Headless = 0,  // every frame lasts the fixed headless delta; frames run as fast as possible
    RealTime = 1,  // frames last what the clock says; the loop sleeps to the target frame rate
};

}  // namespace corvalla::platform::engine
