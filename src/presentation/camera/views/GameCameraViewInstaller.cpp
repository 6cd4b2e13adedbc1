/*
 * Registers a factory that builds the one camera view when it is first needed, looking up the
 * render camera at that moment rather than at installation.
 */
#include "presentation/camera/views/GameCameraViewInstaller.h"

#include <memory>

#include "platform/di/Context.h"
#include "presentation/camera/views/GameCameraView.h"

namespace corvalla::presentation::camera::views {

void GameCameraViewInstaller::InstallBindings(platform::di::Context& context) {
    // The lambda holds its own copy of the bounds and not the installer, so it can run after the
    // installer is gone.
    context.Bind<IGameCameraView, GameCameraView>()
        .FromMethod([bounds = bounds_](platform::di::Context& scope) {
            auto camera = scope.TryResolve<platform::render::Camera>();
            if (!camera) {
                camera = std::make_shared<platform::render::Camera>(
                    platform::render::PixelRect{0, 0, kFallbackPixelWidth, kFallbackPixelHeight});
            }
            return std::make_shared<GameCameraView>(std::move(camera), bounds);
        })
        .AsSingle();
}

}  // namespace corvalla::presentation::camera::views
