#include "presentation/cheats/DebugInstaller.h"

#include "outside/debug/IDebugService.h"
#include "presentation/cheats/CheatContainers.h"

namespace corvalla::presentation::cheats {

void DebugInstaller::InstallBindings(platform::di::Context& context) {
    const auto debug = context.TryResolve<outside::debug::IDebugService>();
    if (debug == nullptr || !debug->IsDebug()) {
        return;
    }
    context.BindInterfacesAndSelfTo<IdleCashCheatContainer>().AsSingle().NonLazy();
    context.BindInterfacesAndSelfTo<GameTimeCheatContainer>().AsSingle().NonLazy();
    context.BindInterfacesAndSelfTo<CurrencyCheatContainer>().AsSingle().NonLazy();
    context.BindInterfacesAndSelfTo<PreferencesCheatContainer>().AsSingle().NonLazy();
    context.BindInterfacesAndSelfTo<StarsCheatContainer>().AsSingle().NonLazy();
    context.BindInterfacesAndSelfTo<RateUsCheatContainer>().AsSingle().NonLazy();
    context.BindInterfacesAndSelfTo<AdCampaignCheatContainer>().AsSingle().NonLazy();
}

}  // namespace corvalla::presentation::cheats
