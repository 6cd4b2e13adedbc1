/*
 * Adds wheel zoom and left-button dragging to the touch handling of the base class. In a frame
 * without touches the base step runs first, then the wheel, then the drag, and a last clamp keeps
 * the view inside the bounds. Both gestures compare two world points and shift the camera by their
 * difference. A stored cursor position means that a press is in progress.
 */
#include "presentation/camera/GameCameraMouseModel.h"

namespace corvalla::presentation::camera {

using platform::core::Vector2;
using platform::core::Vector3;
using platform::engine::MouseButton;

GameCameraMouseModel::GameCameraMouseModel(
    std::shared_ptr<IGameCameraView> camera, std::shared_ptr<IGameCameraConfig> config,
    std::shared_ptr<IGameCameraMouseInputConfig> mouseInputConfig,
    std::shared_ptr<IGameCameraBoundsProvider> boundsProvider,
    std::shared_ptr<panels::IPanelManagementService> panelManagementService,
    std::shared_ptr<platform::engine::Input> input)
    : GameCameraTouchModel(std::move(camera), std::move(config), std::move(boundsProvider),
                           std::move(panelManagementService), std::move(input)),
      mouseInputConfig_(std::move(mouseInputConfig)) {
    // UpdateInternal does not run while input is blocked, so a release in that time would go
    // unseen. Keeping the old position would make the next drag jump by the whole distance moved
    // meanwhile.
    disposer_->Add(IsUserInputBlocked().Subscribe([this](bool blocked) {
        if (blocked) {
            lastDragPosition_.reset();
        }
    }));
    disposer_->Add(IsUserInputEnabled().Subscribe([this](bool enabled) {
        if (!enabled) {
            lastDragPosition_.reset();
        }
    }));
}

void GameCameraMouseModel::UpdateInternal() {
    GameCameraTouchModel::UpdateInternal();
    // The base class has already handled the fingers. Dropping the drag makes a button still held
    // afterwards start again from its current position.
    if (PlayerInput().TouchCount() > 0) {
        lastDragPosition_.reset();
        return;
    }
    ZoomAroundCursor();
    Drag();
    ClampCameraPosition();
}

void GameCameraMouseModel::ZoomAroundCursor() {
    const platform::engine::Input& input = PlayerInput();
    const float notches = input.ScrollDelta().y;
    if (notches == 0.0f || input.IsPointerOverUi()) {
        return;
    }
    IGameCameraView& camera = Camera();
    const Vector2 cursor = input.MousePosition();
    // Must be read before the size changes, as the same cursor pixel shows another world point
    // afterwards.
    const Vector3 before = camera.ScreenToWorldPoint(cursor);
    // The wheel away from the player zooms in (a smaller size).
    SetOrthographicSizeSafe(camera.OrthographicSize() - notches * mouseInputConfig_->MouseZoomSpeed());
    const Vector3 after = camera.ScreenToWorldPoint(cursor);
    // With the centre at y 0 and the cursor halfway to the top edge, going from size 6 to 4 moves
    // the point under it from 3 to 2; shifting the camera by 1 brings 3 back. If the size was
    // already at its limit, the difference is zero.
    SetPositionSafe(camera.Position() + (before - after));
}

void GameCameraMouseModel::Drag() {
    const platform::engine::Input& input = PlayerInput();
    if (!input.IsMouseButtonHeld(MouseButton::Left)) {
        lastDragPosition_.reset();
        return;
    }
    const Vector2 cursor = input.MousePosition();
    if (!lastDragPosition_) {
        // The press (or the first frame the camera may take it up) decides who owns it.
        dragOwnedByUi_ = input.IsPointerOverUi();
        // The first frame only records the cursor and moves nothing.
        lastDragPosition_ = cursor;
        return;
    }
    // The owner is kept until the stored position is cleared, so sliding off the UI with the
    // button held does not start a drag.
    if (dragOwnedByUi_) {
        return;
    }
    IGameCameraView& camera = Camera();
    const Vector3 grabbed = camera.ScreenToWorldPoint(*lastDragPosition_);
    const Vector3 underCursor = camera.ScreenToWorldPoint(cursor);
    // The camera moves against the cursor: if the cursor goes from world x 2 to 3, the camera
    // shifts by -1 and 2 is under it again.
    SetPositionSafe(camera.Position() + (grabbed - underCursor));
    // Advances even when the bounds held the camera back, so turning round at an edge moves the
    // view without first making up the lost distance.
    lastDragPosition_ = cursor;
}

}  // namespace corvalla::presentation::camera
