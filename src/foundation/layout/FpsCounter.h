#pragma once

#include <string>

#include "foundation/layout/LayoutRect.h"
#include "platform/core/Vector.h"
#include "platform/engine/DeviceInfo.h"

namespace corvalla::foundation::layout {

// Where and how the frame-rate label is drawn: rect in pixels from the screen's top left.
struct FpsLabelLayout {
    LayoutRect rect;
    int fontSize = 0;
    platform::core::Color color;
};

// The debug frame-rate label's counting: frames per second of real time, averaged over windows
// of at least KUpdateFrequencyInSeconds. Debug builds only; RenderFps switches the label.
class FpsCounter {
public:
    static constexpr double KUpdateFrequencyInSeconds = 0.2;
    static constexpr platform::core::Color KTextColor{0.0f, 1.0f, 0.0f, 0.7f};

    // realTimeAtStart: real seconds since start when the label appears; the first window counts
    // from there.
    explicit FpsCounter(double realTimeAtStart) : lastTime_(realTimeAtStart) {}

    // Once per frame with the real seconds since start.
    void Update(double realTime);

    float Fps() const { return fps_; }
    // The rate truncated to an integer ("59").
    std::string Text() const;

    bool RenderFps() const { return renderFps_; }
    void SetRenderFps(bool renderFps) { renderFps_ = renderFps; }
    bool ShouldDraw(bool debugBuild) const { return debugBuild && renderFps_; }

    // Font size 2 % of the screen height; a margin of half that from the left and from the top
    // safe-area inset; as wide as the screen.
    static FpsLabelLayout LabelLayout(platform::engine::ScreenSize screen, float topSafeAreaInset);

private:
    double lastTime_;
    int framesRendered_ = 0;
    float fps_ = 0.0f;
    bool renderFps_ = true;
};

}  // namespace corvalla::foundation::layout
