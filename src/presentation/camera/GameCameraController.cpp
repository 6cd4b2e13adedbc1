/*
 * Turns the model's focus and zoom requests into tweens and drives the model's step on each late
 * update. A request arrives through the provider, its sequence writes position and size through
 * the movement modifier, and the running state goes back to the model through SetIsMoving. That
 * report closes the model's gate for the player's input while a move runs. Initialize must run
 * before requests are played, since the constructor only places the camera.
 */
#include "presentation/camera/GameCameraController.h"

#include "foundation/lifetime/DisposableTweenExtensions.h"
#include "platform/tween/Sequence.h"

namespace corvalla::presentation::camera {

using foundation::lifetime::DisposableTweenExtensions;
using platform::core::Vector3;

GameCameraController::GameCameraController(std::shared_ptr<IGameCameraView> view,
                                           std::shared_ptr<IGameCameraProvider> provider,
                                           std::shared_ptr<IGameCameraModifier> modifier,
                                           std::shared_ptr<IGameCameraMovementModifier> movementModifier,
                                           std::shared_ptr<IGameCameraConfig> config,
                                           std::shared_ptr<platform::tween::TweenRunner> tweens,
                                           std::shared_ptr<platform::rx::IFrameSource> frames)
    : provider_(std::move(provider)),
      modifier_(std::move(modifier)),
      movementModifier_(std::move(movementModifier)),
      config_(std::move(config)),
      tweens_(std::move(tweens)),
      frames_(std::move(frames)) {
    // The two serial holders are registered once; each new move swaps the tween inside its holder,
    // so the disposer does not grow with the number of moves.
    disposer_->Add(focusTweenDisposer_);
    disposer_->Add(zoomTweenDisposer_);
    // The default position is first written without regard to the bounds. The size must follow
    // before the clamped write, because the allowed range of the centre depends on it: in a box
    // from -10 to 10 in height, size 5 allows y from -5 to 5, size 8 only -2 to 2.
    view->SetPosition(config_->DefaultPosition());
    movementModifier_->SetOrthographicSizeSafe(config_->DefaultZoom());
    movementModifier_->SetPositionSafe(config_->DefaultPosition());
}

GameCameraController::~GameCameraController() {
    // The tweens' callbacks reach this controller: they end before its members go.
    disposer_->Dispose();
}

void GameCameraController::Initialize() {
    disposer_->Add(
        provider_->OnFocusOn().Subscribe([this](const CameraFocusOptions& options) { PlayFocus(options); }));
    disposer_->Add(provider_->OnZoomTo().Subscribe([this](float size) { PlayZoom(size); }));
    disposer_->Add(frames_->OnLateUpdate().Subscribe([this] { modifier_->Update(); }));
}

// Call this after changing either flag. If the focus ends while a zoom still runs, it reports true
// again, and the model sees false only once both have ended.
void GameCameraController::ReportMoving() {
    modifier_->SetIsMoving(focusRunning_ || zoomRunning_);
}

void GameCameraController::PlayFocus(const CameraFocusOptions& options) {
    const float duration = config_->MoveDurationInSeconds();
    auto sequence = tweens_->CreateSequence();
    // The tweens hold a plain pointer, which stays valid because this controller shares ownership
    // of the modifier and ends the tweens in its destructor.
    IGameCameraMovementModifier* movement = movementModifier_.get();
    sequence->Append(tweens_->To<Vector3>(
        [movement] { return movement->Position(); },
        [movement](Vector3 position) { movement->SetPositionSafe(position); }, options.target, duration));
    // Joined with the same duration as the position tween, so both arrive together.
    sequence->Join(tweens_->To<float>([movement] { return movement->Zoom(); },
                                      [movement](float size) { movement->SetOrthographicSizeSafe(size); },
                                      options.zoom, duration));
    // The delay is part of the sequence, so completion comes after it: a 0.5 s move with a 0.2 s
    // delay keeps the camera moving for 0.7 s.
    sequence->AppendInterval(config_->MoveEndDelayInSeconds());
    sequence->OnComplete([this] {
        focusRunning_ = false;
        ReportMoving();
    });
    // A running focus stops where it is, without its completion.
    focusTweenDisposer_->Set(DisposableTweenExtensions::ToDisposable(sequence, false));
    // Set after the swap, so the flag stands for the new sequence.
    focusRunning_ = true;
    ReportMoving();
}

void GameCameraController::PlayZoom(float orthographicSize) {
    auto sequence = tweens_->CreateSequence();
    IGameCameraMovementModifier* movement = movementModifier_.get();
    sequence->Append(tweens_->To<float>([movement] { return movement->Zoom(); },
                                        [movement](float size) {
                                            movement->SetOrthographicSizeSafe(size);
                                            // A growing size narrows the centre's range, so the
                                            // unchanged position has to be clamped again at each
                                            // step. In a box from -10 to 10, a centre at y 5 fits
                                            // size 5, but at size 6 it must move to 4.
                                            movement->SetPositionSafe(movement->Position());
                                        },
                                        orthographicSize, config_->MoveDurationInSeconds()));
    sequence->OnComplete([this] {
        zoomRunning_ = false;
        ReportMoving();
    });
    zoomTweenDisposer_->Set(DisposableTweenExtensions::ToDisposable(sequence, false));
    zoomRunning_ = true;
    ReportMoving();
}

}  // namespace corvalla::presentation::camera
