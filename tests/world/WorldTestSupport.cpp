#include "world/WorldTestSupport.h"

#include "actors/layout/WorldLayoutLoader.h"
#include "actors/waypoints/WaypointSelectionModel.h"
#include "economy/EconomyDataInstaller.h"
#include "economy/boost/IncomeBoostCollectionModel.h"
#include "economy/cash/CashInstaller.h"
#include "economy/components/UpgradeComponentsInstaller.h"
#include "economy/game_time/GameTimeInstaller.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/staff/AreaStaffImporter.h"
#include "economy/staff/AreaStaffInstaller.h"
#include "economy/stars/StarsInstaller.h"
#include "foundation/extensions/EnumHelper.h"
#include "shell/design/KeyedRows.h"
#include "world/area_data/AreaDataInstaller.h"
#include "world/installation/WorldAreaTemplateInstaller.h"
#include "world/installation/WorldAreasInstaller.h"
#include "world/installation/WorldDataInstaller.h"
#include "world/installation/WorldPersistenceInstaller.h"
#include "world/power/PowerConsumptionInstaller.h"
#include "world/restaurant/RestaurantInstaller.h"

namespace corvalla::world::testing {

namespace rx = platform::rx;
using shell::savegame::UpgradeableComponentSavegame;

namespace {

std::vector<UpgradeableComponentSavegame> StartComponents(const area_data::IUpgradeableComponentsData& data) {
    std::vector<UpgradeableComponentSavegame> components;
    for (int id = 1; id <= data.AmountOfComponents(); ++id) {
        components.push_back({id, data.GetStartLevel(id)});
    }
    return components;
}

template <class TAsset>
std::shared_ptr<TAsset> Copy(const shell::design::DesignTables& design) {
    return std::make_shared<TAsset>(design.Get<TAsset>());
}

// Stored values kept in memory; each writes its record (or field) at once.
class RecordComponentPersistence final : public economy::components::IUpgradeableComponentPersistence {
public:
    explicit RecordComponentPersistence(std::shared_ptr<UpgradeableComponentSavegame> record)
        : record_(std::move(record)), level_(record_->Level) {
        subscription_ = level_.Subscribe([record = record_](int level) { record->Level = level; });
    }
    ~RecordComponentPersistence() override { subscription_->Dispose(); }
    rx::ReactiveProperty<int>& Level() override { return level_; }
    int ComponentId() const override { return record_->ComponentId; }

private:
    std::shared_ptr<UpgradeableComponentSavegame> record_;
    rx::ReactiveProperty<int> level_;
    rx::DisposablePtr subscription_;
};

class RecordComponentPersistenceFactory final : public rooms::IUpgradeableComponentPersistenceFactory {
public:
    std::shared_ptr<economy::components::IUpgradeableComponentPersistence> Create(
        std::shared_ptr<UpgradeableComponentSavegame> record) override {
        return std::make_shared<RecordComponentPersistence>(std::move(record));
    }
};

class MemoryCashPersistence final : public economy::cash::ICashPersistence {
public:
    explicit MemoryCashPersistence(double cash) : cash_(cash) {}
    rx::ReactiveProperty<double>& Cash() override { return cash_; }
    std::shared_ptr<rx::IReadOnlyReactiveProperty<bool>> CanBuy(
        const rx::IReadOnlyReactiveProperty<double>& price) override {
        return std::make_shared<rx::ReadOnlyReactiveProperty<bool>>(
            rx::CombineLatest(cash_, price, [](double cash, double cost) { return cost <= cash; }));
    }

private:
    rx::ReactiveProperty<double> cash_;
};

class MemoryGameTimePersistence final : public economy::game_time::IGameTimePersistence {
public:
    explicit MemoryGameTimePersistence(double minute)
        : time_(platform::time::TimeSpan::FromMinutes(minute)) {}
    rx::ReactiveProperty<platform::time::TimeSpan>& GameTime() override { return time_; }
    rx::ReactiveProperty<std::uint32_t>& TotalDays() override { return days_; }

private:
    rx::ReactiveProperty<platform::time::TimeSpan> time_;
    rx::ReactiveProperty<std::uint32_t> days_{0};
};

class MemoryStarsPersistence final : public economy::stars::IStarsPersistence {
public:
    rx::ReactiveProperty<int>& GainedExperience() override { return experience_; }

private:
    rx::ReactiveProperty<int> experience_{0};
};

class MemoryAreaStaffPersistence final : public economy::staff::IAreaStaffPersistence {
public:
    MemoryAreaStaffPersistence(economy::staff::StaffType type, int count) : type_(type), count_(count) {}
    economy::staff::StaffType StaffType() const override { return type_; }
    rx::ReactiveProperty<int>& CurrentStaffCount() override { return count_; }

private:
    economy::staff::StaffType type_;
    rx::ReactiveProperty<int> count_;
};

class MemoryAllAreaStaffPersistence final : public economy::staff::IAllAreaStaffPersistence {
public:
    explicit MemoryAllAreaStaffPersistence(const economy::staff::IAreaStaffData& data) {
        for (auto type : foundation::extensions::EnumHelper<economy::staff::StaffType>::Iterator()) {
            staff_.push_back(std::make_shared<MemoryAreaStaffPersistence>(type, data.MinStaff(type)));
        }
    }
    const std::vector<std::shared_ptr<economy::staff::IAreaStaffPersistence>>& AllAreaStaffPersistences()
        const override {
        return staff_;
    }

private:
    std::vector<std::shared_ptr<economy::staff::IAreaStaffPersistence>> staff_;
};

}  // namespace

shell::savegame::SavegameData NewWorldRecords(const shell::design::DesignTables& design) {
    const auto tables = std::make_shared<area_data::TableImporter>(
        Copy<shell::design::TablesEntity>(design), Copy<shell::design::TableUnlockCostsEntity>(design));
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
    for (AreaType area : foundation::extensions::EnumHelper<AreaType>::Iterator()) {
        auto components = rooms.contains(area) ? StartComponents(*rooms.at(area))
                                               : std::vector<UpgradeableComponentSavegame>{};
        data.AllRoomsSavegame.AllRooms.push_back(
            {area, unlocks.Get(area).StartUnlocked, std::move(components)});
    }
    using dining_room::TableType;
    data.AllDiningTablesSavegame.AllDiningTables = {
        {TableType::Small, true, StartComponents(small)}, {TableType::Small, false, StartComponents(small)},
        {TableType::Big, false, StartComponents(big)},    {TableType::Big, false, StartComponents(big)},
        {TableType::Big, false, StartComponents(big)},    {TableType::Big, false, StartComponents(big)}};
    return data;
}

struct WorldTestContext::Persistences {
    std::shared_ptr<RecordComponentPersistenceFactory> components =
        std::make_shared<RecordComponentPersistenceFactory>();
};

WorldTestContext::WorldTestContext() : persistences_(std::make_shared<Persistences>()) {
    const auto design = shell::design::DesignTables::Load(std::string(CORVALLA_SOURCE_DIR) + "/data/design");
    design.ForEach([this](const auto& asset) {
        using TAsset = std::decay_t<decltype(asset)>;
        auto copy = std::make_shared<TAsset>(asset);
        design_[typeid(TAsset)] = copy;
        designBindings_.push_back([copy](platform::di::Context& context) { context.BindInstance(copy); });
    });
    data_ = std::make_shared<shell::savegame::SavegameData>(NewWorldRecords(design));
    graph = actors::layout::WorldLayoutLoader::LoadFile(std::string(CORVALLA_SOURCE_DIR) + "/" +
                                                        actors::layout::WorldLayoutLoader::kDefaultPath)
                .graph;
}

WorldTestContext::~WorldTestContext() {
    if (project_) {
        project_->End();
    }
}

void WorldTestContext::Build() {
    auto bag = [](foundation::lifetime::DisposerType type) {
        return std::make_shared<foundation::lifetime::Disposer>(nullptr, type, "");
    };
    project_ = platform::di::Context::CreateRoot("Project");
    project_->Bind<foundation::lifetime::IDisposer>().FromInstance(
        bag(foundation::lifetime::DisposerType::Project));
    project_->Bind<foundation::logging::ILogger>().To<SilentLogger>().AsSingle();
    project_->Bind<rx::IScheduler>().FromInstance(std::make_shared<rx::ManualScheduler>());
    project_->Bind<shell::services::random::IRandomNumberService>().FromInstance(random);
    for (const auto& bind : designBindings_) {
        bind(*project_);
    }
    area_data::AreaDataInstaller{}.InstallBindings(*project_);
    economy::EconomyDataInstaller{}.InstallBindings(*project_);
    installation::WorldDataInstaller{}.InstallBindings(*project_);
    project_->Start();

    savegame_ = project_->CreateChild("Savegame");
    savegame_->Bind<foundation::lifetime::IDisposer>().FromInstance(
        bag(foundation::lifetime::DisposerType::Savegame));
    savegame_->Bind<rooms::IUpgradeableComponentPersistenceFactory>().FromInstance(persistences_->components);
    savegame_->Bind<economy::cash::ICashPersistence>().FromInstance(
        std::make_shared<MemoryCashPersistence>(startCash));
    savegame_->Bind<economy::game_time::IGameTimePersistence>().FromInstance(
        std::make_shared<MemoryGameTimePersistence>(startMinute));
    savegame_->Bind<economy::stars::IStarsPersistence>().FromInstance(
        std::make_shared<MemoryStarsPersistence>());
    savegame_->Bind<economy::staff::IAllAreaStaffPersistence>().FromInstance(
        std::make_shared<MemoryAllAreaStaffPersistence>(
            *project_->Resolve<economy::staff::IAreaStaffData>()));
    savegame_->Install<installation::WorldPersistenceInstaller>(data_);
    savegame_->Start();

    game_ = savegame_->CreateChild("Game");
    game_->Bind<foundation::lifetime::IDisposer>().FromInstance(
        bag(foundation::lifetime::DisposerType::Game));
    if (gameOverrides) {
        gameOverrides(*game_, *project_);
    }
    auto views = installation::WorldAreaViews::Headless();
    views_ = std::dynamic_pointer_cast<installation::HeadlessWorldAreaViews>(views.roomViews);
    // The scene's asset installers first, as in the game: world views and hours, then the code
    // installers of the economy and of the world areas.
    game_->Bind<actors::waypoints::ISceneNavigationData>().FromInstance(graph);
    game_->Bind<actors::waypoints::IWaypointSelectionProvider>()
        .To<actors::waypoints::WaypointSelectionModel>()
        .AsSingle();
    installation::WorldAreaTemplateInstaller(views, {"DoorOpen", "DoorClosed"}).InstallBindings(*game_);
    restaurant::RestaurantInstaller{}.InstallBindings(*game_);
    economy::cash::CashInstaller{}.InstallBindings(*game_);
    economy::game_time::GameTimeInstaller{}.InstallBindings(*game_);
    economy::stars::StarsInstaller{}.InstallBindings(*game_);
    game_->Bind<economy::boost::IBoostFactorProvider>().FromInstance(boost);
    game_->BindInterfacesTo<economy::boost::IncomeBoostCollectionModel>().AsSingle();
    economy::components::UpgradeComponentsInstaller{}.InstallBindings(*game_);
    economy::staff::AreaStaffInstaller{}.InstallBindings(*game_);
    power::PowerConsumptionInstaller{}.InstallBindings(*game_);
    installation::WorldAreasInstaller{}.InstallBindings(*game_);
    game_->Start();
}

void WorldTestContext::SetTime(double minute) {
    Get<economy::game_time::IGameTimeModifier>()->SkipToTime(platform::time::TimeSpan::FromMinutes(minute));
}

double WorldTestContext::Cash() const {
    return game_->Resolve<economy::cash::ICashProvider>()->Amount().Value();
}

}  // namespace corvalla::world::testing
