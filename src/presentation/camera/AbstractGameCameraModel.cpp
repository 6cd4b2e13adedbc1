/*
 * Keeps the camera's position and zoom within limits and decides when user input may move it.
 * Animated moves aren't run here: focus and zoom requests are computed and sent out through
 * onFocusOn_ and onZoomTo_, while the Instantly variants write to the camera view directly. A
 * running move and a followed position provider together decide isMoving_, which blocks input.
 * Earlier views are stacked in focusHistory_ and restored last in, first out.
 */
#include "presentation/camera/AbstractGameCameraModel.h"

#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"

namespace corvalla::presentation::camera {

namespace {

// lo when v is below lo, else hi when v is above hi, else v.
float Clamp(float v, float lo, float hi) {
    if (v < lo) {
        return lo;
    }
    return v > hi ? hi : v;
}

// The centre of the range, or of the box when the view is larger than the box on that axis.
float ClampToRange(float v, float min, float max, float boxCentre) {
    // For a box from 0 to 10 and a half view of 6, min is 6 and max 4, so the result is the
    // centre, 5.
    if (min > max) {
        return boxCentre;
    }
    return Clamp(v, min, max);
}

}  // namespace

AbstractGameCameraModel::AbstractGameCameraModel(
    std::shared_ptr<IGameCameraView> camera, std::shared_ptr<IGameCameraConfig> config,
    std::shared_ptr<IGameCameraBoundsProvider> boundsProvider,
    std::shared_ptr<panels::IPanelManagementService> panelManagementService)
    : camera_(std::move(camera)), config_(std::move(config)), boundsProvider_(std::move(boundsProvider)) {
    disposer_->Add(isUserInputEnabled_.AsDisposable());
    disposer_->Add(isUserInputBlocked_.AsDisposable());
    disposer_->Add(isMoving_.AsDisposable());
    disposer_->Add(platform::rx::Disposable::Create([this] {
        onFocusOn_.OnCompleted();
        onZoomTo_.OnCompleted();
    }));
    disposer_->Add(positionProviderDisposer_);
    const auto& openPanels = panelManagementService->OpenPanelViews();
    // Goes by the count and not by the event, so closing one of two panels leaves input blocked.
    auto refreshBlocked = [this, &openPanels] { isUserInputBlocked_.SetValue(openPanels.Count() > 0); };
    disposer_->Add(openPanels.ObserveAdd().Subscribe(refreshBlocked));
    disposer_->Add(openPanels.ObserveRemove().Subscribe(refreshBlocked));
    // Sets the first value, so panels already open at construction block input too.
    refreshBlocked();
}

void AbstractGameCameraModel::Update() {
    if (isUserInputEnabled_.Value() && !isUserInputBlocked_.Value() && !isMoving_.Value()) {
        UpdateInternal();
    }
}

void AbstractGameCameraModel::SetIsMoving(bool value) {
    isMoveRunning_ = value;
    RefreshIsMoving();
}

void AbstractGameCameraModel::RefreshIsMoving() {
    // Two separate flags, so the end of a move doesn't report the camera as free while it still
    // follows something.
    isMoving_.SetValue(isMoveRunning_ || isFollowing_);
}

float AbstractGameCameraModel::ZoomLevelToFactor(CameraZoomLevel zoomLevel) const {
    switch (zoomLevel) {
        case CameraZoomLevel::Default:
            return config_->DefaultZoom();
        case CameraZoomLevel::Min:
            return config_->MinZoom();
        case CameraZoomLevel::Max:
            return config_->MaxZoom();
        case CameraZoomLevel::Focus:
            return config_->FocusZoom();
    }
    // Reached only for a value outside the enum's listed cases, since each of those returns.
    throw platform::core::ArgumentOutOfRangeWithValue("zoomLevel", static_cast<long long>(zoomLevel),
                                                      "Unknown camera zoom level.");
}

ScrollBounds AbstractGameCameraModel::CurrentScrollBounds() const {
    const WorldBox box = boundsProvider_->Bounds().Value();
    const platform::core::Vector3 min = box.Min();
    const platform::core::Vector3 max = box.Max();
    const float halfWidth = CameraWidth();
    const float halfHeight = CameraHeight();
    // Limits for the camera's centre: with a box from -10 to 10 and a half width of 4 it may go
    // from -6 to 6. When the view is larger than the box min exceeds max, and ClampToRange deals
    // with that.
    return {min.x + halfWidth, max.x - halfWidth, min.y + halfHeight, max.y - halfHeight};
}

// Only x and y are clamped; the given z is ignored and the camera keeps its own depth.
platform::core::Vector3 AbstractGameCameraModel::GetClampedPosition(platform::core::Vector3 position) const {
    const ScrollBounds bounds = CurrentScrollBounds();
    const WorldBox box = boundsProvider_->Bounds().Value();
    return {ClampToRange(position.x, bounds.minX, bounds.maxX, box.center.x),
            ClampToRange(position.y, bounds.minY, bounds.maxY, box.center.y), camera_->Position().z};
}

void AbstractGameCameraModel::SetPositionSafe(platform::core::Vector3 position) {
    camera_->SetPosition(GetClampedPosition(position));
}

// A new size changes the allowed positions but doesn't move the camera, so callers clamp the
// position afterwards.
void AbstractGameCameraModel::SetOrthographicSizeSafe(float orthographicSize) {
    camera_->SetOrthographicSize(Clamp(orthographicSize, config_->MinZoom(), config_->MaxZoom()));
}

// World distance from the middle of the view to the point where a focused target should appear. On
// a view 1000 pixels high, a relative offset of 0.6 compares height 600 with 500; 0.5 gives zero.
platform::core::Vector3 AbstractGameCameraModel::CalculateOffset() const {
    const float width = static_cast<float>(camera_->PixelWidth());
    const float height = static_cast<float>(camera_->PixelHeight());
    const platform::core::Vector3 shown =
        camera_->ScreenToWorldPoint({0.5f * width, config_->FocusRelativeOffset() * height});
    const platform::core::Vector3 centre = camera_->ScreenToWorldPoint({0.5f * width, 0.5f * height});
    return shown - centre;
}

platform::core::Vector3 AbstractGameCameraModel::CalculateTargetPosition(platform::core::Vector3 target,
                                                                         float targetSize,
                                                                         bool useOffset) const {
    if (!useOffset) {
        return target;
    }
    // The offset scales with the size the move ends at.
    return target - CalculateOffset() * (targetSize / camera_->OrthographicSize());
}

void AbstractGameCameraModel::PushCurrentFocus() {
    if (isFocusRestoreEnabled_) {
        focusHistory_.push_back({Position(), Zoom()});
    }
}

// Following ends first, or the next provider update could pull the camera off the new target. The
// current view is saved before the request goes out, because a subscriber may move the camera at
// once.
void AbstractGameCameraModel::Focus(platform::core::Vector3 target, bool useOffset, CameraZoomLevel zoomLevel,
                                    bool remember) {
    SetPositionProvider(nullptr);
    const float size = ZoomLevelToFactor(zoomLevel);
    const platform::core::Vector3 position = CalculateTargetPosition(target, size, useOffset);
    if (remember) {
        PushCurrentFocus();
    }
    onFocusOn_.OnNext({position, size});
}

void AbstractGameCameraModel::FocusOn(platform::core::Vector3 target, bool useOffset,
                                      CameraZoomLevel zoomLevel) {
    Focus(target, useOffset, zoomLevel, true);
}

void AbstractGameCameraModel::FocusOnNonRestorable(platform::core::Vector3 target, bool useOffset,
                                                   CameraZoomLevel zoomLevel) {
    Focus(target, useOffset, zoomLevel, false);
}

// Neither stops following nor adds to the history.
void AbstractGameCameraModel::ZoomTo(CameraZoomLevel zoomLevel) {
    onZoomTo_.OnNext(ZoomLevelToFactor(zoomLevel));
}

void AbstractGameCameraModel::FocusOnInstantly(platform::core::Vector3 target, bool useOffset,
                                               CameraZoomLevel zoomLevel) {
    SetPositionProvider(nullptr);
    const float size = ZoomLevelToFactor(zoomLevel);
    // Saved before the camera changes, since the entry must hold the view to come back to.
    PushCurrentFocus();
    // The size first, so the offset and the clamp are those of the view the camera ends with.
    SetOrthographicSizeSafe(size);
    SetPositionSafe(useOffset ? target - CalculateOffset() : target);
}

void AbstractGameCameraModel::ZoomToInstantly(CameraZoomLevel zoomLevel) {
    SetOrthographicSizeSafe(ZoomLevelToFactor(zoomLevel));
    // A larger view narrows the allowed range, so the old position may no longer fit.
    ClampCameraPosition();
}

void AbstractGameCameraModel::TryRestoreLastFocus() {
    if (focusHistory_.empty()) {
        return;
    }
    SetPositionProvider(nullptr);
    const CameraFocusOptions last = focusHistory_.back();
    // Removed before the request is sent, and the view being left isn't saved. After two
    // remembered focus moves, the first restore undoes the second move and the next restore undoes
    // the first.
    focusHistory_.pop_back();
    onFocusOn_.OnNext(last);
}

// Turning it off also drops the saved views, so turning it on again starts with an empty history.
void AbstractGameCameraModel::SetIsFocusRestoreEnabled(bool value) {
    isFocusRestoreEnabled_ = value;
    if (!value) {
        focusHistory_.clear();
    }
}

void AbstractGameCameraModel::SetPositionProvider(
    std::shared_ptr<const actors::state::IPositionProvider> provider) {
    // The old subscription goes first, so at most one provider drives the camera.
    positionProviderDisposer_->Clear();
    // Set before subscribing, so a position delivered during Subscribe already passes the
    // isFollowing_ check.
    isFollowing_ = provider != nullptr;
    RefreshIsMoving();
    if (!provider) {
        return;
    }
    positionProviderDisposer_->Set(
        provider->CurrentPosition().Subscribe([this](const platform::core::Vector3& position) {
            // Positions are dropped while user input is enabled, so following moves the camera
            // only when input has been turned off.
            if (!isUserInputEnabled_.Value() && isFollowing_) {
                SetPositionSafe(position);
            }
        }));
}

}  // namespace corvalla::presentation::camera
