/*
 * Runs the layout adapters against a real UiSystem and a screen canvas, so the fixers, the fill
 * target, the error overlay and the frame rate label are judged by the UI elements they change.
 * The fixer test sets a window size and safe area first, then calls ui_.Update and reads the
 * canvas and content offsets. The second test checks what the smaller adapters draw, and what they
 * leave out when created disabled.
 */
#include <gtest/gtest.h>

#include "foundation/layout/ui/ExceptionOverlay.h"
#include "foundation/layout/ui/FpsLabel.h"
#include "foundation/layout/ui/ImageFillTarget.h"
#include "foundation/layout/ui/UiCanvasScaleFixer.h"
#include "foundation/layout/ui/UiSafeAreaFixer.h"
#include "platform/engine/MemoryLogSink.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/ui/UiSystem.h"

namespace corvalla::foundation::layout::ui {
namespace {

using platform::core::Vector2;

class UiLayoutAdaptersTest : public testing::Test {
protected:
    platform::ui::UiSystem ui_;
    std::shared_ptr<platform::ui::Canvas> canvas_ = ui_.CreateScreenCanvas("Hud");
    std::shared_ptr<platform::render::text::TextLayouter> layouter_ =
        std::make_shared<platform::render::text::TextLayouter>(
            std::make_shared<platform::render::text::FontLibrary>());
};

TEST_F(UiLayoutAdaptersTest, FixersFollowTheWindowOnARealCanvas) {
    auto content = canvas_->CreateChild<platform::ui::UiElement>("Content");
    content->SetTransform(platform::ui::RectTransform::Stretch());
    ui_.SetScreenSize({1080, 1920});
    auto fixer = UiSafeAreaFixer::Attach(canvas_, content);

    // A 9:16 window without insets keeps the authored canvas and offsets.
    ui_.Update(0.016f);
    EXPECT_EQ(canvas_->ReferenceResolution(), (Vector2{1080, 1920}));
    EXPECT_EQ(content->OffsetMax(), (Vector2{0, 0}));

    // A narrow phone (9:19.5) with a notch and a home bar: a taller canvas, content kept inside.
    ui_.SetScreenSize({900, 1950});
    // The rectangle leaves 60 pixels free at its low y edge and 90 at the other, as 1950 - 60 -
    // 1800 = 90.
    ui_.SetSafeArea(platform::render::RectF{0, 60, 900, 1950 - 60 - 90});
    ui_.Update(0.016f);
    // The authored 9:16 ratio divided by the window's ratio: 0.5625 / 0.4615 = 1.21875, which
    // takes the reference height from 1920 to 2340.
    float factor = 0.5625f / (900.0f / 1950.0f);
    EXPECT_NEAR(canvas_->ReferenceResolution().y, 1920.0f * factor, 0.5f);
    float height = canvas_->ReferenceResolution().y;
    // One screen pixel is 2340 / 1950 = 1.2 canvas units, so OffsetMax.y is -90 * 1.2 = -108 and
    // OffsetMin.y is 60 * 1.2 = 72.
    EXPECT_NEAR(content->OffsetMax().y, -height * 90.0f / 1950.0f, 0.01f);
    EXPECT_NEAR(content->OffsetMin().y, height * 60.0f / 1950.0f, 0.01f);
    // The content's rectangle ends where the safe area does on screen.
    EXPECT_NEAR(content->ScreenRect().y, 60.0f, 0.5f);
    EXPECT_NEAR(content->ScreenRect().height, 1950.0f - 150.0f, 0.5f);

    // An inactive fixer leaves the canvas alone.
    fixer->SetActive(false);
    // This window gave a height of 1920 while the fixer was active; now the height must stay at
    // 2340.
    ui_.SetScreenSize({1080, 1920});
    ui_.Update(0.016f);
    EXPECT_NEAR(canvas_->ReferenceResolution().y, 1920.0f * factor, 0.5f);

    auto scale = UiCanvasScaleFixer::Attach(ui_.CreateScreenCanvas("Other"));
    ui_.SetScreenSize({900, 1950});
    ui_.Update(0.016f);
    EXPECT_GT(scale->Fixer().HeightFixer().PreviousHeightIncreaseFactor(), 1.2f);
}

TEST_F(UiLayoutAdaptersTest, FillAmountErrorOverlayAndFpsLabel) {
    auto image = canvas_->CreateChild<platform::ui::Image>();
    ImageFillTarget fill(image);
    fill.SetFloat("_Fill", 0.4f);
    // A property with another name must not reach the image, which keeps 0.4.
    fill.SetFloat("_Other", 0.9f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.4f);

    auto tweens = std::make_shared<platform::tween::TweenRunner>();
    auto memory = std::make_shared<platform::engine::MemoryLogSink>();
    ExceptionOverlay overlay(canvas_, layouter_, tweens, memory, true);
    EXPECT_FLOAT_EQ(overlay.Strip()->GetColor().a, 0.0f);
    // The tween runner is not updated in this test, so the strip has to reach full alpha inside
    // Write itself.
    overlay.Write(platform::engine::LogLevel::Error, "oven on fire");
    EXPECT_FLOAT_EQ(overlay.Strip()->GetColor().a, 1.0f);
    EXPECT_EQ(overlay.Text()->Text(), "oven on fire");
    EXPECT_EQ(memory->Lines().size(), 1u);
    // Created disabled, the overlay builds no strip, and Write must cope with that and with the
    // null inner sink.
    ExceptionOverlay release(canvas_, layouter_, tweens, nullptr, false);
    EXPECT_EQ(release.Strip(), nullptr);
    release.Write(platform::engine::LogLevel::Error, "ignored");

    EXPECT_EQ(FpsLabel::Create(canvas_, layouter_, false), nullptr);
    ui_.SetScreenSize({1080, 1920});
    auto fps = FpsLabel::Create(canvas_, layouter_, true);
    // Thirty frames of 0.02 s make 0.6 s of UI time, and 1 / 0.02 gives the expected 50.
    for (int i = 0; i < 30; ++i) {
        ui_.Update(0.02f);
    }
    EXPECT_EQ(fps->Text(), "50");
}

}  // namespace
}  // namespace corvalla::foundation::layout::ui
