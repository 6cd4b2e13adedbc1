#include "shell/composition/PersistenceInstaller.h"

#include <utility>

#include "platform/core/Errors.h"
#include "shell/services/time/ApplicationTimePersistence.h"

namespace corvalla::shell::composition {

PersistenceInstaller::PersistenceInstaller(std::shared_ptr<savegame::Savegame> savegame)
    : savegame_(std::move(savegame)) {
    if (!savegame_) {
        throw platform::core::ArgumentNullError("savegame");
    }
}

void PersistenceInstaller::InstallBindings(platform::di::Context& context) {
    //  1 TutorialCollectionPersistence (TutorialCollectionSavegame)
    //  2 factory of TutorialPersistence
    //  3 CashPersistence (CashSavegame)
    context.BindInstance(Record(&savegame::SavegameData::ApplicationTimeSavegame));
    context.BindInterfacesTo<services::time::ApplicationTimePersistence>().AsSingle();
    //  5 IdleSavegamePersistence (IdleSavegame), interfaces and self
    //  6 GameTimePersistence (GameTimeSavegame)
    //  7 StarsPersistence (StarsSavegame)
    //  8 AllAreaStaffPersistence (AllAreaStaffSavegame)
    //  9 factory of DiningTablePersistence
    // 10 AllDiningTablesPersistence (AllDiningTablesSavegame)
    // 11 factory of RoomPersistence
    // 12 factory of UpgradeableComponentPersistence
    // 13 AllRoomsPersistence (AllRoomsSavegame)
    // 14 RateUsPersistence (RateUsSavegame)
    // 15 AdCampaignPersistence (AdCampaignSavegame)
}

}  // namespace corvalla::shell::composition
