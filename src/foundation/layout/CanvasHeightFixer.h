#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "foundation/layout/ICanvasScaler.h"
#include "platform/core/Vector.h"
#include "platform/engine/DeviceInfo.h"

namespace corvalla::foundation::layout {

// The canvas height factor of both layout fixers: on a screen narrower than 9:16 the canvas's
// reference height grows by the screen's height increase factor, so the interface keeps its
// proportions instead of being squeezed; wider screens keep the initial resolution.
class CanvasHeightFixer {
public:
    static constexpr float KFloatEpsilon = 0.01f;

    // initialResolution: the scaler's reference resolution as authored.
    explicit CanvasHeightFixer(platform::core::Vector2 initialResolution)
        : initialResolution_(initialResolution) {}

    // The factor to apply on this screen (the height increase factor, at least 1), or nothing when
    // the screen's factor is within KFloatEpsilon of the previous factor or the screen has no size.
    static std::optional<float> NextFactor(float previousFactor, platform::engine::ScreenSize screen);

    // Writes (initial width, initial height x factor) to the scaler when NextFactor gives one;
    // true when it wrote.
    bool Apply(ICanvasScaler& scaler, platform::engine::ScreenSize screen);

    platform::core::Vector2 InitialResolution() const { return initialResolution_; }
    float PreviousHeightIncreaseFactor() const { return previousHeightIncreaseFactor_; }

    // The scaler a fixer was given; throws InvalidOperationError naming the scene object without one.
    static ICanvasScaler& RequireScaler(const std::shared_ptr<ICanvasScaler>& scaler,
                                        std::string_view objectName);

private:
    platform::core::Vector2 initialResolution_;
    float previousHeightIncreaseFactor_ = 1.0f;
};

}  // namespace corvalla::foundation::layout
