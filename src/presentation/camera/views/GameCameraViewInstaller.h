#pragma once

#include "platform/di/Installer.h"
#include "presentation/camera/WorldBox.h"

namespace corvalla::presentation::camera::views {

// Game scene: the camera view over the window's render camera (bound by the project), which may
// show the given world box. Without a window camera (a run that draws nothing) the view keeps a
// render camera of its own, the size of the default window.
class GameCameraViewInstaller final : public platform::di::IInstaller {
public:
    static constexpr int kFallbackPixelWidth = 540;
    static constexpr int kFallbackPixelHeight = 960;

    explicit GameCameraViewInstaller(WorldBox bounds) : bounds_(bounds) {}

    void InstallBindings(platform::di::Context& context) override;

private:
    WorldBox bounds_;
};

}  // namespace corvalla::presentation::camera::views
