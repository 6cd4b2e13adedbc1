/*
 * Connects the loaded savegame to the objects that keep the game's state. The constructor receives
 * the Savegame, and InstallBindings pairs record pointers into its Data with the persistence
 * classes that work on them. The records are fields of that one object, not copies, so a change
 * made through a record is a change of the savegame itself. The tables and rooms go through the
 * world's installer, which gets a pointer to the whole Data.
 */
#include "app/PersistenceInstaller.h"

#include <utility>

#include "economy/ad_campaign/AdCampaignPersistence.h"
#include "economy/cash/CashPersistence.h"
#include "economy/components/UpgradeableComponentPersistence.h"
#include "economy/game_time/GameTimePersistence.h"
#include "economy/idle_cash/IdleSavegamePersistence.h"
#include "economy/staff/AllAreaStaffPersistence.h"
#include "economy/stars/StarsPersistence.h"
#include "outside/rate_us/RateUsPersistence.h"
#include "platform/core/Errors.h"
#include "presentation/tutorials/persistence/TutorialCollectionPersistence.h"
#include "presentation/tutorials/persistence/TutorialPersistence.h"
#include "shell/services/time/ApplicationTimePersistence.h"
#include "world/installation/WorldPersistenceInstaller.h"

namespace corvalla::app {

using shell::savegame::SavegameData;

// The savegame must not be null: InstallBindings takes addresses inside savegame_->Data without a
// check.
PersistenceInstaller::PersistenceInstaller(std::shared_ptr<shell::savegame::Savegame> savegame)
    : savegame_(std::move(savegame)) {}

void PersistenceInstaller::InstallBindings(platform::di::Context& context) {
    // Record turns a member pointer into a shared pointer to that field, counted on the Savegame:
    // &SavegameData::CashSavegame yields the address of savegame_->Data.CashSavegame, and holding
    // it keeps the whole Savegame alive.
    context.BindInstance(Record(&SavegameData::TutorialCollectionSavegame));
    context.BindFactory<presentation::tutorials::persistence::TutorialPersistence::Factory>();
    context.BindInterfacesTo<presentation::tutorials::persistence::TutorialCollectionPersistence>()
        .AsSingle();
    context.BindInstance(Record(&SavegameData::CashSavegame));
    context.BindInterfacesTo<economy::cash::CashPersistence>().AsSingle();
    context.BindInstance(Record(&SavegameData::ApplicationTimeSavegame));
    context.BindInterfacesTo<shell::services::time::ApplicationTimePersistence>().AsSingle();
    context.BindInstance(Record(&SavegameData::IdleSavegame));
    // Also bound under its own class, unlike its neighbours, so a consumer can ask for
    // IdleSavegamePersistence directly.
    context.BindInterfacesAndSelfTo<economy::idle_cash::IdleSavegamePersistence>().AsSingle();
    context.BindInstance(Record(&SavegameData::GameTimeSavegame));
    context.BindInterfacesTo<economy::game_time::GameTimePersistence>().AsSingle();
    context.BindInstance(Record(&SavegameData::StarsSavegame));
    context.BindInterfacesTo<economy::stars::StarsPersistence>().AsSingle();
    context.BindInstance(Record(&SavegameData::AllAreaStaffSavegame));
    context.BindInterfacesTo<economy::staff::AllAreaStaffPersistence>().AsSingle();
    // 9-11 and 13: the tables' and rooms' persistences and their factories, bound together by the
    // world's own installer (none of them is made before the game scene asks for it).
    world::installation::WorldPersistenceInstaller(std::shared_ptr<SavegameData>(savegame_, &savegame_->Data))
        .InstallBindings(context);
    // Only the factory is bound; no record is bound for it in this method.
    context.BindFactory<economy::components::UpgradeableComponentPersistence::Factory>();
    context.BindInstance(Record(&SavegameData::RateUsSavegame));
    context.BindInterfacesTo<outside::rate_us::RateUsPersistence>().AsSingle();
    context.BindInstance(Record(&SavegameData::AdCampaignSavegame));
    context.BindInterfacesTo<economy::ad_campaign::AdCampaignPersistence>().AsSingle();
}

}  // namespace corvalla::app
