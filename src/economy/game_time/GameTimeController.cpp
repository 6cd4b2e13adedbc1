/*
 * Forwards the game clock to two views through subscriptions made at construction. A time of day
 * goes to the clock face unchanged; a phase is first turned into a light item through the
 * configuration. Both subscriptions sit in the disposer and end with the controller.
 */
#include "economy/game_time/GameTimeController.h"

#include "platform/core/Errors.h"

namespace corvalla::economy::game_time {

GameTimeController::GameTimeController(std::shared_ptr<IGameTimeClockView> clockView,
                                       std::shared_ptr<IGameTimePhaseView> phaseView,
                                       std::shared_ptr<GameTimePhaseConfig> gameTimePhaseConfig,
                                       std::shared_ptr<IGameTimeProvider> gameTimeProvider)
    : gameTimePhaseConfig_(std::move(gameTimePhaseConfig)), gameTimePhaseView_(std::move(phaseView)) {
    if (!clockView) {
        throw platform::core::ArgumentNullError("clockView");
    }
    if (!gameTimePhaseView_) {
        throw platform::core::ArgumentNullError("phaseView");
    }
    disposer_->Add(gameTimeProvider->GameTime().Subscribe(
        [clockView](const platform::time::TimeSpan& time) { clockView->SetTime(time); }));
    disposer_->Add(gameTimeProvider->Phase().Subscribe([this](const GameTimePhase& phase) {
        const GameTimePhaseItem& item = gameTimePhaseConfig_->GetGameTimePhaseItem(phase);
        gameTimePhaseView_->SetLightIntensity(item.LightIntensity);
        gameTimePhaseView_->SetLightColor(item.LightColor);
    }));
}

GameTimeController::~GameTimeController() {
    // The phase callback captures this, so it has to end here, while the configuration and view it
    // reads still exist.
    disposer_->Dispose();
}

}  // namespace corvalla::economy::game_time
