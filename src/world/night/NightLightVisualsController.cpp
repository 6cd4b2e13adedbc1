/*
 * Follows the game clock's phase and sets the night lights to match. Initialize subscribes to the
 * phase, OnPhase picks between a direct set and a fade, and FadeTo builds the delayed tween. At
 * most one fade is kept in fade_, and StopFade ends it before another change takes over.
 */
#include "world/night/NightLightVisualsController.h"

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::world::night {

using economy::game_time::GameTimePhase;

NightLightVisualsController::NightLightVisualsController(
    std::shared_ptr<INightLightsView> view, std::shared_ptr<economy::game_time::IGameTimeProvider> gameTime,
    std::shared_ptr<NightVisualsConfig> config, std::shared_ptr<platform::tween::TweenRunner> tweens)
    : view_(std::move(view)),
      gameTime_(std::move(gameTime)),
      config_(std::move(config)),
      tweens_(std::move(tweens)) {}

NightLightVisualsController::~NightLightVisualsController() {
    // Disposed here, while the members still exist, because the registered callbacks use this
    // object.
    disposer_->Dispose();
}

void NightLightVisualsController::Initialize() {
    // Registered before the subscription, so the cleanup is in place before a phase can start a
    // fade.
    disposer_->Add(platform::rx::Disposable::Create([this] { StopFade(); }));
    disposer_->Add(gameTime_->Phase().Subscribe([this](GameTimePhase phase) { OnPhase(phase); }));
}

void NightLightVisualsController::OnPhase(GameTimePhase phase) {
    float target = 0.0f;
    switch (phase) {
        case GameTimePhase::Night:
            target = 1.0f;
            break;
        // Keeps the target of 0, so Dawn fades out from whatever alpha the lights have.
        case GameTimePhase::Dawn:
            break;
        case GameTimePhase::Morning:
        case GameTimePhase::Midday:
        case GameTimePhase::Afternoon:
        case GameTimePhase::Evening:
            // A fade left running would overwrite the 0 set on the next line.
            StopFade();
            view_->SetAlpha(0.0f);
            first_ = false;
            return;
        default:
            throw platform::core::ArgumentOutOfRangeError("phase");
    }
    // Starting in Night sets alpha 1 at once; a following Dawn then fades from 1 to 0. A daytime
    // start clears the flag too, so the first Night after it fades.
    if (first_) {
        first_ = false;
        StopFade();
        view_->SetAlpha(target);
        return;
    }
    FadeTo(target);
}

void NightLightVisualsController::StopFade() {
    if (fade_) {
        // Moved out first, so fade_ is already empty while Kill runs.
        auto fade = std::move(fade_);
        fade->Kill();
    }
}

void NightLightVisualsController::FadeTo(float alpha) {
    StopFade();
    auto view = view_;
    auto sequence = tweens_->CreateSequence();
    sequence->AppendInterval(config_->FadeDelay);
    // The start alpha is read now, after the old fade has stopped. The full FadeDuration applies
    // even to a partial change: from 0.4 to 0 takes as long as from 1 to 0. The setter holds its
    // own reference to the view.
    auto value = tweens_->Value<float>(view->Alpha(), alpha, config_->FadeDuration,
                                       [view](float current) { view->SetAlpha(current); });
    value->SetEase(platform::tween::Ease::Linear);
    sequence->Append(value);
    sequence->SetEase(platform::tween::Ease::OutSine);
    // Drops the finished sequence so that a later StopFade has nothing to kill.
    sequence->OnComplete([this] { fade_.reset(); });
    fade_ = sequence;
}

}  // namespace corvalla::world::night
