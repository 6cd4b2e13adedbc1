#pragma once

namespace corvalla::platform::tween {

// How a looping tween begins its next loop.
enum class LoopType : int {
    Restart = 0,      // jump back to the start values
    Yoyo = 1,         // play backwards, then forwards again
    Incremental = 2,  // value tweens continue from where the last loop ended; others restart
};

}  // namespace corvalla::platform::tween
