/*
 * Builds a headless game world for tests from the real design tables and layout file. The
 * constructor loads the design, derives a new game's records from it and prepares the bindings;
 * Build then creates the project, savegame and game contexts, each started before its child is
 * made. Settings such as the start cash, start minute, boost and overrides are read during Build,
 * so a test changes them between the two steps. Afterwards the services are resolved from the game
 * context and work on the records held in the savegame data.
 */
#include "world/WorldTestSupport.h"

#include "actors/layout/WorldLayoutLoader.h"
#include "actors/waypoints/WaypointSelectionModel.h"
#include "economy/EconomyDataInstaller.h"
#include "economy/EconomyPersistenceInstaller.h"
#include "economy/boost/BoostableValue.h"
#include "economy/boost/IncomeBoostCollectionModel.h"
#include "economy/cash/CashInstaller.h"
#include "economy/components/UpgradeComponentsInstaller.h"
#include "economy/game_time/GameTimeInstaller.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/staff/AreaStaffImporter.h"
#include "economy/staff/AreaStaffInstaller.h"
#include "economy/stars/StarsInstaller.h"
#include "foundation/extensions/EnumHelper.h"
#include "outside/telemetry/NullDataPlatformSdk.h"
#include "shell/design/KeyedRows.h"
#include "shell/savegame/NewGameLayout.h"
#include "world/area_data/AreaDataInstaller.h"
#include "world/installation/WorldAreaTemplateInstaller.h"
#include "world/installation/WorldAreasInstaller.h"
#include "world/installation/WorldPersistenceInstaller.h"
#include "world/power/PowerConsumptionInstaller.h"
#include "world/restaurant/EntranceDoorConfig.h"
#include "world/restaurant/RestaurantImporter.h"
#include "world/restaurant/RestaurantInstaller.h"
#include "world/rooms/RoomUnlockImporter.h"

