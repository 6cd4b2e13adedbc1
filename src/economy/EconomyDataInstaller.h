#pragma once

#include "economy/ad_campaign/AdCampaignImporter.h"
#include "economy/collectible_cash/CollectibleCashImporter.h"
#include "economy/game_time/GameTimeImporter.h"
#include "economy/idle_cash/IdleImporter.h"
#include "economy/instant_cash/InstantCashCharacterImporter.h"
#include "economy/staff/AreaStaffImporter.h"
#include "economy/time_skip/TimeSkipImporter.h"
#include "platform/di/Context.h"

namespace corvalla::economy {

// Project context: the readers of the economy's design assets (the clock's data source, the staff
// table, the ad campaign table, the idle cash, the VIP guest, the night skip and the tip jar), one
// instance each. The assets are bound by the composition root.
class EconomyDataInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<game_time::GameTimeImporter>().AsSingle();
        context.BindInterfacesTo<staff::AreaStaffImporter>().AsSingle();
        context.BindInterfacesTo<ad_campaign::AdCampaignImporter>().AsSingle();
        context.BindInterfacesTo<idle_cash::IdleImporter>().AsSingle();
        context.BindInterfacesTo<instant_cash::InstantCashCharacterImporter>().AsSingle();
        context.BindInterfacesTo<time_skip::TimeSkipImporter>().AsSingle();
        context.BindInterfacesTo<collectible_cash::CollectibleCashImporter>().AsSingle();
    }
};

}  // namespace corvalla::economy
