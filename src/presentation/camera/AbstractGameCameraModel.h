#pragma once

#include <memory>
#include <vector>

#include "actors/state/IPositionProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "platform/di/Dependencies.h"
#include "platform/core/Vector.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "presentation/camera/CameraFocusOptions.h"
#include "presentation/camera/IGameCameraBoundsProvider.h"
#include "presentation/camera/IGameCameraConfig.h"
#include "presentation/camera/IGameCameraModifier.h"
#include "presentation/camera/IGameCameraMovementModifier.h"
#include "presentation/camera/IGameCameraProvider.h"
#include "presentation/camera/IGameCameraView.h"
#include "presentation/camera/ScrollBounds.h"
#include "presentation/panels/IPanelManagementService.h"

namespace corvalla::presentation::camera {

// The game camera: its zoom levels, the scroll range of its centre, scripted focus moves with a
// history to return to, following a moving position, and the gate that lets the player's input
// through. The player's input itself is the subclass's UpdateInternal (touch or mouse).
//
// - The view stays inside the world box: the centre keeps the view's half-width and half-height
//   from the box's edges; on an axis where the box is smaller than the view, the centre sits on
//   the box's centre.
// - IsMoving is true while a focus or zoom move runs (the controller reports them through
//   SetIsMoving) or while the camera follows a position; the two are tracked apart, so the end of
//   a move does not end the following.
// - The player's input runs only while it is enabled, no panel is open and the camera is not
//   moving.
class AbstractGameCameraModel : public foundation::lifetime::AbstractDisposableFeature,
                                public IGameCameraProvider,
                                public IGameCameraModifier,
                                public IGameCameraMovementModifier {
public:
    using Interfaces =
        platform::di::Interfaces<IGameCameraProvider, IGameCameraModifier, IGameCameraMovementModifier>;

    // ---- IGameCameraProvider
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUserInputEnabled() const override {
        return isUserInputEnabled_;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsMoving() const override { return isMoving_; }
    platform::rx::Observable<CameraFocusOptions> OnFocusOn() const override { return onFocusOn_; }
    platform::rx::Observable<float> OnZoomTo() const override { return onZoomTo_; }

    // ---- IGameCameraModifier
    void Update() override;
    void SetIsUserInputEnabled(bool value) override { isUserInputEnabled_.SetValue(value); }
    void SetIsMoving(bool value) override;
    void FocusOn(platform::core::Vector3 target, bool useOffset, CameraZoomLevel zoomLevel) override;
    void FocusOnNonRestorable(platform::core::Vector3 target, bool useOffset,
                              CameraZoomLevel zoomLevel) override;
    void ZoomTo(CameraZoomLevel zoomLevel) override;
    void FocusOnInstantly(platform::core::Vector3 target, bool useOffset, CameraZoomLevel zoomLevel) override;
    void ZoomToInstantly(CameraZoomLevel zoomLevel) override;
    void TryRestoreLastFocus() override;
    void SetPositionProvider(std::shared_ptr<const actors::state::IPositionProvider> provider) override;
    void SetIsFocusRestoreEnabled(bool value) override;

    // ---- IGameCameraMovementModifier
    platform::core::Vector3 Position() const override { return camera_->Position(); }
    float Zoom() const override { return camera_->OrthographicSize(); }
    void SetPositionSafe(platform::core::Vector3 position) override;
    void SetOrthographicSizeSafe(float orthographicSize) override;

    // True while a panel is open.
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUserInputBlocked() const {
        return isUserInputBlocked_;
    }
    // The orthographic size of a zoom level. Throws ArgumentOutOfRangeError("zoomLevel").
    float ZoomLevelToFactor(CameraZoomLevel zoomLevel) const;
    // The range the centre may take at the current size and aspect.
    ScrollBounds CurrentScrollBounds() const;
    // Where a focus on target at targetSize puts the camera's centre.
    platform::core::Vector3 CalculateTargetPosition(platform::core::Vector3 target, float targetSize,
                                                    bool useOffset) const;
    std::size_t FocusHistorySize() const { return focusHistory_.size(); }

protected:
    AbstractGameCameraModel(std::shared_ptr<IGameCameraView> camera,
                            std::shared_ptr<IGameCameraConfig> config,
                            std::shared_ptr<IGameCameraBoundsProvider> boundsProvider,
                            std::shared_ptr<panels::IPanelManagementService> panelManagementService);

    // The player's input of one frame; called by Update only while the gate is open.
    virtual void UpdateInternal() {}

    // Keeps the current position inside the scroll bounds.
    void ClampCameraPosition() { SetPositionSafe(Position()); }
    IGameCameraView& Camera() const { return *camera_; }
    const IGameCameraConfig& Config() const { return *config_; }

private:
    // Half the visible height (the orthographic size) and half the visible width.
    float CameraHeight() const { return camera_->OrthographicSize(); }
    float CameraWidth() const { return CameraHeight() * camera_->Aspect(); }
    platform::core::Vector3 GetClampedPosition(platform::core::Vector3 position) const;
    // The shift from the view's centre to the point shown at the focus height, at the current size.
    platform::core::Vector3 CalculateOffset() const;
    void Focus(platform::core::Vector3 target, bool useOffset, CameraZoomLevel zoomLevel, bool remember);
    void PushCurrentFocus();
    void RefreshIsMoving();

    std::shared_ptr<IGameCameraView> camera_;
    std::shared_ptr<IGameCameraConfig> config_;
    std::shared_ptr<IGameCameraBoundsProvider> boundsProvider_;
    platform::rx::ReactiveProperty<bool> isUserInputEnabled_{true};
    platform::rx::ReactiveProperty<bool> isUserInputBlocked_{false};
    platform::rx::ReactiveProperty<bool> isMoving_{false};
    platform::rx::Subject<CameraFocusOptions> onFocusOn_;
    platform::rx::Subject<float> onZoomTo_;
    std::shared_ptr<platform::rx::SerialDisposable> positionProviderDisposer_ =
        std::make_shared<platform::rx::SerialDisposable>();
    bool isFocusRestoreEnabled_ = true;
    // Most recent last.
    std::vector<CameraFocusOptions> focusHistory_;
    bool isMoveRunning_ = false;
    bool isFollowing_ = false;
};

}  // namespace corvalla::presentation::camera
