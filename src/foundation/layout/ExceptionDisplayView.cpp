/*
 * Shows logged errors on a surface and fades them out with one sequence that is built up front and
 * replayed for each error. The constructor records the visible colours and leaves the sequence
 * paused; OnLogMessage puts those colours back, sets the text and restarts it.
 */
#include "foundation/layout/ExceptionDisplayView.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {

using platform::core::Color;
using platform::engine::LogLevel;

ExceptionDisplayView::ExceptionDisplayView(std::shared_ptr<platform::tween::TweenRunner> tweens,
                                           std::shared_ptr<IExceptionDisplaySurface> surface,
                                           float fadeDuration)
    : surface_(std::move(surface)) {
    if (!tweens) {
        throw platform::core::ArgumentNullError("tweens");
    }
    if (!surface_) {
        throw platform::core::ArgumentNullError("surface");
    }
    if (!std::isfinite(fadeDuration) || fadeDuration < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError("fadeDuration", "Fade duration must be 0 or more");
    }
    // Alpha is forced to 1 so that an overlay authored as transparent still becomes visible; the
    // fades below start from these colours.
    imageVisibleColor_ = Opaque(surface_->ImageColor());
    textVisibleColor_ = Opaque(surface_->TextColor());

    IExceptionDisplaySurface* target = surface_.get();  // outlived by the fade, which dies with us
    auto imageFade = tweens->Value<Color>(imageVisibleColor_, Transparent(imageVisibleColor_), fadeDuration,
                                          [target](Color c) { target->SetImageColor(c); });
    auto textFade = tweens->Value<Color>(textVisibleColor_, Transparent(textVisibleColor_), fadeDuration,
                                         [target](Color c) { target->SetTextColor(c); });
    fade_ = tweens->CreateSequence();
    // Join runs the text fade alongside the image fade, not after it.
    fade_->Append(imageFade).Join(textFade);
    // Without this the sequence would be killed after its first run and could not be restarted for
    // the next error.
    fade_->SetAutoKill(false);
    fade_->Pause();
}

ExceptionDisplayView::~ExceptionDisplayView() {
    // The setters hold a bare pointer to the surface, so they must not run once surface_ is
    // released.
    fade_->Kill();
}

bool ExceptionDisplayView::IsShown(LogLevel level) {
    return level == LogLevel::Error || level == LogLevel::Critical;
}

void ExceptionDisplayView::OnLogMessage(LogLevel level, std::string_view message) {
    if (!IsShown(level)) {
        return;
    }
    // A previous fade may have left both colours transparent.
    surface_->SetImageColor(imageVisibleColor_);
    surface_->SetTextColor(textVisibleColor_);
    surface_->SetText(message);
    fade_->Restart();
}

}  // namespace corvalla::foundation::layout
