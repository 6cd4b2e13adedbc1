/*
 * Registers the classes that turn the design tables into data the game asks for through
 * interfaces. Unlike ConfigInstaller and DataAssetInstaller, which bind finished objects, it names
 * only types and leaves their construction to the context. The tables these readers ask for are
 * bound by DataAssetInstaller, so its bindings must be reachable from the same context when a
 * reader is resolved.
 */
#include "app/DataInstaller.h"

#include "actors/customers/data/CustomerSpawnerImporter.h"
#include "actors/data/ActorBehaviourImporter.h"
#include "actors/data/ActorImporter.h"
#include "economy/ad_campaign/AdCampaignImporter.h"
#include "economy/collectible_cash/CollectibleCashImporter.h"
#include "economy/game_time/GameTimeImporter.h"
#include "economy/idle_cash/IdleImporter.h"
#include "economy/instant_cash/InstantCashCharacterImporter.h"
#include "economy/staff/AreaStaffImporter.h"
#include "economy/time_skip/TimeSkipImporter.h"
#include "world/area_data/AreaBaseValuesData.h"
#include "world/area_data/BathroomImporter.h"
#include "world/area_data/BigTableImporter.h"
#include "world/area_data/CleaningRoomImporter.h"
#include "world/area_data/DiningRoomImporter.h"
#include "world/area_data/KitchenImporter.h"
#include "world/area_data/LobbyImporter.h"
#include "world/area_data/PowerGenerationImporter.h"
#include "world/area_data/SmallTableImporter.h"
#include "world/area_data/TableImporter.h"
#include "world/restaurant/RestaurantImporter.h"
#include "world/rooms/RoomUnlockImporter.h"

namespace corvalla::app {

// DataInstaller does not derive from IInstaller, so it cannot be passed where one is expected and
// is called directly. Keep the order in step with the list in the header.
void DataInstaller::InstallBindings(platform::di::Context& context) {
    namespace areas = world::area_data;
    // AsSingle makes one shared object per binding, so a reader that implements several interfaces
    // still exists once.
    context.BindInterfacesTo<economy::game_time::GameTimeImporter>().AsSingle();
    context.BindInterfacesTo<areas::PowerGenerationImporter>().AsSingle();
    context.BindInterfacesTo<actors::customers::data::CustomerSpawnerImporter>().AsSingle();
    context.BindInterfacesTo<economy::staff::AreaStaffImporter>().AsSingle();
    context.BindInterfacesTo<areas::KitchenImporter>().AsSingle();
    context.BindInterfacesTo<actors::data::ActorImporter>().AsSingle();
    context.BindInterfacesTo<areas::TableImporter>().AsSingle();
    context.BindInterfacesTo<areas::BathroomImporter>().AsSingle();
    // The two table sizes are also bound as themselves, so code can ask for this exact class; the
    // same single object answers both kinds of request.
    context.BindInterfacesAndSelfTo<areas::SmallTableImporter>().AsSingle();
    context.BindInterfacesAndSelfTo<areas::BigTableImporter>().AsSingle();
    context.BindInterfacesTo<areas::DiningRoomImporter>().AsSingle();
    context.BindInterfacesTo<world::restaurant::RestaurantImporter>().AsSingle();
    context.BindInterfacesTo<areas::LobbyImporter>().AsSingle();
    context.BindInterfacesTo<areas::CleaningRoomImporter>().AsSingle();
    // Bound like the importers around it, through its interfaces only.
    context.BindInterfacesTo<areas::AreaBaseValuesData>().AsSingle();
    context.BindInterfacesTo<actors::data::ActorBehaviourImporter>().AsSingle();
    context.BindInterfacesTo<economy::idle_cash::IdleImporter>().AsSingle();
    context.BindInterfacesTo<economy::time_skip::TimeSkipImporter>().AsSingle();
    // Separate from CollectibleCashConfig, which ConfigInstaller binds as a loaded asset.
    context.BindInterfacesTo<economy::collectible_cash::CollectibleCashImporter>().AsSingle();
    context.BindInterfacesTo<economy::instant_cash::InstantCashCharacterImporter>().AsSingle();
    context.BindInterfacesTo<world::rooms::RoomUnlockImporter>().AsSingle();
    context.BindInterfacesTo<economy::ad_campaign::AdCampaignImporter>().AsSingle();
}

}  // namespace corvalla::app
