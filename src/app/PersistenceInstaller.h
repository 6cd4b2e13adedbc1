#pragma once

#include <memory>

#include "platform/di/Context.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/Savegame.h"
#include "shell/savegame/SavegameData.h"

namespace corvalla::app {

// The persistence objects of the savegame scene, each around its own record of the loaded
// savegame (bound just before it), in this order (the ones not bound yet join here with their
// features):
//   1 TutorialCollectionPersistence   2 factory of TutorialPersistence   3 CashPersistence
//   4 ApplicationTimePersistence      5 IdleSavegamePersistence          6 GameTimePersistence
//   7 StarsPersistence                8 AllAreaStaffPersistence          9 factory of DiningTablePersistence
//  10 AllDiningTablesPersistence     11 factory of RoomPersistence      12 factory of
//  UpgradeableComponentPersistence 13 AllRoomsPersistence            14 RateUsPersistence               15
//  AdCampaignPersistence
// SessionSavegame has no persistence object: the session service reads it from the Savegame.
// Made through the container, so making the installer reads the savegame file.
class PersistenceInstaller {
public:
    using Dependencies = platform::di::Deps<shell::savegame::Savegame>;
    explicit PersistenceInstaller(std::shared_ptr<shell::savegame::Savegame> savegame);

    shell::savegame::SavegameData& Data() const { return savegame_->Data; }

    void InstallBindings(platform::di::Context& context);

private:
    // The record as a shared pointer that keeps the savegame alive.
    template <class TRecord>
    std::shared_ptr<TRecord> Record(TRecord shell::savegame::SavegameData::*record) const {
        return std::shared_ptr<TRecord>(savegame_, &(savegame_->Data.*record));
    }

    std::shared_ptr<shell::savegame::Savegame> savegame_;
};

}  // namespace corvalla::app
