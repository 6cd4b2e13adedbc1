#pragma once

#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "presentation/camera/GameCameraBoundsController.h"
#include "presentation/camera/GameCameraBoundsModel.h"
#include "presentation/camera/GameCameraController.h"
#include "presentation/camera/GameCameraMouseModel.h"

namespace corvalla::presentation::camera {

// Game scene: the game camera, after the scene's camera view (IGameCameraView) is bound.
// The bounds are set when the scene starts, before anything asks for them. The desktop's mouse
// model also takes a touch screen's fingers as the touch model does (GameCameraTouchModel, for a
// device without a mouse). The controller starts with the scene and pulls in the model.
class GameCameraInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<GameCameraBoundsModel>().AsSingle();
        context.BindInterfacesAndSelfTo<GameCameraBoundsController>().AsSingle().NonLazy();
        if (!context.HasBinding<platform::engine::Input>()) {
            context.Bind<platform::engine::Input>()
                .FromMethod([](platform::di::Context& scope) {
                    return scope.Resolve<platform::engine::Engine>()->Input();
                })
                .AsSingle();
        }
        context.BindInterfacesTo<GameCameraMouseModel>().AsSingle();
        context.BindInterfacesTo<GameCameraController>().AsSingle();
    }
};

}  // namespace corvalla::presentation::camera
