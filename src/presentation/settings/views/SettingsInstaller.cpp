/*
 * Binds the settings view behind its interface, built by a lambda from three resolved services,
 * and the controller that drives it, with one shared instance of each.
 */
#include "presentation/settings/views/SettingsInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/settings/SettingsPanelController.h"
#include "presentation/settings/views/SettingsPanelView.h"

namespace corvalla::presentation::settings::views {

namespace di = platform::di;

void SettingsInstaller::InstallBindings(di::Context& context) {
    context.Bind<ISettingsPanelView>()
        .FromMethod([](di::Context& c) {
            return std::make_shared<SettingsPanelView>(c.Resolve<platform::ui::UiSystem>(),
                                                       c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                       c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
    // NonLazy creates the controller without waiting for another class to ask for it. Its view is
    // a Lazy dependency, so creating the controller does not by itself call for the widgets.
    context.BindInterfacesAndSelfTo<SettingsPanelController>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::settings::views
