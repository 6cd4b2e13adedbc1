/*
 * Wires the camera through dependency injection contexts instead of by hand, and checks that the
 * bindings alone are enough to place it and make it follow input. A project context holds the
 * shared services, a child scene context installs the view and the camera, and starting the scene
 * puts the camera at its configured default. Two late updates with a touch then show that the
 * player's input reaches the window camera.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "platform/di/Context.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/rx/FrameClock.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/camera/CameraRig.h"
#include "presentation/camera/GameCameraConfig.h"
#include "presentation/camera/GameCameraInstaller.h"
#include "presentation/camera/views/GameCameraViewInstaller.h"

namespace corvalla::presentation::camera {
namespace {

// The game scene's camera as the game binds it: the project's window camera, the view over it,
// the installer; then one drag through the engine's input.
TEST(GameCameraInstallerTest, TheSceneStartsTheCameraAtItsDefaultAndTheLateUpdateRunsThePlayersInput) {
    // The default position and zoom differ from the rig's, so the camera can match them only if
    // this config reached it.
    auto values = testing::CameraRig::DefaultValues();
    values.defaultPosition = {5.0f, 9.0f, 0.0f};
    values.defaultZoom = 4.0f;
    auto config = std::make_shared<GameCameraConfig>(values);
    auto windowCamera =
        std::make_shared<platform::render::Camera>(platform::render::PixelRect{0, 0, 500, 1000});
    auto input = std::make_shared<platform::engine::Input>();
    auto frames = std::make_shared<platform::rx::FrameClock>();

    auto project = platform::di::Context::CreateRoot("Project");
    // One config object is bound under both interfaces, so the general settings and the mouse
    // settings cannot disagree.
    project->Bind<IGameCameraConfig, IGameCameraMouseInputConfig>().FromInstance(config);
    project->BindInstance(windowCamera);
    project->BindInstance(input);
    project->Bind<platform::rx::IFrameSource>().FromInstance(frames);
    project->BindInstance(std::make_shared<platform::tween::TweenRunner>());
    project->Start();

    // The scene is a child of the project, so what it installs can resolve the camera, input,
    // config and frame source bound there.
    auto scene = project->CreateChild("Game");
    foundation::lifetime::DisposerExtensionsUtil::BindDisposers(*scene,
                                                                foundation::lifetime::DisposerType::Game, "");
    views::GameCameraViewInstaller viewInstaller(
        WorldBox::FromMinMax({0.0f, 0.0f, 0.0f}, {10.0f, 18.0f, 0.0f}));
    scene->Install(viewInstaller);
    scene->Install<GameCameraInstaller>();
    scene->Bind<panels::IPanelManagementService>().To<testing::PanelStack>().AsSingle();
    scene->Start();

    // Checked before any frame has run: starting the scene has to place the camera at once,
    // without a tween or a late update.
    EXPECT_EQ(windowCamera->Position(), platform::core::Vector2(5.0f, 9.0f));
    EXPECT_EQ(windowCamera->OrthographicSize(), 4.0f);
    EXPECT_EQ(scene->Resolve<IGameCameraBoundsProvider>()->Bounds().Value().Size(),
              platform::core::Vector3(10.0f, 18.0f, 0.0f));

    input->BeginFrame();
    input->PressTouch(1, {250.0f, 500.0f});
    // The first late update only records where the finger landed; the second has a movement to
    // apply. At size 4 the centre may lie from 4 to 14 vertically, so the expected 9.8 is not
    // clamped.
    frames->RunLateUpdate();
    input->BeginFrame();
    input->MoveTouch(1, {250.0f, 400.0f});  // 100 pixels down at size 4: 0.8 units up
    frames->RunLateUpdate();
    EXPECT_NEAR(windowCamera->Position().y, 9.8f, 1e-4f);
    // The child ends before its parent, while the project's services that it uses are still there.
    scene->End();
    project->End();
}

}  // namespace
}  // namespace corvalla::presentation::camera
