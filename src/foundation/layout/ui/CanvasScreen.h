#pragma once

#include <cmath>

#include "foundation/layout/LayoutRect.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/ui/Canvas.h"

namespace corvalla::foundation::layout::ui {

// The screen a root canvas was given by the UI system, in the fixers' terms.
inline platform::engine::ScreenSize ScreenOf(const platform::ui::Canvas& canvas) {
    platform::core::Vector2 size = canvas.ScreenSize();
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

// The canvas's safe area in pixels, origin bottom left.
inline LayoutRect SafeAreaOf(const platform::ui::Canvas& canvas) {
    auto area = canvas.ScreenSafeArea();
    return {area.x, area.y, area.width, area.height};
}

}  // namespace corvalla::foundation::layout::ui
