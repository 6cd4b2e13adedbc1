#pragma once

namespace corvalla::platform::engine {

enum class MouseButton : int {
    Left = 0,  // the primary button
    Right = 1,
    Middle = 2,
};

namespace MouseButtonExtensions {

inline constexpr int kCount = 3;

}  // namespace MouseButtonExtensions

}  // namespace corvalla::platform::engine
