/*
 * Registers how the feedback panel and the banner are built and which controllers drive them. The
 * two views come from lambdas that resolve their UI services when the view is asked for, not while
 * the bindings are installed. The controllers are NonLazy because they have to be listening before
 * anyone asks for them.
 */
#include "presentation/feedback/views/FeedbackInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/feedback/FeedbackBannerController.h"
#include "presentation/feedback/FeedbackBannerModel.h"
#include "presentation/feedback/FeedbackPanelController.h"
#include "presentation/feedback/views/FeedbackBannerView.h"
#include "presentation/feedback/views/FeedbackPanelView.h"

namespace corvalla::presentation::feedback::views {

namespace di = platform::di;

void FeedbackInstaller::InstallBindings(di::Context& context) {
    context.Bind<IFeedbackPanelView>()
        .FromMethod([](di::Context& c) {
            return std::make_shared<FeedbackPanelView>(c.Resolve<platform::ui::UiSystem>(),
                                                       c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                       c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    // The builder is passed by reference here: the banner uses it only in its constructor and
    // keeps no pointer to it.
    context.Bind<IFeedbackBannerView>()
        .FromMethod([](di::Context& c) {
            return std::make_shared<FeedbackBannerView>(c.Resolve<platform::ui::UiSystem>(),
                                                        *c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                        c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    context.BindInterfacesAndSelfTo<FeedbackPanelController>().AsSingle().NonLazy();
    // Bound by its interfaces only, so other classes reach the model through those and not by its
    // concrete type.
    context.BindInterfacesTo<FeedbackBannerModel>().AsSingle();
    context.BindInterfacesTo<FeedbackBannerController>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::feedback::views
