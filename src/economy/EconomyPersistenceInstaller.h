#pragma once

#include "economy/ad_campaign/AdCampaignPersistence.h"
#include "economy/cash/CashPersistence.h"
#include "economy/components/UpgradeableComponentPersistence.h"
#include "economy/game_time/GameTimePersistence.h"
#include "economy/idle_cash/IdleSavegamePersistence.h"
#include "economy/staff/AllAreaStaffPersistence.h"
#include "economy/stars/StarsPersistence.h"
#include "platform/di/Context.h"

namespace corvalla::economy {

// Savegame scene: the economy's persistence objects, one instance each, around the records of the
// loaded savegame. The scene binds each record (CashSavegame, GameTimeSavegame, StarsSavegame,
// AllAreaStaffSavegame, AdCampaignSavegame, IdleSavegame) as an aliasing pointer into the loaded
// savegame; the rooms' and tables' persistences make their components' through the factory.
class EconomyPersistenceInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<cash::CashPersistence>().AsSingle();
        context.BindInterfacesTo<stars::StarsPersistence>().AsSingle();
        context.BindInterfacesTo<game_time::GameTimePersistence>().AsSingle();
        context.BindInterfacesTo<ad_campaign::AdCampaignPersistence>().AsSingle();
        context.BindInterfacesTo<staff::AllAreaStaffPersistence>().AsSingle();
        context.BindInterfacesTo<idle_cash::IdleSavegamePersistence>().AsSingle();
        context.BindFactory<components::UpgradeableComponentPersistence::Factory>();
    }
};

}  // namespace corvalla::economy
