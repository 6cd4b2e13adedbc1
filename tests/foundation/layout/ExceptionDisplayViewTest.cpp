/*
 * Tests the view that shows logged errors on screen and lets them fade. A message of level Error
 * or Critical sets the text, raises image and text to full opacity and starts a fade in the tween
 * runner, which the tests move forward by hand. Lower levels leave the surface alone. The view may
 * go away before its fade is over, so its tween has to end with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/layout/ExceptionDisplayView.h"

namespace corvalla::foundation::layout {
namespace {

using platform::core::Color;
using platform::engine::LogLevel;
using platform::tween::TweenRunner;

class FakeSurface final : public IExceptionDisplaySurface {
public:
    Color ImageColor() const override { return image; }
    void SetImageColor(Color color) override { image = color; }
    Color TextColor() const override { return text; }
    void SetTextColor(Color color) override { text = color; }
    void SetText(std::string_view value) override { message = value; }

    // The red part is not zero, so a fade that overwrote the whole colour instead of just its
    // alpha would show.
    Color image{0.2f, 0, 0, 0};  // authored invisible
    Color text{1, 1, 1, 0};
    std::string message;
};

class ExceptionDisplayViewTest : public testing::Test {
protected:
    std::shared_ptr<TweenRunner> tweens = std::make_shared<TweenRunner>();
    std::shared_ptr<FakeSurface> surface = std::make_shared<FakeSurface>();
};

TEST_F(ExceptionDisplayViewTest, ErrorsShowAtFullOpacityAndFadeOut) {
    ExceptionDisplayView view(tweens, surface);
    view.OnLogMessage(LogLevel::Error, "Cash went negative");
    EXPECT_EQ(surface->message, "Cash went negative");
    EXPECT_EQ(surface->image, (Color{0.2f, 0, 0, 1}));
    EXPECT_EQ(surface->text, (Color{1, 1, 1, 1}));

    // One second in, the fade is under way; after 2.5 s in total it is over.
    tweens->Update(1.0f);
    EXPECT_GT(surface->text.a, 0.0f);
    EXPECT_LT(surface->text.a, 1.0f);
    EXPECT_FLOAT_EQ(surface->image.a, surface->text.a) << "image and text fade together";
    tweens->Update(1.5f);
    EXPECT_FLOAT_EQ(surface->text.a, 0.0f);
    EXPECT_FLOAT_EQ(surface->image.r, 0.2f);

    // The first fade has run to its end by now, and it must still be able to start again for a
    // later message.
    view.OnLogMessage(LogLevel::Critical, "[FATAL] Save failed");
    EXPECT_EQ(surface->message, "[FATAL] Save failed") << "the fade is reused";
    EXPECT_FLOAT_EQ(surface->text.a, 1.0f);
}

TEST_F(ExceptionDisplayViewTest, SecondErrorWithinTheFadeRestartsIt) {
    ExceptionDisplayView view(tweens, surface);
    view.OnLogMessage(LogLevel::Error, "first");
    tweens->Update(1.0f);
    // Measured instead of written down, so the test does not depend on the easing or the length of
    // the fade.
    const float alphaAfterOneSecond = surface->text.a;
    // Moves the first fade on to 1.5 s. Had the second message not restarted it, the alpha below
    // would belong to 2.5 s instead of 1 s.
    tweens->Update(0.5f);

    view.OnLogMessage(LogLevel::Error, "second");
    EXPECT_EQ(surface->message, "second");
    EXPECT_FLOAT_EQ(surface->text.a, 1.0f);
    tweens->Update(1.0f);
    EXPECT_FLOAT_EQ(surface->text.a, alphaAfterOneSecond);
}

TEST_F(ExceptionDisplayViewTest, OtherLevelsAreIgnored) {
    ExceptionDisplayView view(tweens, surface);
    for (LogLevel level : {LogLevel::Trace, LogLevel::Debug, LogLevel::Information, LogLevel::Warning}) {
        view.OnLogMessage(level, "noise");
    }
    EXPECT_TRUE(surface->message.empty());
    EXPECT_FLOAT_EQ(surface->text.a, 0.0f);
}

TEST_F(ExceptionDisplayViewTest, DestroyedViewStopsItsFade) {
    {
        // The inner scope destroys the view while its fade is still at the start.
        ExceptionDisplayView view(tweens, surface);
        view.OnLogMessage(LogLevel::Error, "boom");
    }
    tweens->Update(1.0f);
    // Still 1 after a second in which a live fade would have lowered it: the tween was dropped,
    // not played to its end.
    EXPECT_FLOAT_EQ(surface->text.a, 1.0f);
    EXPECT_EQ(tweens->Count(), 0u);
}

}  // namespace
}  // namespace corvalla::foundation::layout
