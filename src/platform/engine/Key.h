#pragma once

namespace corvalla::platform::engine {

// The keys the game and the platform react to. The window backend maps the phone's back
// button to Escape.
enum class Key : int {
    Escape = 0,
    F1 = 1,
    F11 = 2,
    Backquote = 3,
};

namespace KeyExtensions {

inline constexpr int kCount = 4;

}  // namespace KeyExtensions

}  // namespace corvalla::platform::engine
