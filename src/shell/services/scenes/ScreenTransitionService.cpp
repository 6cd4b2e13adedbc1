/*
 * Runs a fade as one tween sequence: cover up, short hold, callback, cover down, hide. The local
 * names speak of the cover, so fadeIn darkens the screen and fadeOut reveals it again. The stored
 * sequence is what tells a later call that a fade is still active.
 */
#include "shell/services/scenes/ScreenTransitionService.h"

#include <utility>

#include "foundation/lifetime/DisposableTweenExtensions.h"
#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::shell::services::scenes {

using foundation::logging::LoggerExtensions;
using platform::tween::Ease;

ScreenTransitionService::ScreenTransitionService(platform::di::Lazy<IScreenTransitionView> view,
                                                 std::shared_ptr<foundation::logging::ILogger> logger,
                                                 std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                                                 std::shared_ptr<platform::tween::TweenRunner> tweens,
                                                 std::shared_ptr<platform::engine::Engine> engine)
    : view_(std::move(view)),
      logger_(std::move(logger)),
      tweens_(std::move(tweens)),
      engine_(std::move(engine)) {
    lifecycle_ = foundation::lifetime::CustomLifecycle::Create(*disposer);
}

void ScreenTransitionService::FadeOutFadeIn(std::function<void()> onFadeOutCallback) {
    if (sequence_ && sequence_->IsActive()) {
        LoggerExtensions::Error(*logger_, "Fading animation is already in progress");
        return;
    }
    // Comes after the check above, so the lifecycle of a running fade is never reset by a refused
    // request.
    lifecycle_->Reset();

    std::shared_ptr<IScreenTransitionView> view = view_.Get();
    // Made transparent before it is shown, so the cover cannot appear with an alpha left from
    // earlier.
    view->SetAlpha(0.0f);
    view->SetVisible(true);

    // The tween callbacks hold the view weakly: once it is gone, reading gives 0 and writing does
    // nothing.
    std::weak_ptr<IScreenTransitionView> weak = view;
    auto alpha = [weak] {
        auto target = weak.lock();
        return target ? target->Alpha() : 0.0f;
    };
    auto setAlpha = [weak](float value) {
        if (auto target = weak.lock()) {
            target->SetAlpha(value);
        }
    };
    auto fadeIn = tweens_->To<float>(alpha, setAlpha, 1.0f, kFadeSeconds);
    fadeIn->SetEase(Ease::OutSine);
    auto fadeOut = tweens_->To<float>(alpha, setAlpha, 0.0f, kFadeSeconds);
    fadeOut->SetEase(Ease::InSine);

    sequence_ = tweens_->CreateSequence();
    // At a target of 60 frames per second the hold is about 0.017 s, so the whole sequence takes
    // about 0.317 s.
    sequence_->Append(fadeIn)
        .AppendInterval(1.0f / static_cast<float>(engine_->TargetFrameRate()))
        .AppendCallback([callback = std::move(onFadeOutCallback)] {
            // Calling an empty std::function would throw, so a fade without a callback just goes
            // on.
            if (callback) {
                callback();
            }
        })
        .Append(fadeOut);
    sequence_->OnComplete([weak] {
        if (auto target = weak.lock()) {
            target->SetVisible(false);
        }
    });
    // Completing the sequence, and not merely stopping it, matters because the hiding above hangs
    // on its completion.
    foundation::lifetime::DisposableTweenExtensions::AddTo(sequence_, *lifecycle_, true);
}

}  // namespace corvalla::shell::services::scenes
