/*
 * Registers the tutorial's arrow and dialog in the container as two matching trios of view, model
 * and controller. The views are built by lambdas because their constructors take a mix of shared
 * pointers, references and optional parts; models and controllers are bound by the interfaces they
 * implement. Which dialog view is made depends on whether a text layouter can be resolved.
 */
#include "presentation/tutorials/views/TutorialArrowAndDialogInstaller.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlasRegistry.h"
#include "platform/render/text/TextLayouter.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/tutorials/arrow/TutorialArrowController.h"
#include "presentation/tutorials/arrow/TutorialArrowModel.h"
#include "presentation/tutorials/arrow/views/TutorialArrowView.h"
#include "presentation/tutorials/dialog/HeadlessTutorialDialogView.h"
#include "presentation/tutorials/dialog/TutorialDialogController.h"
#include "presentation/tutorials/dialog/TutorialDialogModel.h"
#include "presentation/tutorials/dialog/views/TutorialDialogView.h"
#include "presentation/ui_kit/views/WidgetBuilder.h"

namespace corvalla::presentation::tutorials::views {

namespace di = platform::di;

void TutorialArrowAndDialogInstaller::InstallBindings(di::Context& context) {
    context.Bind<arrow::ITutorialArrowView>()
        .FromMethod([](di::Context& c) -> std::shared_ptr<arrow::ITutorialArrowView> {
            // The atlas registry is optional, so the view may be given null. Only the raw pointer
            // is passed on, which gives the view no share in the registry's ownership.
            auto atlases = c.TryResolve<platform::render::SpriteAtlasRegistry>();
            return std::make_shared<arrow::views::TutorialArrowView>(
                c.Resolve<platform::ui::UiSystem>(), *c.Resolve<ui_kit::views::WidgetBuilder>(),
                c.Resolve<platform::tween::TweenRunner>(),
                c.Resolve<platform::engine::Scene>()->CreateObject("TutorialArrow"),
                c.Resolve<platform::render::Camera>(), atlases.get());
        })
        .AsSingle();
    context.BindInterfacesTo<arrow::TutorialArrowModel>().AsSingle();
    // Nothing in this installer asks for the controller, so NonLazy is what gets it made at start.
    context.BindInterfacesTo<arrow::TutorialArrowController>().AsSingle().NonLazy();

    context.Bind<dialog::ITutorialDialogView>()
        .FromMethod([](di::Context& c) -> std::shared_ptr<dialog::ITutorialDialogView> {
            // The layouter is only probed for here and not passed on; its presence selects the
            // view that draws.
            if (!c.TryResolve<platform::render::text::TextLayouter>()) {
                return std::make_shared<dialog::HeadlessTutorialDialogView>();
            }
            return std::make_shared<dialog::views::TutorialDialogView>(
                c.Resolve<platform::ui::UiSystem>(), *c.Resolve<ui_kit::views::WidgetBuilder>(),
                c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    context.BindInterfacesTo<dialog::TutorialDialogModel>().AsSingle();
    context.BindInterfacesTo<dialog::TutorialDialogController>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::tutorials::views
