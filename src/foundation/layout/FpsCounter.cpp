/*
 * Counts frames until a time window is full, then turns the count into a rate that holds until the
 * next window closes.
 */
#include "foundation/layout/FpsCounter.h"

namespace corvalla::foundation::layout {

void FpsCounter::Update(double realTime) {
    ++framesRendered_;
    double elapsed = realTime - lastTime_;
    if (elapsed >= KUpdateFrequencyInSeconds) {
        // Divides by the time really elapsed: 12 frames in 0.25 s give 48.
        fps_ = static_cast<float>(framesRendered_ / elapsed);
        framesRendered_ = 0;
        lastTime_ = realTime;
    }
}

std::string FpsCounter::Text() const {
    return std::to_string(static_cast<int>(fps_));
}

FpsLabelLayout FpsCounter::LabelLayout(platform::engine::ScreenSize screen, float topSafeAreaInset) {
    // Integer division drops the remainder: a height of 1080 gives 21, and a margin of 10.
    const int height = screen.height * 2 / 100;
    const int margin = screen.height * 2 / 200;
    FpsLabelLayout layout;
    layout.rect = {static_cast<float>(margin), topSafeAreaInset + static_cast<float>(margin),
                   static_cast<float>(screen.width), static_cast<float>(height)};
    layout.fontSize = height;
    layout.color = KTextColor;
    return layout;
}

}  // namespace corvalla::foundation::layout
