#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "actors/waypoints/WaypointGraph.h"
#include "economy/boost/IBoostFactorProvider.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Context.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "shell/design/DesignTables.h"
#include "shell/savegame/SavegameData.h"
#include "shell/services/random/IRandomNumberService.h"
#include "world/area_data/IDiningRoomData.h"
#include "world/area_data/IExperienceGainData.h"
#include "world/area_data/IUpgradeableComponentsData.h"
#include "world/dining_room/ITableProvider.h"
#include "world/installation/HeadlessWorldAreaViews.h"
#include "world/restaurant/IRestaurantProvider.h"

namespace corvalla::world::testing {

// ---- small doubles ----

class SilentLogger final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel, std::string_view, std::exception_ptr, std::string_view) override {
    }
    bool LogEnabled(foundation::logging::LogLevel) const override { return false; }
    void SetLogLevel(foundation::logging::LogLevel) override {}
};

// Hands out the draws it was given, in order (then the lower end); records every range asked.
class ScriptedRandom final : public shell::services::random::IRandomNumberService {
public:
    int Range(int minInclusive, int maxExclusive) override {
        ranges.push_back(maxExclusive - minInclusive);
        if (draws.empty()) {
            return minInclusive;
        }
        const int draw = draws.front();
        draws.erase(draws.begin());
        return minInclusive + draw;
    }
    float Range(float minInclusive, float) override { return minInclusive; }
    double Range(double minInclusive, double) override { return minInclusive; }

    std::vector<int> draws;
    std::vector<int> ranges;
};

// A clock whose time of day and phase the test sets; a game minute takes one real second.
class FakeGameTime final : public economy::game_time::IGameTimeProvider {
public:
    using Phase_ = economy::game_time::GameTimePhase;

    void SetMinute(double minute) { gameTime.SetValue(platform::time::TimeSpan::FromMinutes(minute)); }

    const platform::rx::IReadOnlyReactiveProperty<platform::time::TimeSpan>& GameTime() const override {
        return gameTime;
    }
    const platform::rx::IReadOnlyReactiveProperty<int>& Hours() const override { return hours; }
    const platform::rx::IReadOnlyReactiveProperty<std::uint32_t>& TotalDays() const override { return days; }
    const platform::rx::IReadOnlyReactiveProperty<int>& Minutes() const override { return hours; }
    const platform::rx::IReadOnlyReactiveProperty<Phase_>& Phase() const override { return phase; }
    platform::time::TimeSpan RealTimeToGameTime(double seconds) const override {
        return platform::time::TimeSpan::FromMinutes(seconds);
    }
    platform::time::TimeSpan GameTimeToRealTime(int minutes) const override {
        return platform::time::TimeSpan::FromSeconds(minutes);
    }

    platform::rx::ReactiveProperty<platform::time::TimeSpan> gameTime{
        platform::time::TimeSpan::FromMinutes(720)};
    platform::rx::ReactiveProperty<Phase_> phase{Phase_::Midday};
    platform::rx::ReactiveProperty<int> hours{0};
    platform::rx::ReactiveProperty<std::uint32_t> days{0};
};

