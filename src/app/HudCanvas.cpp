/*
 * Puts the clock and star rating on screen, or runs their controllers over headless views when no
 * text layouter can be resolved. Initialize picks one of the two paths, and the views of the other
 * stay null. Dispose takes the canvas down and can run more than once.
 */
#include "app/HudCanvas.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/SafeAreaPanel.h"

namespace corvalla::app {

// The context is kept as a weak pointer, so this object does not keep it alive.
HudCanvas::HudCanvas(std::shared_ptr<economy::game_time::GameTimeController::Factory> gameTimeControllers,
                     std::shared_ptr<economy::stars::StarsController::Factory> starsControllers,
                     std::shared_ptr<economy::game_time::GameTimePhaseConfig> gameTimePhaseConfig,
                     std::shared_ptr<platform::ui::UiSystem> ui, platform::di::Context& context)
    : gameTimeControllers_(std::move(gameTimeControllers)),
      starsControllers_(std::move(starsControllers)),
      gameTimePhaseConfig_(std::move(gameTimePhaseConfig)),
      ui_(std::move(ui)),
      context_(context.weak_from_this()) {}

// Covers the case where nobody called Dispose; after an explicit call the canvas check makes this
// one harmless.
HudCanvas::~HudCanvas() {
    Dispose();
}

void HudCanvas::Initialize() {
    auto context = context_.lock();
    auto layouter = context ? context->TryResolve<platform::render::text::TextLayouter>() : nullptr;
    // An expired context also ends up here, so the code after this branch can use the context
    // without checking it again.
    if (!layouter) {
        headlessGameTime_ = std::make_shared<economy::game_time::HeadlessGameTimeView>();
        headlessStars_ = std::make_shared<economy::stars::HeadlessStarsView>();
        // One view object fills both view parameters of the factory, as the drawn view does below.
        gameTimeController_ = gameTimeControllers_->Create(headlessGameTime_, headlessGameTime_);
        starsController_ = starsControllers_->Create(headlessStars_);
        starsController_->Initialize();
        return;
    }
    // Optional, unlike the tween runner: the views may be handed a null atlas pointer.
    const auto atlases = context->TryResolve<platform::render::SpriteAtlasRegistry>();
    const auto tweens = context->Resolve<platform::tween::TweenRunner>();
    canvas_ = ui_->CreateScreenCanvas("Hud", KSortOrder);
    auto safeArea = canvas_->CreateChild<platform::ui::SafeAreaPanel>();
    safeArea->SetTransform(platform::ui::RectTransform::Stretch());
    // The panel stretches over its parent, so it must not be a raycast target itself.
    safeArea->SetRaycastTarget(false);

    // The light is drawn in the world, so the view sits on an object of the game scene.
    auto object = context->Resolve<platform::engine::Scene>()->CreateObject("GameTime");
    gameTimeView_ = object->AddComponent<economy::game_time::views::GameTimeView>(
        tweens, gameTimePhaseConfig_->LightTransitionDurationSeconds());
    // The component sits on a scene object, but its clock face is built under the canvas's safe
    // area.
    gameTimeView_->BuildClockFace(*safeArea, layouter, atlases.get());
    starsView_ = std::make_shared<economy::stars::views::StarsView>(*safeArea, atlases.get(), tweens);

    gameTimeController_ = gameTimeControllers_->Create(gameTimeView_, gameTimeView_);
    starsController_ = starsControllers_->Create(starsView_);
    starsController_->Initialize();
}

void HudCanvas::Dispose() {
    // The controllers end with the scene's bag; the canvas leaves the screen with the scene.
    if (canvas_ && !canvas_->IsDestroyed()) {
        // Taken out of the UI system before being destroyed. The pointer is kept, so a later call
        // finds IsDestroyed true and skips this.
        ui_->RemoveCanvas(*canvas_);
        canvas_->Destroy();
    }
    starsView_.reset();
}

}  // namespace corvalla::app