namespace corvalla::world::testing {

namespace rx = platform::rx;
using shell::savegame::UpgradeableComponentSavegame;

namespace {

// Component ids start at 1, not 0, and run up to and including the amount. With three components
// the result holds ids 1, 2 and 3 at their start levels; with none it is empty.
std::vector<UpgradeableComponentSavegame> StartComponents(const area_data::IUpgradeableComponentsData& data) {
    std::vector<UpgradeableComponentSavegame> components;
    for (int id = 1; id <= data.AmountOfComponents(); ++id) {
        components.push_back({id, data.GetStartLevel(id)});
    }
    return components;
}

// Binds a record of the savegame as an aliasing pointer into it.
template <class TRecord>
void BindRecord(platform::di::Context& context, const std::shared_ptr<shell::savegame::SavegameData>& data,
                TRecord* record) {
    // The pointer shares ownership of the whole savegame data while pointing at one record. What a
    // service writes therefore lands in that data, and the record lives as long as the binding.
    context.BindInstance(std::shared_ptr<TRecord>(data, record));
}

// Importers take shared pointers while the design hands out its tables by reference, so each
// importer gets a copy that does not depend on the lifetime of the design.
template <class TAsset>
std::shared_ptr<TAsset> Copy(const shell::design::DesignTables& design) {
    return std::make_shared<TAsset>(design.Get<TAsset>());
}

}  // namespace

// Derives the rooms and dining tables of a new game from the design: levels come from the
// importers, unlocked rooms from the rooms table, and the set of tables from the new-game layout.
// Staff, cash and time are not filled here; the context adds them later.
shell::savegame::SavegameData NewWorldRecords(const shell::design::DesignTables& design) {
    // Shared by the small and the big table importer below, which both need the general table data
    // besides their own.
    const auto tables = std::make_shared<area_data::TableImporter>(
        Copy<shell::design::TablesEntity>(design), Copy<shell::design::TableUnlockCostsEntity>(design));
    // Only areas with upgradeable components are listed. The loop below looks each area up here
    // and gives the others an empty list.
    const std::map<AreaType, std::shared_ptr<area_data::IUpgradeableComponentsData>> rooms = {
        {AreaType::Kitchen,
         std::make_shared<area_data::KitchenImporter>(Copy<shell::design::KitchenEntity>(design))},
        {AreaType::Lobby,
         std::make_shared<area_data::LobbyImporter>(Copy<shell::design::LobbyEntity>(design))},
        {AreaType::Power, std::make_shared<area_data::PowerGenerationImporter>(
                              Copy<shell::design::PowerGeneratorEntity>(design))},
        {AreaType::Bathroom,
         std::make_shared<area_data::BathroomImporter>(Copy<shell::design::BathroomEntity>(design))},
        {AreaType::Cleaning,
         std::make_shared<area_data::CleaningRoomImporter>(Copy<shell::design::CleaningEntity>(design))}};
    const area_data::SmallTableImporter small(Copy<shell::design::SmallTableEntity>(design), tables);
    const area_data::BigTableImporter big(Copy<shell::design::BigTableEntity>(design), tables);
    const shell::design::KeyedRows<shell::design::RoomsEntity> unlocks(
        design.Get<shell::design::RoomsEntity>());

    shell::savegame::SavegameData data;
    // Walks the whole enum, so areas without components get a record too and can still be found
    // and unlocked.
    for (AreaType area : foundation::extensions::EnumHelper<AreaType>::Iterator()) {
        auto components = rooms.contains(area) ? StartComponents(*rooms.at(area))
                                               : std::vector<UpgradeableComponentSavegame>{};
        data.AllRoomsSavegame.AllRooms.push_back(
            {area, unlocks.Get(area).StartUnlocked, std::move(components)});
    }
    for (const auto& [type, unlocked] : shell::savegame::NewGameLayout::Tables) {
        // The two importers are different types, so one branch is cast to their common interface;
        // the other then converts to it as well, and the reference binds to the existing object
        // without a copy.
        const area_data::IUpgradeableComponentsData& components =
            type == dining_room::TableType::Small
                ? static_cast<const area_data::IUpgradeableComponentsData&>(small)
                : big;
        data.AllDiningTablesSavegame.AllDiningTables.push_back({type, unlocked, StartComponents(components)});
    }
    return data;
}

// Loads everything that does not depend on a test's settings. No context exists yet, so services
// cannot be resolved before Build.
WorldTestContext::WorldTestContext() {
    const auto design = shell::design::DesignTables::Load(std::string(CORVALLA_SOURCE_DIR) + "/data/design");
    // The visitor is called with assets of different types. Each type is captured in its own
    // binding function, which lets Build bind them later from one plain list.
    design.ForEach([this](const auto& asset) {
        using TAsset = std::decay_t<decltype(asset)>;
        auto copy = std::make_shared<TAsset>(asset);
        // The same copy is stored here and captured by the binding, so a change made to it before
        // Build reaches the container. The records in data_ come from the loaded design instead
        // and do not follow such a change.
        design_[typeid(TAsset)] = copy;
        designBindings_.push_back([copy](platform::di::Context& context) { context.BindInstance(copy); });
    });
    data_ = std::make_shared<shell::savegame::SavegameData>(NewWorldRecords(design));
    const economy::staff::AreaStaffImporter staff(Copy<shell::design::AreaStaffEntity>(design));
    for (auto type : foundation::extensions::EnumHelper<economy::staff::StaffType>::Iterator()) {
        // A new game begins with the minimum staff of each type, and each staff type gets a
        // record.
        data_->AllAreaStaffSavegame.AllAreaStaffSavegames.push_back({type, staff.MinStaff(type)});
    }
    // Loaded once here and bound in Build as the navigation data of the scene.
    graph = actors::layout::WorldLayoutLoader::LoadFile(std::string(CORVALLA_SOURCE_DIR) + "/" +
                                                        actors::layout::WorldLayoutLoader::kDefaultPath)
                .graph;
}

WorldTestContext::~WorldTestContext() {
    // Build may not have been called, and then there is no context to end.
    if (project_) {
        project_->End();
    }
}

// Sets up the three contexts from the outside in. Bindings are added to a context before its
// Start, and a child is created only after its parent has started, so that it can build on
// services that are already there.
void WorldTestContext::Build() {
    // Each context gets a disposer of its own, so that services of the project, the savegame and
    // the game can be ended separately.
    auto bag = [](foundation::lifetime::DisposerType type) {
        return std::make_shared<foundation::lifetime::Disposer>(nullptr, type, "");
    };
    project_ = platform::di::Context::CreateRoot("Project");
    project_->Bind<foundation::lifetime::IDisposer>().FromInstance(
        bag(foundation::lifetime::DisposerType::Project));
    project_->Bind<foundation::logging::ILogger>().To<SilentLogger>().AsSingle();
    // Time in this world stands still unless the scheduler is advanced by hand, so no timer fires
    // by itself during a test.
    project_->Bind<rx::IScheduler>().FromInstance(std::make_shared<rx::ManualScheduler>());
    project_->Bind<outside::telemetry::IDataPlatformSdk>()
        .To<outside::telemetry::NullDataPlatformSdk>()
        .AsSingle();
    project_->Bind<shell::services::random::IRandomNumberService>().FromInstance(random);
    // Replays the bindings collected in the constructor. They come before the data installers,
    // whose importers read these design tables.
    for (const auto& bind : designBindings_) {
        bind(*project_);
    }
    area_data::AreaDataInstaller{}.InstallBindings(*project_);
    economy::EconomyDataInstaller{}.InstallBindings(*project_);
    project_->BindInterfacesTo<rooms::RoomUnlockImporter>().AsSingle();
    project_->BindInterfacesTo<restaurant::RestaurantImporter>().AsSingle();
    project_->Start();

    savegame_ = project_->CreateChild("Savegame");
    savegame_->Bind<foundation::lifetime::IDisposer>().FromInstance(
        bag(foundation::lifetime::DisposerType::Savegame));
    // The economy's own persistences around the records of the savegame, as the game binds them.
    data_->CashSavegame.Cash = startCash;
    // The setting is in minutes but the record holds ticks, so a start minute of 480 is stored as
    // the ticks of eight hours.
    data_->GameTimeSavegame.GameTimeTicks = platform::time::TimeSpan::FromMinutes(startMinute).Ticks();
    BindRecord(*savegame_, data_, &data_->CashSavegame);
    BindRecord(*savegame_, data_, &data_->StarsSavegame);
    BindRecord(*savegame_, data_, &data_->GameTimeSavegame);
    BindRecord(*savegame_, data_, &data_->AdCampaignSavegame);
    BindRecord(*savegame_, data_, &data_->AllAreaStaffSavegame);
    economy::EconomyPersistenceInstaller{}.InstallBindings(*savegame_);
    savegame_->Install<installation::WorldPersistenceInstaller>(data_);
    savegame_->Start();

    game_ = savegame_->CreateChild("Game");
    game_->Bind<foundation::lifetime::IDisposer>().FromInstance(
        bag(foundation::lifetime::DisposerType::Game));
    // Called before the regular game bindings and before Start. The project context is passed too,
    // but it has already started by then.
    if (gameOverrides) {
        gameOverrides(*game_, *project_);
    }
    auto views = installation::WorldAreaViews::Headless();
    // Keeps a typed handle to the headless room views for the tests; the views themselves go to
    // the template installer below.
    views_ = std::dynamic_pointer_cast<installation::HeadlessWorldAreaViews>(views.roomViews);
    // The scene's asset installers first, as in the game: world views and hours, then the code
    // installers of the economy and of the world areas.
    game_->Bind<actors::waypoints::ISceneNavigationData>().FromInstance(graph);
    game_->Bind<actors::waypoints::IWaypointSelectionProvider>()
        .To<actors::waypoints::WaypointSelectionModel>()
        .AsSingle();
    game_->BindInstance(std::make_shared<restaurant::EntranceDoorConfig>("DoorOpen", "DoorClosed"));
    installation::WorldAreaTemplateInstaller(views).InstallBindings(*game_);
    restaurant::RestaurantInstaller{}.InstallBindings(*game_);
    economy::cash::CashInstaller{}.InstallBindings(*game_);
    economy::game_time::GameTimeInstaller{}.InstallBindings(*game_);
    economy::stars::StarsInstaller{}.InstallBindings(*game_);
    // The test's own provider takes the place of a real source of boosts, so income depends on a
    // factor that the test controls. It is bound next to the collection that works with such
    // providers.
    game_->Bind<economy::boost::IBoostFactorProvider>().FromInstance(boost);
    game_->BindInterfacesTo<economy::boost::IncomeBoostCollectionModel>().AsSingle();
    game_->BindFactory<economy::boost::BoostableValue::Factory>();
    economy::components::UpgradeComponentsInstaller{}.InstallBindings(*game_);
    economy::staff::AreaStaffInstaller{}.InstallBindings(*game_);
    power::PowerConsumptionInstaller{}.InstallBindings(*game_);
    installation::WorldAreasInstaller{}.InstallBindings(*game_);
    game_->Start();
}

// Jumps to the given minute instead of playing through the time in between. Needs Build, because
// the modifier lives in the game context.
void WorldTestContext::SetTime(double minute) {
    Get<economy::game_time::IGameTimeModifier>()->SkipToTime(platform::time::TimeSpan::FromMinutes(minute));
}

// Reads the amount from the running cash service, not from startCash, so it reflects what was
// earned or spent since the start. Needs Build, which creates game_.
double WorldTestContext::Cash() const {
    return game_->Resolve<economy::cash::ICashProvider>()->Amount().Value();
}

}  // namespace corvalla::world::testing
