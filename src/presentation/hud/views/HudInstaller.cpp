/*
 * Registers the HUD view, the factory for the cash controller, and the two objects that run from
 * the start, the HUD controller and the click effect. The view's lambda also decides whether the
 * HUD gets a drawn clock or a headless one, by what the container can supply.
 */
#include "presentation/hud/views/HudInstaller.h"

#include "economy/game_time/GameTimePhaseConfig.h"
#include "platform/engine/Scene.h"
#include "platform/render/text/TextLayouter.h"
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
            // The clock and the stars are drawn where the process lays out text.
            HudClockParts clock;
            // TryResolve allows for a process without text layout: the pointer is then null, the
            // scene stays unset, and HudView falls back to headless views for the clock and stars.
            clock.layouter = c.TryResolve<platform::render::text::TextLayouter>();
            if (clock.layouter != nullptr) {
                // Resolved only with a layouter, so a headless process need not bind a scene or a
                // phase config for the HUD.
                clock.scene = c.Resolve<platform::engine::Scene>();
                clock.lightTransitionDurationSeconds =
                    c.Resolve<economy::game_time::GameTimePhaseConfig>()->LightTransitionDurationSeconds();
            }
            return std::make_shared<HudView>(c.Resolve<platform::ui::UiSystem>(), c.Resolve<WidgetBuilder>(),
                                             c.Resolve<platform::tween::TweenRunner>(), clock);
        })
        .AsSingle();
    context.BindFactory<ResourcesController::Factory>();
    context.BindInterfacesAndSelfTo<HudController>().AsSingle().NonLazy();
    context.BindInterfacesAndSelfTo<MouseClickEffect>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::hud::views
