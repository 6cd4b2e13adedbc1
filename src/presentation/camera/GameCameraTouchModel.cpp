/*
 * Turns one finger into a drag and two into a pinch that zooms and pans at once. The stored
 * previous positions double as the gesture's state: none means nothing taken up, one a drag, two a
 * pinch. Each frame first settles whether the UI owns the gesture, then compares the fingers with
 * the stored positions and stores the new ones. A frame that starts a gesture only records, so the
 * camera moves from the next frame on.
 */
#include "presentation/camera/GameCameraTouchModel.h"

#include <algorithm>

namespace corvalla::presentation::camera {

using platform::core::Vector2;
using platform::core::Vector3;

GameCameraTouchModel::GameCameraTouchModel(
    std::shared_ptr<IGameCameraView> camera, std::shared_ptr<IGameCameraConfig> config,
    std::shared_ptr<IGameCameraBoundsProvider> boundsProvider,
    std::shared_ptr<panels::IPanelManagementService> panelManagementService,
    std::shared_ptr<platform::engine::Input> input)
    : AbstractGameCameraModel(std::move(camera), std::move(config), std::move(boundsProvider),
                              std::move(panelManagementService)),
      input_(std::move(input)) {
    // No frame is handled while input is blocked, so positions kept from before would turn into a
    // jump when it resumes.
    disposer_->Add(IsUserInputBlocked().Subscribe([this](bool blocked) {
        if (blocked) {
            ForgetTouches();
        }
    }));
    disposer_->Add(IsUserInputEnabled().Subscribe([this](bool enabled) {
        if (!enabled) {
            ForgetTouches();
        }
    }));
}

void GameCameraTouchModel::ForgetTouches() {
    previousTouchPositions_ = {};
}

void GameCameraTouchModel::UpdateInternal() {
    const platform::engine::Input& input = *input_;
    const int count = input.TouchCount();
    if (count == 0) {
        // Ownership is released only here, with all fingers up; a finger that slides off the UI,
        // or a second one put down beside it, does not win the gesture for the camera.
        gestureOwnedByUi_ = false;
        ForgetTouches();
        ClampCameraPosition();
        return;
    }
    if (input.IsPointerOverUi()) {
        const bool began = std::ranges::any_of(input.Touches(), [](const platform::engine::Touch& touch) {
            return touch.phase == platform::engine::TouchPhase::Began;
        });
        // A press in progress that the camera has not taken up yet is the UI's as well.
        if (began || !previousTouchPositions_[0]) {
            gestureOwnedByUi_ = true;
        }
    }
    if (gestureOwnedByUi_) {
        ForgetTouches();
        ClampCameraPosition();
        return;
    }
    const Vector2 p0 = input.GetTouch(0).position;
    if (count == 1) {
        // A filled second slot means the last frame was a pinch. The finger left over may be
        // either of the two, so it starts a new drag; otherwise the view could jump by the
        // distance between them.
        if (previousTouchPositions_[0] && !previousTouchPositions_[1]) {
            Drag(p0);
        } else {
            previousTouchPositions_ = {p0, std::nullopt};
        }
    } else {
        // Only the first two touches count; further fingers change nothing here.
        const Vector2 p1 = input.GetTouch(1).position;
        if (previousTouchPositions_[1]) {
            Pinch(p0, p1);
        } else {
            StartPinch(p0, p1);
        }
    }
    // Drag and Pinch write positions without regard to the bounds, and this clamp brings the
    // result back inside.
    ClampCameraPosition();
}

void GameCameraTouchModel::Drag(Vector2 current) {
    IGameCameraView& camera = Camera();
    // The full pixel height shows twice the orthographic size. At size 5 on 1000 pixels, a move of
    // 100 pixels gives 100 * 5 / 1000 * 2 = 1 world unit. Previous minus current makes the world
    // follow the finger.
    const Vector2 delta =
        (*previousTouchPositions_[0] - current) * (camera.OrthographicSize() / camera.PixelHeight() * 2.0f);
    camera.SetPosition(camera.Position() + Vector3(delta));
    previousTouchPositions_[0] = current;
}

void GameCameraTouchModel::StartPinch(Vector2 p0, Vector2 p1) {
    previousTouchPositions_ = {p0, p1};
    previousTouchVector_ = p0 - p1;
    previousTouchDistance_ = previousTouchVector_.Magnitude();
}

// Fixes the world point under the old midpoint, changes the size, then places the camera so that
// point lies under the new midpoint. The sum of both fingers minus the screen size is twice the
// midpoint's offset from the centre, so no extra factor 2 is needed: at size 5 on 1000 pixels, a
// midpoint 100 pixels up gives 200 * 5 / 1000 = 1 unit.
void GameCameraTouchModel::Pinch(Vector2 p0, Vector2 p1) {
    IGameCameraView& camera = Camera();
    const Vector2 screen(static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()));
    const float height = screen.y;
    const Vector2 vector = p0 - p1;
    const float distance = vector.Magnitude();
    const float size = camera.OrthographicSize();
    // The world point under the fingers' previous midpoint, at the size before this frame.
    const Vector3 pivot =
        camera.Position() +
        Vector3((*previousTouchPositions_[0] + *previousTouchPositions_[1] - screen) * (size / height));
    // Nearly touching fingers would make the ratio extreme or divide by zero, so such a frame only
    // pans.
    if (distance >= kMinPinchDistance && previousTouchDistance_ >= kMinPinchDistance) {
        // Spreading the fingers zooms in: size 6 with the distance going from 200 to 300 becomes
        // 4.
        SetOrthographicSizeSafe(size * previousTouchDistance_ / distance);
    }
    // That point now lies under the current midpoint.
    const float newSize = camera.OrthographicSize();
    // Uses the size read back from the camera, not the one requested, so the point stays under the
    // fingers even when the zoom range cut the change short.
    camera.SetPosition(pivot - Vector3((p0 + p1 - screen) * (newSize / height)));
    previousTouchPositions_ = {p0, p1};
    previousTouchVector_ = vector;
    previousTouchDistance_ = distance;
}

}  // namespace corvalla::presentation::camera
