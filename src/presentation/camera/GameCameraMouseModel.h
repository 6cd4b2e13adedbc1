#pragma once

#include <memory>
#include <optional>

#include "platform/di/Dependencies.h"
#include "presentation/camera/GameCameraTouchModel.h"
#include "presentation/camera/IGameCameraMouseInputConfig.h"

namespace corvalla::presentation::camera {

// The camera on the desktop: the primary mouse button grabs the world and drags it along (the
// point under the cursor stays under it), the wheel zooms about the cursor (the point under the
// cursor stays put). A touch screen works as on a phone; while fingers are down the mouse is
// left alone.
//
// - A press that went down on the UI belongs to the UI and does not drag.
// - The wheel over the UI scrolls the UI, not the camera.
// - An open panel or switched-off input ends the drag; holding on afterwards drags from where
//   the cursor is then.
class GameCameraMouseModel final : public GameCameraTouchModel {
public:
    using Interfaces =
        platform::di::Interfaces<IGameCameraProvider, IGameCameraModifier, IGameCameraMovementModifier>;
    using Dependencies = platform::di::Deps<IGameCameraView, IGameCameraConfig, IGameCameraMouseInputConfig,
                                            IGameCameraBoundsProvider, panels::IPanelManagementService,
                                            platform::engine::Input>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    GameCameraMouseModel(std::shared_ptr<IGameCameraView> camera, std::shared_ptr<IGameCameraConfig> config,
                         std::shared_ptr<IGameCameraMouseInputConfig> mouseInputConfig,
                         std::shared_ptr<IGameCameraBoundsProvider> boundsProvider,
                         std::shared_ptr<panels::IPanelManagementService> panelManagementService,
                         std::shared_ptr<platform::engine::Input> input);

protected:
    void UpdateInternal() override;

private:
    void ZoomAroundCursor();
    void Drag();

    std::shared_ptr<IGameCameraMouseInputConfig> mouseInputConfig_;
    // The cursor's screen position handled last in the drag in progress.
    std::optional<platform::core::Vector2> lastDragPosition_;
    bool dragOwnedByUi_ = false;
};

}  // namespace corvalla::presentation::camera
