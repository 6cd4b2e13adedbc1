/*
 * Binds the savegames panel's controller, the cheat containers and the initializer, each as one
 * instance made eagerly. The debug service must already be resolvable when this runs, since
 * without it the build counts as not debug and nothing is bound.
 */
#include "presentation/cheats/DebugInstaller.h"

#include "presentation/cheats/CheatContainers.h"
#include "presentation/cheats/CheatExtensions.h"
#include "presentation/cheats/CheatInitializer.h"
#include "presentation/cheats/CheatSavegamesController.h"
#include "presentation/cheats/CrashReportCheatContainer.h"
#include "presentation/cheats/CustomerSpawningCheatContainer.h"
#include "presentation/cheats/GameLogsCheatContainer.h"
#include "presentation/cheats/PushNotificationCheatContainer.h"
#include "presentation/cheats/RestaurantCheatContainer.h"

namespace corvalla::presentation::cheats {

void DebugInstaller::InstallBindings(platform::di::Context& context) {
    if (!CheatExtensions::IsDebugBuild(context)) {
        return;
    }
    // Bound without BindCheat because the guard above has already settled the build.
    context.BindInterfacesAndSelfTo<CheatSavegamesController>().AsSingle().NonLazy();
    // Eager creation matters: a container such as CrashReportCheatContainer adds its buttons in
    // its constructor, so a lazy one would show none until something resolved it.
    CheatExtensions::BindCheat<PushNotificationCheatContainer>(context);
    CheatExtensions::BindCheat<CrashReportCheatContainer>(context);
    CheatExtensions::BindCheat<GameTimeCheatContainer>(context);
    CheatExtensions::BindCheat<IdleCashCheatContainer>(context);
    CheatExtensions::BindCheat<CurrencyCheatContainer>(context);
    CheatExtensions::BindCheat<PreferencesCheatContainer>(context);
    CheatExtensions::BindCheat<StarsCheatContainer>(context);
    CheatExtensions::BindCheat<CustomerSpawningCheatContainer>(context);
    CheatExtensions::BindCheat<RestaurantCheatContainer>(context);
    CheatExtensions::BindCheat<GameLogsCheatContainer>(context);
    CheatExtensions::BindCheat<RateUsCheatContainer>(context);
    CheatExtensions::BindCheat<AdCampaignCheatContainer>(context);
    // Stays last, as it is meant to follow the containers; a new cheat belongs above it.
    context.BindInterfacesAndSelfTo<CheatInitializer>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::cheats