class FakeRestaurant final : public restaurant::IRestaurantProvider {
public:
    int OpenMinutes() const override { return 840; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsOpen() const override { return isOpen; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsEntranceOpen() const override { return isOpen; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanReceiveGuests() const override { return isOpen; }

    platform::rx::ReactiveProperty<bool> isOpen{true};
};

class FakeTable final : public dining_room::ITableProvider {
public:
    dining_room::TableType DiningTableType() const override { return dining_room::TableType::Small; }
    const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const override { return income; }
    double DurationSeconds() const override { return 7.5; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return isUnlocked; }
    double BaseIncomeAmount() const override { return income.Value(); }

    platform::rx::ReactiveProperty<bool> isUnlocked{true};
    platform::rx::ReactiveProperty<double> income{12.0};
};

class SettableBoostFactor final : public economy::boost::IBoostFactorProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<double>& Factor() const override { return factor; }
    platform::rx::ReactiveProperty<double> factor{1.0};
};

// A game-scene context with only a disposer bag, for factories of spot models.
struct BagContext {
    BagContext() { context->Bind<foundation::lifetime::IDisposer>().FromInstance(bag); }
    ~BagContext() { context->End(); }

    std::shared_ptr<foundation::lifetime::Disposer> bag = std::make_shared<foundation::lifetime::Disposer>(
        nullptr, foundation::lifetime::DisposerType::Game, "");
    std::shared_ptr<platform::di::Context> context = platform::di::Context::CreateRoot("Game");
};

// Adds a spot of that kind and seat count to the graph.
inline actors::waypoints::Waypoint& AddSpot(actors::waypoints::WaypointGraph& graph,
                                            actors::waypoints::Interaction kind, int slots) {
    auto& waypoint = graph.Add("spot" + std::to_string(graph.Size()), {static_cast<float>(graph.Size()), 0});
    std::vector<actors::waypoints::InteractionAnchor> anchors;
    for (int i = 0; i < slots; ++i) {
        anchors.emplace_back(platform::core::Vector3{0, 0, 0}, foundation::extensions::FacingDirection::Down);
    }
    waypoint.SetInteractionPoint(kind, std::move(anchors));
    return waypoint;
}

// Design data of one area that forwards to the real reader but may report other values or total
// levels, to reach what the shipped readers refuse to load.
template <class TMarker>
class OverriddenComponentData final : public TMarker {
public:
    explicit OverriddenComponentData(std::shared_ptr<area_data::IUpgradeableComponentsData> inner)
        : inner_(std::move(inner)),
          experience_(std::dynamic_pointer_cast<area_data::IExperienceGainData>(inner_)) {}

    int AmountOfComponents() const override { return inner_->AmountOfComponents(); }
    double GetUpgradeCost(int id, int level) const override { return inner_->GetUpgradeCost(id, level); }
    bool HasLevel(int id, int level) const override { return inner_->HasLevel(id, level); }
    double GetValueAtLevel(int id, int level) const override {
        return value ? value(id, level) : inner_->GetValueAtLevel(id, level);
    }
    int GetStartLevel(int id) const override { return inner_->GetStartLevel(id); }
    int GetPowerConsumption(int id, int level) const override {
        return inner_->GetPowerConsumption(id, level);
    }
    int GetTotalLevels() const override { return totalLevels ? *totalLevels : inner_->GetTotalLevels(); }
    bool RequiresPower(AreaType area) const override { return inner_->RequiresPower(area); }
    int ExperienceGainForComponentAtLevel(int id, int level) const override {
        return experience_->ExperienceGainForComponentAtLevel(id, level);
    }
    int TotalExperienceGain() const override { return experience_->TotalExperienceGain(); }

    std::function<double(int, int)> value;
    std::optional<int> totalLevels;

private:
    std::shared_ptr<area_data::IUpgradeableComponentsData> inner_;
    std::shared_ptr<area_data::IExperienceGainData> experience_;
};

// Any area's component data: both reader interfaces.
class AnyComponentData : public virtual area_data::IUpgradeableComponentsData,
                         public virtual area_data::IExperienceGainData {};

// The tables' data with the small tables' reader replaced.
class FixedDiningRoomData final : public area_data::IDiningRoomData {
public:
    FixedDiningRoomData(std::shared_ptr<area_data::IUpgradeableComponentsData> small,
                        std::shared_ptr<area_data::IDiningRoomData> inner)
        : small_(std::move(small)), inner_(std::move(inner)) {}
    std::shared_ptr<area_data::IUpgradeableComponentsData> GetDataForTable(
        dining_room::TableType type) const override {
        return type == dining_room::TableType::Small ? small_ : inner_->GetDataForTable(type);
    }

private:
    std::shared_ptr<area_data::IUpgradeableComponentsData> small_;
    std::shared_ptr<area_data::IDiningRoomData> inner_;
};

// ---- small fixtures over the shipped tables ----

// Rewrites one column of a component design table: the cells given by (component id, level) take
// their value, every other row 0. componentId and column are the table's own fields, so values
// that a test works out by hand reach the game through its real reader.
template <class TParam, class TValue>
void SetComponentColumn(std::vector<TParam>& rows, int TParam::*componentId, TValue TParam::*column,
                        const std::map<std::pair<int, int>, std::type_identity_t<TValue>>& cells) {
    for (auto& row : rows) {
        const auto found = cells.find({row.*componentId, row.Level});
        row.*column = found == cells.end() ? TValue{} : found->second;
    }
}

// Sets the stored levels of components by id; the components not named are stored at level 0.
inline void SetStoredLevels(std::vector<shell::savegame::UpgradeableComponentSavegame>& components,
                            const std::map<int, int>& levels) {
    for (auto& component : components) {
        const auto found = levels.find(component.ComponentId);
        component.Level = found == levels.end() ? 0 : found->second;
    }
}

// The stored components of a room.
inline std::vector<shell::savegame::UpgradeableComponentSavegame>& StoredComponents(
    shell::savegame::SavegameData& data, AreaType area) {
    for (auto& room : data.AllRoomsSavegame.AllRooms) {
        if (room.AreaType == area) {
            return room.AllUpgradeableComponentSavegames;
        }
    }
    throw std::out_of_range("no stored room of that area");
}

// ---- the whole world ----

// A new game's room and table records as the design data makes them: every area, the five rooms
// with components at their start levels, two small tables (the first unlocked) and four big ones.
shell::savegame::SavegameData NewWorldRecords(const shell::design::DesignTables& design);

// The project, savegame-scene and game-scene contexts of the game with the real economy models
// and persistences and the world installers, over the shipped design tables and layout. The
// savegame is held in memory (Data()), the boost factor is settable and the clock never ticks on
// its own.
// Before Build the design copies, the records, the layout graph and the start values may be
// changed.
class WorldTestContext {
public:
    WorldTestContext();
    ~WorldTestContext();

    template <class TAsset>
    TAsset& Design() {
        return *std::static_pointer_cast<TAsset>(design_.at(typeid(TAsset)));
    }
    shell::savegame::SavegameData& Data() { return *data_; }
    const std::shared_ptr<shell::savegame::SavegameData>& DataPointer() const { return data_; }

    void Build();

    template <class T>
    std::shared_ptr<T> Get() {
        return game_->Resolve<T>();
    }
    // Jumps the clock to that minute of the day.
    void SetTime(double minute);
    double Cash() const;

    installation::HeadlessWorldAreaViews& Views() { return *views_; }

    double startCash = 1000.0;
    double startMinute = 719.0;  // the clock's first step makes it 12:00
    std::shared_ptr<actors::waypoints::WaypointGraph> graph;
    std::shared_ptr<SettableBoostFactor> boost = std::make_shared<SettableBoostFactor>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    // Bindings of the game scene made before all others; they hide the outer contexts' ones.
    std::function<void(platform::di::Context& game, platform::di::Context& project)> gameOverrides;

private:
    std::map<std::type_index, std::shared_ptr<void>> design_;
    std::vector<std::function<void(platform::di::Context&)>> designBindings_;
    std::shared_ptr<shell::savegame::SavegameData> data_;
    std::shared_ptr<installation::HeadlessWorldAreaViews> views_;
    std::shared_ptr<platform::di::Context> project_;
    std::shared_ptr<platform::di::Context> savegame_;
    std::shared_ptr<platform::di::Context> game_;
};

}  // namespace corvalla::world::testing
