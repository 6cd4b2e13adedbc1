#pragma once

#include <memory>
#include <string_view>

#include "foundation/layout/IExceptionDisplaySurface.h"
#include "platform/core/Vector.h"
#include "platform/engine/LogLevel.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::foundation::layout {

// The debug overlay that shows each logged error: the message appears at full opacity and fades
// out over the fade duration; a new error shows at once and restarts the fade.
class ExceptionDisplayView {
public:
    static constexpr float KDefaultFadeDuration = 2.0f;

    // Takes the surface's current colours with alpha 1 as the visible colours and prepares the
    // paused fade. Throws ArgumentNullError without tweens or surface, ArgumentOutOfRangeError
    // for a negative or non-finite fade duration.
    ExceptionDisplayView(std::shared_ptr<platform::tween::TweenRunner> tweens,
                         std::shared_ptr<IExceptionDisplaySurface> surface,
                         float fadeDuration = KDefaultFadeDuration);
    // Kills the fade.
    ~ExceptionDisplayView();
    ExceptionDisplayView(const ExceptionDisplayView&) = delete;
    ExceptionDisplayView& operator=(const ExceptionDisplayView&) = delete;

    // Shows errors and critical errors; other levels are ignored.
    void OnLogMessage(platform::engine::LogLevel level, std::string_view message);

    static bool IsShown(platform::engine::LogLevel level);

private:
    static platform::core::Color Opaque(platform::core::Color color) {
        return {color.r, color.g, color.b, 1.0f};
    }
    static platform::core::Color Transparent(platform::core::Color color) {
        return {color.r, color.g, color.b, 0.0f};
    }

    std::shared_ptr<IExceptionDisplaySurface> surface_;
    platform::core::Color imageVisibleColor_;
    platform::core::Color textVisibleColor_;
    std::shared_ptr<platform::tween::Sequence> fade_;
};

}  // namespace corvalla::foundation::layout
