/*
 * Builds the camera's config, view, bounds, model and controller over one render camera and steps
 * them by hand, so tests can check where the camera ends up. A test writes input through Frame or
 * calls the model directly, then reads the result back from the render camera with Position, Size
 * and WorldAt. Tweens advance by the dt handed to Frame, so no real time is involved. One disposer
 * is shared by the parts and is disposed with the rig.
 */
#pragma once

#include <functional>
#include <memory>

#include "foundation/lifetime/Disposer.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/rx/FrameClock.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/camera/GameCameraBoundsModel.h"
#include "presentation/camera/GameCameraConfig.h"
#include "presentation/camera/GameCameraController.h"
#include "presentation/camera/GameCameraMouseModel.h"
#include "presentation/camera/views/GameCameraView.h"
#include "presentation/panels/IPanelManagementService.h"
#include "presentation/panels/ReactiveStack.h"

namespace corvalla::presentation::camera::testing {

// A panel stack the test opens and closes panels on (the views are never shown).
class PanelStack final : public panels::IPanelManagementService {
public:
    void OpenPanel(const std::shared_ptr<panels::IPanelView>& view, bool) override { views_.Push(view); }
    // Pops whatever is on top and ignores which view was asked for, so tests must close panels in
    // the reverse order of opening.
    void ClosePanel(const std::shared_ptr<panels::IPanelView>&, bool) override { views_.Pop(); }
    void CloseAllPanels(bool) override {
        while (views_.Count() > 0) {
            views_.Pop();
        }
    }
    const panels::IReadOnlyReactiveStack<std::shared_ptr<panels::IPanelView>>& OpenPanelViews()
        const override {
        return views_;
    }
    // Pushes a null view: the stack's count goes up by one, which is what an open panel amounts to
    // here, and the entry must not be dereferenced.
    void Open() { OpenPanel(nullptr, false); }
    void CloseTop() { ClosePanel(nullptr, false); }

private:
    panels::ReactiveStack<std::shared_ptr<panels::IPanelView>> views_;
};

// The game camera as the game scene builds it, over a render camera of 500 x 1000 pixels, driven
// one frame at a time through the engine's input, tweens and late-update stream.
struct CameraRig {
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 1000;

    // Round numbers that keep the tests' arithmetic simple. At the default zoom of 5 the view is
    // 10 units high over 1000 pixels, so 100 pixels are one world unit. The default and focus
    // zooms lie between minZoom and maxZoom, and a move with its end delay takes 1 + 0.5 = 1.5
    // seconds.
    static GameCameraConfig::Values DefaultValues() {
        GameCameraConfig::Values values;
        values.defaultPosition = {0.0f, 0.0f, -10.0f};
        values.focusRelativeOffset = 0.25f;
        values.moveDurationInSeconds = 1.0f;
        values.moveEndDelayInSeconds = 0.5f;
        values.mouseZoomSpeed = 1.0f;
        values.defaultZoom = 5.0f;
        values.focusZoom = 4.0f;
        values.minZoom = 1.0f;
        values.maxZoom = 10.0f;
        return values;
    }

    // A world far larger than any view, so nothing is clamped unless a test asks for it.
    static WorldBox OpenWorld() {
        return WorldBox::FromMinMax({-100.0f, -100.0f, 0.0f}, {100.0f, 100.0f, 0.0f});
    }

    enum class Model { Mouse, Touch };

    explicit CameraRig(WorldBox bounds = OpenWorld(), GameCameraConfig::Values values = DefaultValues(),
                       Model kind = Model::Mouse)
        : config(std::make_shared<GameCameraConfig>(values)) {
        view = std::make_shared<views::GameCameraView>(renderCamera, bounds);
        boundsModel = std::make_shared<GameCameraBoundsModel>(bag);
        // The bounds model gets its box before the camera model and the controller exist, so
        // whatever they do on Inject or Initialize already finds the world's limits in place.
        boundsModel->SetBounds(view->GetBounds());
        if (kind == Model::Mouse) {
            model = std::make_shared<GameCameraMouseModel>(view, config, config, boundsModel, panels, input);
        } else {
            model = std::make_shared<GameCameraTouchModel>(view, config, boundsModel, panels, input);
        }
        model->Inject(bag);
        controller =
            std::make_shared<GameCameraController>(view, model, model, model, config, tweens, frames);
        controller->Inject(bag);
        controller->Initialize();
    }
    // Runs before the members are destroyed, so whatever was registered in the bag is let go while
    // the camera, the streams and the models still exist.
    ~CameraRig() { bag->Dispose(); }

    // One frame: the input's writes of this frame, then tweens over dt seconds, then late update.
    void Frame(const std::function<void(platform::engine::Input&)>& writes = {}, float dt = 0.1f) {
        input->BeginFrame();
        if (writes) {
            writes(*input);
        }
        // Tweens step before the late update, so code on that stream sees the camera where this
        // frame's tween left it.
        tweens->Update(dt);
        frames->RunLateUpdate();
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Frame({}, dt);
        }
    }

    platform::core::Vector2 Position() const { return renderCamera->Position(); }
    float Size() const { return renderCamera->OrthographicSize(); }
    // Sets the render camera directly, past the model, so nothing is clamped and no move is
    // started or ended. Tests use it to choose a starting state.
    void Place(platform::core::Vector2 position, float size) {
        renderCamera->SetOrthographicSize(size);
        renderCamera->SetPosition(position);
    }
    // The world point shown at a screen point now.
    platform::core::Vector2 WorldAt(platform::core::Vector2 screen) const {
        return renderCamera->ScreenToWorld(screen);
    }

    // The members with initializers are built before the constructor's body runs, so the body can
    // pass them on. The view, boundsModel, model and controller stay null until the body fills
    // them.
    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "test");
    std::shared_ptr<platform::render::Camera> renderCamera =
        std::make_shared<platform::render::Camera>(platform::render::PixelRect{0, 0, kWidth, kHeight});
    std::shared_ptr<GameCameraConfig> config;
    std::shared_ptr<platform::engine::Input> input = std::make_shared<platform::engine::Input>();
    std::shared_ptr<platform::tween::TweenRunner> tweens = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<platform::rx::FrameClock> frames = std::make_shared<platform::rx::FrameClock>();
    std::shared_ptr<PanelStack> panels = std::make_shared<PanelStack>();
    std::shared_ptr<views::GameCameraView> view;
    std::shared_ptr<GameCameraBoundsModel> boundsModel;
    std::shared_ptr<AbstractGameCameraModel> model;
    std::shared_ptr<GameCameraController> controller;
};

}  // namespace corvalla::presentation::camera::testing
