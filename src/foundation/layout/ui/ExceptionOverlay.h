#pragma once

#include <memory>

#include "foundation/layout/ExceptionDisplayView.h"
#include "platform/engine/ILogSink.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace corvalla::foundation::layout::ui {

// The debug error overlay drawn with the ui toolkit: a dark strip along the top of the screen
// with the last error's text, fading out after each error. It is a log sink: put it in front of
// the engine's sink (it passes every line on to `next`).
class ExceptionOverlay final : public platform::engine::ILogSink {
public:
    // In debug builds, adds the strip to the canvas (hidden until the first error); in release
    // builds nothing is drawn and lines only pass on. Throws ArgumentNullError without canvas
    // or tweens.
    ExceptionOverlay(const std::shared_ptr<platform::ui::Canvas>& canvas,
                     std::shared_ptr<platform::render::text::TextLayouter> layouter,
                     std::shared_ptr<platform::tween::TweenRunner> tweens,
                     std::shared_ptr<platform::engine::ILogSink> next, bool debugBuild);
    ~ExceptionOverlay() override;
    ExceptionOverlay(const ExceptionOverlay&) = delete;
    ExceptionOverlay& operator=(const ExceptionOverlay&) = delete;

    void Write(platform::engine::LogLevel level, std::string_view message) override;

    // Null in release builds.
    const std::shared_ptr<platform::ui::Image>& Strip() const { return strip_; }
    const std::shared_ptr<platform::ui::Label>& Text() const { return text_; }

private:
    std::shared_ptr<platform::engine::ILogSink> next_;
    std::shared_ptr<platform::ui::Image> strip_;
    std::shared_ptr<platform::ui::Label> text_;
    std::unique_ptr<ExceptionDisplayView> view_;
};

}  // namespace corvalla::foundation::layout::ui
