#include "presentation/hud/views/HudInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/hud/HudController.h"
#include "presentation/hud/ResourcesController.h"
#include "presentation/hud/views/HudView.h"
#include "presentation/hud/views/MouseClickEffect.h"

namespace corvalla::presentation::hud::views {

using ui_kit::views::WidgetBuilder;

void HudInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<IHudView>()
        .FromMethod([](platform::di::Context& c) {
            return std::make_shared<HudView>(c.Resolve<platform::ui::UiSystem>(), c.Resolve<WidgetBuilder>(),
                                             c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    context.BindFactory<ResourcesController::Factory>();
    context.BindInterfacesAndSelfTo<HudController>().AsSingle().NonLazy();
    context.BindInterfacesAndSelfTo<MouseClickEffect>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::hud::views
