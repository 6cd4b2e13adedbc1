/*
 * Binds the entry factory through its interfaces and the savegames panel view through a method
 * that gathers what its constructor needs. Both are single, so those who ask the context share one
 * factory and one view.
 */
#include "presentation/cheats/views/CheatSavegamesInstaller.h"

#include "platform/tween/TweenRunner.h"
#include "platform/ui/UiSystem.h"
#include "presentation/cheats/views/CheatSavegameEntryViewFactory.h"
#include "presentation/cheats/views/CheatSavegamesView.h"

namespace corvalla::presentation::cheats::views {

namespace di = platform::di;

void CheatSavegamesInstaller::InstallBindings(di::Context& context) {
    context.BindInterfacesTo<CheatSavegameEntryViewFactory>().AsSingle();
    context.Bind<ICheatSavegamesView>()
        .FromMethod([](di::Context& c) {
            // Resolved when the view is first made, not while the bindings are installed.
            return std::make_shared<CheatSavegamesView>(c.Resolve<platform::ui::UiSystem>(),
                                                        c.Resolve<ui_kit::views::WidgetBuilder>(),
                                                        c.Resolve<platform::tween::TweenRunner>());
        })
        .AsSingle();
}

}  // namespace corvalla::presentation::cheats::views
