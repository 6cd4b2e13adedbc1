/*
 * Shows logged errors on a strip at the top of a canvas and forwards each line to the next sink.
 * In debug builds the constructor creates the strip and its label, wraps both in a surface and
 * hands that to the view, which receives every line from Write. In release builds the strip, label
 * and view stay null, and Write only forwards.
 */
#include "foundation/layout/ui/ExceptionOverlay.h"

#include "foundation/layout/ui/UiExceptionDisplaySurface.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::layout::ui {
namespace {

// Alpha is zero in both colours, so the strip and its text start out invisible.
constexpr platform::core::Color KStripColor{0.12f, 0.05f, 0.05f, 0.0f};
constexpr platform::core::Color KTextColor{1.0f, 0.55f, 0.5f, 0.0f};
constexpr float KStripHeight = 240.0f;  // canvas units at the top of the screen
constexpr float KMargin = 24.0f;
constexpr float KFontSize = 30.0f;

}  // namespace

ExceptionOverlay::ExceptionOverlay(const std::shared_ptr<platform::ui::Canvas>& canvas,
                                   std::shared_ptr<platform::render::text::TextLayouter> layouter,
                                   std::shared_ptr<platform::tween::TweenRunner> tweens,
                                   std::shared_ptr<platform::engine::ILogSink> next, bool debugBuild)
    : next_(std::move(next)) {
    if (!canvas) {
        throw platform::core::ArgumentNullError("canvas");
    }
    if (!tweens) {
        throw platform::core::ArgumentNullError("tweens");
    }
    // The argument checks above run in release builds too, so a missing canvas or tween runner
    // fails in either build.
    if (!debugBuild) {
        return;
    }
    strip_ = canvas->CreateChild<platform::ui::Image>("ExceptionDisplay");
    platform::ui::RectTransform t = platform::ui::RectTransform::Stretch();
    // Both anchors now sit on the canvas's top edge and the pivot is the strip's own top, so it
    // spans the full width and hangs 240 units down.
    t.anchorMin = {0.0f, 1.0f};
    t.pivot = {0.5f, 1.0f};
    t.sizeDelta = {0.0f, KStripHeight};
    strip_->SetTransform(t);
    strip_->SetColor(KStripColor);
    text_ = strip_->CreateChild<platform::ui::Label>(std::move(layouter), "Text");
    text_->SetTransform(platform::ui::RectTransform::Stretch(KMargin, KMargin, KMargin, KMargin));
    text_->SetFontSize(KFontSize);
    text_->SetColor(KTextColor);
    auto surface = std::make_shared<UiExceptionDisplaySurface>(strip_, text_);
    view_ = std::make_unique<ExceptionDisplayView>(std::move(tweens), surface);
    // The view takes the colours with alpha 1 as its visible ones; until an error it stays clear.
    surface->SetImageColor(KStripColor);
    surface->SetTextColor(KTextColor);
}

ExceptionOverlay::~ExceptionOverlay() {
    // The view goes first, since it works on the strip and label through the surface. The strip is
    // a child of the canvas, so it is destroyed explicitly.
    view_.reset();
    if (strip_) {
        strip_->Destroy();
    }
}

void ExceptionOverlay::Write(platform::engine::LogLevel level, std::string_view message) {
    if (view_) {
        view_->OnLogMessage(level, message);
    }
    // Forwarding does not depend on the view, and a null next sink simply ends the chain here.
    if (next_) {
        next_->Write(level, message);
    }
}

}  // namespace corvalla::foundation::layout::ui
