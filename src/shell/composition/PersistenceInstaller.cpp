#include "shell/composition/PersistenceInstaller.h"

#include <utility>

#include "economy/ad_campaign/AdCampaignPersistence.h"
#include "economy/cash/CashPersistence.h"
#include "economy/components/UpgradeableComponentPersistence.h"
#include "economy/game_time/GameTimePersistence.h"
#include "economy/staff/AllAreaStaffPersistence.h"
#include "economy/stars/StarsPersistence.h"
#include "platform/core/Errors.h"
#include "shell/services/time/ApplicationTimePersistence.h"

namespace corvalla::shell::composition {

using savegame::SavegameData;

PersistenceInstaller::PersistenceInstaller(std::shared_ptr<savegame::Savegame> savegame)
    : savegame_(std::move(savegame)) {
    if (!savegame_) {
        throw platform::core::ArgumentNullError("savegame");
    }
}

void PersistenceInstaller::InstallBindings(platform::di::Context& context) {
    //  1 TutorialCollectionPersistence (TutorialCollectionSavegame) and
    //  2 the factory of TutorialPersistence come here with the tutorials.
    context.BindInstance(Record(&SavegameData::CashSavegame));
    context.BindInterfacesTo<economy::cash::CashPersistence>().AsSingle();
    context.BindInstance(Record(&SavegameData::ApplicationTimeSavegame));
    context.BindInterfacesTo<services::time::ApplicationTimePersistence>().AsSingle();
    //  5 IdleSavegamePersistence (IdleSavegame), interfaces and self, comes here with idle cash.
    context.BindInstance(Record(&SavegameData::GameTimeSavegame));
    context.BindInterfacesTo<economy::game_time::GameTimePersistence>().AsSingle();
    context.BindInstance(Record(&SavegameData::StarsSavegame));
    context.BindInterfacesTo<economy::stars::StarsPersistence>().AsSingle();
    context.BindInstance(Record(&SavegameData::AllAreaStaffSavegame));
    context.BindInterfacesTo<economy::staff::AllAreaStaffPersistence>().AsSingle();
    //  9 the factory of DiningTablePersistence, 10 AllDiningTablesPersistence (AllDiningTablesSavegame)
    //    and 11 the factory of RoomPersistence come here with the tables and rooms.
    context.BindFactory<economy::components::UpgradeableComponentPersistence::Factory>();
    // 13 AllRoomsPersistence (AllRoomsSavegame) comes here with the rooms,
    // 14 RateUsPersistence (RateUsSavegame) with the rate-us flow.
    context.BindInstance(Record(&SavegameData::AdCampaignSavegame));
    context.BindInterfacesTo<economy::ad_campaign::AdCampaignPersistence>().AsSingle();
}

}  // namespace corvalla::shell::composition
