/*
 * Switches the game's systems back on in one pass and completes without waiting. Start makes all
 * its calls on the injected modifiers in sequence, and nothing is remembered between calls.
 */
#include "presentation/tutorials/steps/FinishStartGameTutorialStep.h"

#include <utility>

namespace corvalla::presentation::tutorials::steps {

FinishStartGameTutorialStep::FinishStartGameTutorialStep(
    int stepIndex, std::shared_ptr<actors::customers::spawning::ICustomerSpawnStrategy> customerSpawnStrategy,
    std::shared_ptr<actors::special::spawning::IInstantCashSpawner> instantCashSpawner,
    std::shared_ptr<economy::game_time::IGameTimeModifier> gameTimeModifier,
    std::shared_ptr<camera::IGameCameraModifier> gameCameraModifier,
    std::shared_ptr<arrow::ITutorialArrowModifier> tutorialArrowModifier,
    std::shared_ptr<economy::idle_cash::IIdleTimeModifier> idleTimeModifier,
    std::shared_ptr<economy::instant_cash::IInstantCashActorModifier> instantCashActorModifier)
    : TutorialStepBase(stepIndex),
      customerSpawnStrategy_(std::move(customerSpawnStrategy)),
      instantCashSpawner_(std::move(instantCashSpawner)),
      gameTimeModifier_(std::move(gameTimeModifier)),
      gameCameraModifier_(std::move(gameCameraModifier)),
      tutorialArrowModifier_(std::move(tutorialArrowModifier)),
      idleTimeModifier_(std::move(idleTimeModifier)),
      instantCashActorModifier_(std::move(instantCashActorModifier)) {}

void FinishStartGameTutorialStep::Start() {
    // The switches are set outright, not toggled, so a system that is already on is simply given
    // true again.
    gameTimeModifier_->SetIsEnabled(true);
    customerSpawnStrategy_->SetIsEnabled(true);
    instantCashSpawner_->SetIsEnabled(true);
    // User input and focus restore are separate switches of the camera, so both are set.
    gameCameraModifier_->SetIsUserInputEnabled(true);
    gameCameraModifier_->SetIsFocusRestoreEnabled(true);
    idleTimeModifier_->SetIsEnabled(true);
    instantCashActorModifier_->SetIsEnabled(true);
    tutorialArrowModifier_->HideArrows();
    // The counterpart of the BlockInput call in BlockInputTutorialStep; hiding the arrow is a call
    // of its own.
    tutorialArrowModifier_->AllowInput();
    // Comes last, because whatever follows may start inside this call and should find the systems
    // already switched on.
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
