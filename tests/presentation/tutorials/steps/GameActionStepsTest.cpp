/*
 * Checks the tutorial steps that change the game or wait for a change in it: set-up, finish,
 * hires, upgrades and the restroom purchase. Small in-memory fakes of cash, staff, tables and
 * rooms are bound into the rig's context, and the steps reach them through the game's own
 * interfaces. On-off switches write their values to one shared history, so a test can check order
 * as well as the final state. Tests call SetTables before the first step is made, then Start the
 * step, change a fake by hand and compare completion counts. The last fixture holds all the fakes
 * and shares one cash object between the staff and the steps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/customers/spawning/ICustomerSpawnStrategy.h"
#include "actors/special/spawning/IInstantCashSpawner.h"
#include "actors/special/spawning/ITutorialCustomerSpawner.h"
#include "actors/staff/spawning/AreaStaffSpawner.h"
#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/components/IAreaUpgradeTabProvider.h"
#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/idle_cash/IIdleTimeModifier.h"
#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "platform/core/Errors.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveDictionary.h"
#include "presentation/tutorials/steps/ActionTutorialSteps.h"
#include "presentation/tutorials/steps/StepFakes.h"
#include "world/bathroom/IBathroomProvider.h"
#include "world/dining_room/IDiningRoomProvider.h"
#include "world/dining_room/ITableInteractionResolver.h"
#include "world/restaurant/IRestaurantData.h"
#include "world/rooms/IRoomCollectionProvider.h"
#include "world/rooms/IUnlockableFeatureModifier.h"

namespace corvalla::presentation::tutorials::steps {
namespace {

using economy::staff::StaffType;
using platform::rx::IReadOnlyReactiveProperty;
using platform::rx::ReactiveProperty;
using testing::StepRig;
using world::AreaType;

// --- Stand-ins of the game ----------------------------------------------------------------------

// The cash as the game keeps it: Add adds max(0, amount), TryDeduct takes max(0, amount) when it
// is covered.
class FakeCash final : public economy::cash::ICashProvider, public economy::cash::ICashModifier {
public:
    // The tests set the public amount directly, past the rules of Add and TryDeduct, to begin from
    // any balance, a negative one included.
    const IReadOnlyReactiveProperty<double>& Amount() const override { return amount; }
    bool CanAfford(double value) const override { return value <= amount.Value(); }
    // A negative value counts as 0, so the balance cannot be lowered through here. A step that
    // wants less cash has to use TryDeduct.
    void Add(double value) override { amount.SetValue(amount.Value() + std::max(0.0, value)); }
    // All or nothing: with 20 in the till a request for 150 returns false and leaves 20. A
    // negative value that passes CanAfford returns true but takes nothing, so it cannot be used to
    // add cash.
    bool TryDeduct(double value) override {
        if (!CanAfford(value)) {
            return false;
        }
        amount.SetValue(amount.Value() - std::max(0.0, value));
        return true;
    }
    ReactiveProperty<double> amount{0.0};
};

class FakeRestaurantData final : public world::restaurant::IRestaurantData {
public:
    // The set-up tests expect exactly this amount to be left in the till.
    double StartCashAmount() const override { return 500.0; }
    double StartAtMinute() const override { return 480.0; }
    int OpenAtMinute() const override { return 480; }
    int CloseAtMinute() const override { return 1320; }
    int EntranceOpensAtMinutes() const override { return 480; }
    int EntranceClosesAtMinutes() const override { return 1300; }
};

// Only counts calls, which is all the set-up test asks about. There is no group behind it, so a
// position cannot be had from it even after Spawn.
class FakeGroupSpawner final : public actors::special::spawning::ITutorialCustomerSpawner {
public:
    void Spawn() override { ++spawns; }
    std::shared_ptr<const actors::state::IPositionProvider> GetActorPosition() const override {
        return nullptr;
    }
    int spawns = 0;
};

// Every switch the set-up and finish steps turn: its history of values.
class Switches {
public:
    // Looking up a name creates an empty history for it. This lets a test assert that a switch was
    // not touched, but a misspelt name also reads as empty instead of failing.
    std::vector<bool>& Of(const std::string& name) { return values_[name]; }
    std::map<std::string, std::vector<bool>> values_;
};

// Records under the name "guests" in the fixture's shared history. The reference must stay valid
// for as long as SetIsEnabled can be called, and the same holds for the other fakes that take a
// Switches.
class FakeGuestSpawning final : public actors::customers::spawning::ICustomerSpawnStrategy {
public:
    explicit FakeGuestSpawning(Switches& switches) : switches_(switches) {}
    // Emits nothing, so no guests are requested while a test runs.
    platform::rx::Observable<int> OnSpawnEntityCount() const override { return platform::rx::Never<int>(); }
    double GetWeight(world::dining_room::TableType) const override { return 1.0; }
    void SetIsEnabled(bool value) override { switches_.Of("guests").push_back(value); }

private:
    Switches& switches_;
};

class FakeClock final : public economy::game_time::IGameTimeModifier {
public:
    explicit FakeClock(Switches& switches) : switches_(switches) {}
    // Skipping does nothing here; only the on-off switch of the clock is recorded.
    void SkipToPhase(economy::game_time::GameTimePhase) override {}
    void SkipToTime(platform::time::TimeSpan) override {}
    void SetIsEnabled(bool value) override { switches_.Of("clock").push_back(value); }

private:
    Switches& switches_;
};

class FakeIdleTime final : public economy::idle_cash::IIdleTimeModifier {
public:
    explicit FakeIdleTime(Switches& switches) : switches_(switches) {}
    void SetIsEnabled(bool value) override { switches_.Of("idle").push_back(value); }

private:
    Switches& switches_;
};

class FakeVip final : public economy::instant_cash::IInstantCashActorModifier {
public:
    explicit FakeVip(Switches& switches) : switches_(switches) {}
    void Despawn() override {}
    void Collect() override {}
    void Arrive(economy::instant_cash::InstantCashBubbleIconVariant) override {}
    void SetIsEnabled(bool value) override { switches_.Of("vip").push_back(value); }

private:
    Switches& switches_;
};

// Writes to its own name, apart from the "vip" history above. The set-up must switch that one off
// and leave this one alone, which could not be checked if both shared a history.
class FakeVipSpawner final : public actors::special::spawning::IInstantCashSpawner {
public:
    explicit FakeVipSpawner(Switches& switches) : switches_(switches) {}
    void SetIsEnabled(bool value) override { switches_.Of("vipSpawner").push_back(value); }

private:
    Switches& switches_;
};

// The name is passed in because four of these are bound, one for each staff type. The steps tell
// them apart by StaffType, the tests by the name.
class FakeStaffSpawning final : public actors::staff::spawning::IAreaStaffSpawnStrategy {
public:
    FakeStaffSpawning(economy::staff::StaffType type, Switches& switches, std::string name)
        : type_(type), switches_(switches), name_(std::move(name)) {}
    economy::staff::StaffType StaffType() const override { return type_; }
    void SetIsEnabled(bool value) override { switches_.Of(name_).push_back(value); }

private:
    economy::staff::StaffType type_;
    Switches& switches_;
    std::string name_;
};

// One staff type: hiring pays the cost from the cash and stops at the maximum.
class FakeStaff final : public economy::staff::IAreaStaffProvider, public economy::staff::IAreaStaffModifier {
public:
    // The cash is held by reference and must be the same object the steps use, or a hire would be
    // paid from a balance no test looks at.
    FakeStaff(economy::staff::StaffType type, int hired, int max, FakeCash& cash)
        : type_(type), max_(max), cash_(cash) {
        hired_.SetValue(hired);
    }
    const IReadOnlyReactiveProperty<bool>& IsWorking() const override { return no_; }
    const IReadOnlyReactiveProperty<bool>& CanGoToWork() const override { return no_; }
    const IReadOnlyReactiveProperty<int>& HiredStaff() const override { return hired_; }
    // CanHire and the other flags stay false whatever the count is. Code under test has to go by
    // the result of TryHire and by the number of hired staff.
    const IReadOnlyReactiveProperty<bool>& CanHire() const override { return no_; }
    const IReadOnlyReactiveProperty<bool>& HasMaxStaff() const override { return no_; }
    const IReadOnlyReactiveProperty<bool>& CanFire() const override { return no_; }
    economy::staff::StaffType StaffType() const override { return type_; }
    // The collection stays empty even when HiredStaff is above 0, so the count is the only trace
    // of a hire.
    const platform::rx::IReadOnlyReactiveCollection<std::shared_ptr<economy::staff::StaffMemberBundle>>&
    StaffMembers() const override {
        return members_;
    }
    double HiringCost() const override { return 150.0; }
    double DailyWage() const override { return 40.0; }
    // Derived from the current count, so three waiters cost 3 * 40 = 120.
    double TotalWage() const override { return 40.0 * hired_.Value(); }
    int MaxStaff() const override { return max_; }
    const foundation::extensions::Range<float>& ShiftRangeMinutes() const override { return shift_; }
    bool IsBeforeShift() const override { return false; }
    bool IsAfterShift() const override { return false; }
    bool TryHire() override {
        // The maximum is checked first, and || stops there, so a full team is refused without
        // being charged. With room left, the price is taken in the same condition, and a till that
        // cannot cover 150 also refuses. Swapping the two halves would charge for a refused hire.
        if (hired_.Value() >= max_ || !cash_.TryDeduct(HiringCost())) {
            return false;
        }
        hired_.SetValue(hired_.Value() + 1);
        return true;
    }
    bool TryFire() override { return false; }
    void FireAll() override { hired_.SetValue(0); }

    // Public so that tests can set the count without paying; TryHire is the only way here that
    // costs cash.
    ReactiveProperty<int> hired_{0};

private:
    economy::staff::StaffType type_;
    int max_;
    FakeCash& cash_;
    ReactiveProperty<bool> no_{false};
    platform::rx::ReactiveCollection<std::shared_ptr<economy::staff::StaffMemberBundle>> members_;
    foundation::extensions::Range<float> shift_{360.0f, 1200.0f};
};

class FakeStaffCollection final : public economy::staff::IAreaStaffCollectionProvider {
public:
    // Starts with 3 waiters, 1 cleaner, 2 chefs and 1 host, each type limited to 4. No count is 0,
    // so the set-up test can see both who was dismissed and who was kept.
    explicit FakeStaffCollection(FakeCash& cash) {
        for (auto [type, hired] : {std::pair{StaffType::Waiter, 3}, std::pair{StaffType::Cleaner, 1},
                                   std::pair{StaffType::Chef, 2}, std::pair{StaffType::Host, 1}}) {
            auto staff = std::make_shared<FakeStaff>(type, hired, 4, cash);
            fakes[type] = staff;
            // The same object serves as provider and modifier, so a hire made through the bundle
            // shows at once in the count that is being observed.
            bundles[type] = std::make_shared<economy::staff::AreaStaffBundle>(staff, staff);
        }
    }
    platform::rx::Observable<std::pair<AreaType, int>> FiredStaffByArea() const override {
        return platform::rx::Never<std::pair<AreaType, int>>();
    }
    const std::map<StaffType, std::shared_ptr<economy::staff::AreaStaffBundle>>& AreaStaffBundlesByStaffType()
        const override {
        return bundles;
    }
    economy::staff::IdlePayrollResult PayWagesOnIdleTime(double) override {
        return economy::staff::IdlePayrollResult::Empty();
    }
    // Throws for a type that was not added in the constructor, where operator[] would not compile
    // on a const map.
    int Hired(StaffType type) const { return fakes.at(type)->HiredStaff().Value(); }

    // Holds the same objects as the bundles below, by their concrete type, so that tests can reach
    // hired_.
    std::map<StaffType, std::shared_ptr<FakeStaff>> fakes;
    std::map<StaffType, std::shared_ptr<economy::staff::AreaStaffBundle>> bundles;
};

// A component whose level the test sets; Reset puts it back to level 1.
class FakeComponent final : public economy::components::IUpgradeableComponentProvider,
                            public economy::components::IUpgradeableComponentModifier {
public:
    // The start level goes through SetValue in the body, so it replaces the default of 1 before
    // anyone can observe the component.
    FakeComponent(int id, int startLevel) : id_(id) { level.SetValue(startLevel); }
    const IReadOnlyReactiveProperty<double>& UpgradeCost() const override { return value; }
    const IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return yes_; }
    int ComponentId() const override { return id_; }
    AreaType AreaId() const override { return AreaType::Dining; }
    const IReadOnlyReactiveProperty<bool>& CanAfford() const override { return yes_; }
    const IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return yes_; }
    const IReadOnlyReactiveProperty<bool>& IsMaxLevel() const override { return yes_; }
    const IReadOnlyReactiveProperty<int>& Level() const override { return level; }
    // NextLevel and the power requirements return the current level's property, so they change
    // together with it. Only Level carries meaning in these tests.
    const IReadOnlyReactiveProperty<int>& NextLevel() const override { return level; }
    const IReadOnlyReactiveProperty<int>& CurrentPowerRequirement() const override { return level; }
    const IReadOnlyReactiveProperty<double>& CurrentValue() const override { return value; }
    const IReadOnlyReactiveProperty<double>& NextLevelValue() const override { return value; }
    const IReadOnlyReactiveProperty<int>& NextLevelPowerRequirement() const override { return level; }
    bool RequiresPower() const override { return false; }
    bool EnoughPowerToUpgrade() const override { return true; }
    int GetPowerRequirementAtLevel(int) const override { return 0; }
    // Has no upper limit and costs nothing, although IsMaxLevel is true throughout. Tests may call
    // it as often as they like to produce level changes.
    void IncrementLevel() override { level.SetValue(level.Value() + 1); }
    void Reset() override { level.SetValue(1); }

    ReactiveProperty<int> level{1};
    ReactiveProperty<double> value{1.0};

private:
    int id_;
    ReactiveProperty<bool> yes_{true};
};

class FakeArea final : public economy::components::IAreaUpgradeableComponentsCollectionProvider {
public:
    // Ids count up from 1 in the order of the given levels, so the component with id n is fakes[n
    // - 1]. For {3, 2}, id 1 has level 3 and id 2 has level 2.
    FakeArea(world::AreaType area, std::vector<int> levels) : area_(area) {
        int id = 1;
        for (int level : levels) {
            auto component = std::make_shared<FakeComponent>(id, level);
            fakes.push_back(component);
            components.Add(id++, std::make_shared<economy::components::UpgradeableComponentBundle>(
                                     component, component));
        }
    }
    world::AreaType AreaType() const override { return area_; }
    const economy::components::UpgradeableComponentDictionary& UpgradeableComponents() const override {
        return components;
    }
    const platform::rx::IReadOnlyReactiveDictionary<world::AreaInformationType, double>& AreaEffects()
        const override {
        return effects;
    }
    const IReadOnlyReactiveProperty<double>& UpgradePercentage() const override { return percentage; }
    // Copies the levels as they are now, in id order; call it again after a change.
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const auto& component : fakes) {
            levels.push_back(component->level.Value());
        }
        return levels;
    }

    std::vector<std::shared_ptr<FakeComponent>> fakes;
    economy::components::UpgradeableComponentDictionary components;
    platform::rx::ReactiveDictionary<world::AreaInformationType, double> effects;
    // Starts above zero, so that a step which took the value present at its start for a change
    // would be caught. Changing a level does not alter it; tests set it themselves.
    ReactiveProperty<double> percentage{0.25};

private:
    world::AreaType area_;
};

class FakeTable final : public world::dining_room::ITableProvider, public world::dining_room::ITableModifier {
public:
    explicit FakeTable(bool isUnlocked) { unlocked.SetValue(isUnlocked); }
    const IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return unlocked; }
    double BaseIncomeAmount() const override { return 10.0; }
    world::dining_room::TableType DiningTableType() const override {
        return world::dining_room::TableType::Small;
    }
    const IReadOnlyReactiveProperty<double>& IncomeAmount() const override { return income; }
    double DurationSeconds() const override { return 5.0; }
    void SetIsUnlocked(bool value) override { unlocked.SetValue(value); }
    void Unlock() override { unlocked.SetValue(true); }

    // Tests read this after the set-up to see that a locked table stayed locked.
    ReactiveProperty<bool> unlocked{false};
    // Can be raised and lowered by a test to imitate a temporary boost, with no level changing.
    ReactiveProperty<double> income{10.0};
};

class FakeTableSpot final : public world::interactions::ITableInteractionProvider {
public:
    // Both flags are copied here and do not change afterwards. Unlocking the matching FakeTable
    // later does not unlock this spot.
    FakeTableSpot(bool isUnlocked, bool isHeld) : unlocked_(isUnlocked), held_(isHeld) {}
    actors::waypoints::IWaypoint* Waypoint() const override { return nullptr; }
    // False for a held table and also for a locked one, so this answer alone does not show where
    // the guests sit. Together with IsUnlocked it does: unlocked but not available means held.
    bool IsAvailable() const override { return unlocked_ && !held_; }
    int Capacity() const override { return 2; }
    // Occupy, Leave and the service calls below change nothing; who holds the table is decided by
    // the constructor alone.
    void Occupy() override {}
    void Leave() override {}
    double DurationSeconds() const override { return 5.0; }
    const IReadOnlyReactiveProperty<world::interactions::TableInteractionState>& State() const override {
        return state_;
    }
    bool IsUnlocked() const override { return unlocked_; }
    void Order() override {}
    void Serve() override {}
    void RequestBill() override {}
    void Bill() override {}
    void SetDirty() override {}
    void Clean() override {}

private:
    bool unlocked_;
    bool held_;
    ReactiveProperty<world::interactions::TableInteractionState> state_{
        world::interactions::TableInteractionState::Empty};
};

// The dining room: a table per entry (unlocked, held by guests, its components' levels).
class FakeDiningRoom final : public world::dining_room::IDiningRoomProvider,
                             public world::dining_room::ITableInteractionResolver {
public:
    struct TableSetup {
        bool unlocked;
        bool held;
        std::vector<int> levels;
    };

    // Fills four lists in step, so that index i means the same table in tables, areas, bundles and
    // spots. A step that pairs spots with bundles by position relies on that order, and the tests
    // use it to pick the guests' table.
    explicit FakeDiningRoom(const std::vector<TableSetup>& setups) {
        for (const auto& setup : setups) {
            auto table = std::make_shared<FakeTable>(setup.unlocked);
            auto area = std::make_shared<FakeArea>(AreaType::Dining, setup.levels);
            tables.push_back(table);
            areas.push_back(area);
            bundles.push_back(std::make_shared<world::dining_room::TableBundle>(table, table, area));
            spots.push_back(std::make_shared<FakeTableSpot>(setup.unlocked, setup.held));
        }
        // All tables are filed under Small, which matches what FakeTable reports as its type. The
        // copy must be taken after the loop, when the list is complete.
        byType[world::dining_room::TableType::Small] = bundles;
    }
    const std::vector<std::shared_ptr<world::dining_room::TableBundle>>& TableBundles() const override {
        return bundles;
    }
    const std::map<world::dining_room::TableType,
                   std::vector<std::shared_ptr<world::dining_room::TableBundle>>>&
    TableBundlesByType() const override {
        return byType;
    }
    // Stays empty whatever the set-up says; the number of unlocked tables has to be read from the
    // tables.
    const std::map<world::dining_room::TableType, int>& UnlockedTableCounts() const override {
        return counts;
    }
    actors::waypoints::Interaction Interaction() const override {
        return actors::waypoints::Interaction::Table;
    }
    // Finds nothing and clears the caller's pointer, so no older value survives a failed search.
    bool TryFindInteraction(int, std::shared_ptr<world::interactions::IInteractionProvider>& spot) override {
        spot = nullptr;
        return false;
    }
    const std::vector<std::shared_ptr<world::interactions::ITableInteractionProvider>>& GetAllInteractions()
        const override {
        return spots;
    }
    // Answers false even when a set-up has a held table. The held flag shows only in the spots
    // returned by GetAllInteractions.
    bool IsAnyInteractionOccupied() const override { return false; }

    std::vector<std::shared_ptr<FakeTable>> tables;
    std::vector<std::shared_ptr<FakeArea>> areas;
    std::vector<std::shared_ptr<world::dining_room::TableBundle>> bundles;
    std::map<world::dining_room::TableType, std::vector<std::shared_ptr<world::dining_room::TableBundle>>>
        byType;
    std::map<world::dining_room::TableType, int> counts;
    std::vector<std::shared_ptr<world::interactions::ITableInteractionProvider>> spots;
};

// One object stands for the room, the restroom's data and the feature that can be unlocked. All
// three views share the same flag, so unlocking through any of them is seen by a step watching
// another.
class FakeRestroom final : public world::rooms::IRoomProvider,
                           public world::bathroom::IBathroomProvider,
                           public world::rooms::IUnlockableFeatureModifier {
public:
    const IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return unlocked; }
    world::AreaType AreaType() const override { return world::AreaType::Bathroom; }
    double Cost() const override { return 300.0; }
    int RequiredPower() const override { return 0; }
    double BaseIncomeAmount() const override { return 5.0; }
    double DurationSeconds() const override { return 5.0; }
    const IReadOnlyReactiveProperty<double>& IncomeAmount() const override { return income; }
    void SetIsUnlocked(bool value) override { unlocked.SetValue(value); }
    void Unlock() override { unlocked.SetValue(true); }

    // Starts unlocked, so the set-up has something to lock again. The purchase test must first set
    // it to false.
    ReactiveProperty<bool> unlocked{true};
    ReactiveProperty<double> income{5.0};
};

class FakeRooms final : public world::rooms::IRoomCollectionProvider {
public:
    std::shared_ptr<world::rooms::RoomModel> GetRoomModel(AreaType) const override { return nullptr; }
    // Returns the restroom for whichever area is asked, so it says nothing about the other rooms.
    std::shared_ptr<world::rooms::IRoomProvider> GetRoomProvider(AreaType) const override { return restroom; }
    std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>
    GetAreaUpgradeableComponentsCollectionProvider(AreaType area) const override {
        // Only Power has its own components; each other area gets those of the restroom. A step
        // that asked for the wrong area would therefore touch levels or a percentage that a test
        // checks separately.
        return area == AreaType::Power ? power : restroomComponents;
    }

    std::shared_ptr<FakeRestroom> restroom = std::make_shared<FakeRestroom>();
    // Levels above 1, so that a reset is visible: {3, 2} must become {1, 1}, while the restroom's
    // {4} below must stay.
    std::shared_ptr<FakeArea> power = std::make_shared<FakeArea>(AreaType::Power, std::vector<int>{3, 2});
    std::shared_ptr<FakeArea> restroomComponents =
        std::make_shared<FakeArea>(AreaType::Bathroom, std::vector<int>{4});
};

class FakeUpgradeTab final : public economy::components::IAreaUpgradeTabProvider {
public:
    const IReadOnlyReactiveProperty<std::shared_ptr<economy::components::UpgradeableComponentBundle>>&
    CurrentSelectedComponent() const override {
        return selected;
    }
    const IReadOnlyReactiveProperty<BundleList>& CurrentUpgradeableComponents() const override {
        return listed;
    }
    const IReadOnlyReactiveProperty<double>& UpgradePercentage() const override { return percentage; }

    // Holds no component until a test sets one, which is the state of a player who has selected
    // nothing.
    ReactiveProperty<std::shared_ptr<economy::components::UpgradeableComponentBundle>> selected;
    ReactiveProperty<BundleList> listed{BundleList{}};
    ReactiveProperty<double> percentage{0.0};
};

// The game-scene context of the game-action steps.
class GameActionStepsTest : public ::testing::Test {
protected:
    // Everything bound here was created by the default member initialisers, which run before this
    // body. Only the dining room is left out, because its tables differ from test to test.
    GameActionStepsTest() {
        auto& c = *rig.context;
        c.Bind<world::restaurant::IRestaurantData>().FromInstance(std::make_shared<FakeRestaurantData>());
        // One object is bound to both interfaces, so a step that reads the balance sees what it
        // has just added or taken.
        c.Bind<economy::cash::ICashProvider, economy::cash::ICashModifier>().FromInstance(cash);
        c.Bind<actors::special::spawning::ITutorialCustomerSpawner>().FromInstance(group);
        c.Bind<actors::customers::spawning::ICustomerSpawnStrategy>().FromInstance(
            std::make_shared<FakeGuestSpawning>(switches));
        c.Bind<actors::special::spawning::IInstantCashSpawner>().FromInstance(
            std::make_shared<FakeVipSpawner>(switches));
        c.Bind<economy::staff::IAreaStaffCollectionProvider>().FromInstance(staff);
        c.Bind<economy::game_time::IGameTimeModifier>().FromInstance(std::make_shared<FakeClock>(switches));
        c.Bind<economy::idle_cash::IIdleTimeModifier>().FromInstance(
            std::make_shared<FakeIdleTime>(switches));
        c.Bind<economy::instant_cash::IInstantCashActorModifier>().FromInstance(
            std::make_shared<FakeVip>(switches));
        c.Bind<world::rooms::IRoomCollectionProvider>().FromInstance(rooms);
        // The same restroom that the room collection returns, so both routes to it agree on
        // whether it is unlocked.
        c.Bind<world::bathroom::IBathroomProvider>().FromInstance(rooms->restroom);
        c.Bind<economy::components::IAreaUpgradeTabProvider>().FromInstance(upgradeTab);
        // Four objects are bound to one interface, and a step that needs a certain kind must
        // select it by StaffType. The separate names show whether it picked the right ones.
        for (auto [type, name] :
             {std::pair{StaffType::Host, "hosts"}, std::pair{StaffType::Waiter, "waiters"},
              std::pair{StaffType::Cleaner, "cleaners"}, std::pair{StaffType::Chef, "chefs"}}) {
            c.Bind<actors::staff::spawning::IAreaStaffSpawnStrategy>().FromInstance(
                std::make_shared<FakeStaffSpawning>(type, switches, name));
        }
        rig.BindFactory<InitStartGameTutorialStep>();
        rig.BindFactory<FinishStartGameTutorialStep>();
        rig.BindFactory<HireChefStartGameTutorialStep>();
        rig.BindFactory<HireWaiterStartGameTutorialStep>();
        rig.BindFactory<UpgradeTableStartGameTutorialStep>();
        rig.BindFactory<UpgradeAreaTutorialStep>();
        rig.BindFactory<UnlockBathroomStartGameTutorialStep>();
        rig.BindFactory<FocusAreaTutorialStep>();
        rig.BindFactory<OpenAreaManagerTutorialStep>();
        rig.BindFactory<OpenManagerTutorialStep>();
    }

    // Binds the dining room; call before the first step is made.
    void SetTables(const std::vector<FakeDiningRoom::TableSetup>& setups) {
        dining = std::make_shared<FakeDiningRoom>(setups);
        rig.context
            ->Bind<world::dining_room::IDiningRoomProvider, world::dining_room::ITableInteractionResolver>()
            .FromInstance(dining);
    }

    StepRig rig;
    // Shared by all the switch fakes, which keep a reference to it.
    Switches switches;
    std::shared_ptr<FakeCash> cash = std::make_shared<FakeCash>();
    std::shared_ptr<FakeGroupSpawner> group = std::make_shared<FakeGroupSpawner>();
    // Takes the cash by reference, so cash must stay declared above it: members are initialised in
    // the order of their declaration.
    std::shared_ptr<FakeStaffCollection> staff = std::make_shared<FakeStaffCollection>(*cash);
    std::shared_ptr<FakeRooms> rooms = std::make_shared<FakeRooms>();
    std::shared_ptr<FakeUpgradeTab> upgradeTab = std::make_shared<FakeUpgradeTab>();
    // Null until SetTables has run.
    std::shared_ptr<FakeDiningRoom> dining;
};

// The check has to happen in Make, since Start is not called here. A wrong area in a tutorial's
// list then fails when the steps are built and not halfway through play.
TEST_F(GameActionStepsTest, StepsForAnAreaRefuseAValueThatNamesNoArea) {
    SetTables({});
    const auto noArea = static_cast<AreaType>(42);
    EXPECT_THROW(rig.Make<FocusAreaTutorialStep>(1, noArea), platform::core::ArgumentOutOfRangeError);
    EXPECT_THROW(rig.Make<OpenAreaManagerTutorialStep>(11, noArea), platform::core::ArgumentOutOfRangeError);
    EXPECT_THROW(rig.Make<OpenManagerTutorialStep>(33, noArea), platform::core::ArgumentOutOfRangeError);
    EXPECT_THROW(rig.Make<UpgradeAreaTutorialStep>(41, noArea), platform::core::ArgumentOutOfRangeError);
    // A valid area must pass, which shows that the errors above come from the value and not from a
    // binding that does not work.
    EXPECT_NO_THROW(rig.Make<UpgradeAreaTutorialStep>(41, AreaType::Power));
}

// --- Set-up and finish --------------------------------------------------------------------------

TEST_F(GameActionStepsTest, TheSetUpPutsTheRestaurantIntoTheTutorialsStartAndReports1Point5SecondsLater) {
    // Two unlocked tables with levels to reset and a locked one at level 4, which shows that the
    // reset looks at the lock and does not run over the whole dining room.
    SetTables({{true, false, {3, 2}}, {true, false, {2}}, {false, false, {4}}});
    cash->amount.SetValue(12345.0);
    rooms->restroom->unlocked.SetValue(true);
    auto step = rig.Make<InitStartGameTutorialStep>(0);
    step->Start();

    // The whole history is compared, so a switch that was turned off twice, or off and on again,
    // would fail too.
    EXPECT_EQ(switches.Of("clock"), std::vector<bool>{false});
    EXPECT_EQ(switches.Of("idle"), std::vector<bool>{false});
    EXPECT_EQ(switches.Of("vip"), std::vector<bool>{false});
    EXPECT_EQ(switches.Of("guests"), std::vector<bool>{false});
    EXPECT_TRUE(switches.Of("vipSpawner").empty()) << "the VIP spawner is left as it is";
    EXPECT_TRUE(rig.arrow->blocked);
    EXPECT_EQ(cash->amount.Value(), 500.0);

    EXPECT_EQ(dining->areas[0]->Levels(), (std::vector<int>{1, 1}));
    EXPECT_EQ(dining->areas[1]->Levels(), (std::vector<int>{1}));
    EXPECT_EQ(dining->areas[2]->Levels(), (std::vector<int>{4})) << "a locked table is left as it is";
    EXPECT_FALSE(dining->tables[2]->unlocked.Value());
    EXPECT_EQ(rooms->power->Levels(), (std::vector<int>{1, 1}));
    EXPECT_EQ(rooms->restroomComponents->Levels(), (std::vector<int>{4}))
        << "the restroom's own components stay";
    // Locking the room and resetting its components are separate matters: this flag must change
    // while the level 4 above stays.
    EXPECT_FALSE(rooms->restroom->unlocked.Value());

    EXPECT_FALSE(rig.camera->userInput.Value());
    EXPECT_FALSE(rig.camera->focusRestore);
    EXPECT_EQ(rig.camera->instantZooms, std::vector<camera::CameraZoomLevel>{camera::CameraZoomLevel::Max});
    EXPECT_EQ(group->spawns, 1);

    // Waiters go from 3 to 0 and chefs from 2 to 0, while the host and the cleaner keep their
    // places.
    EXPECT_EQ(staff->Hired(StaffType::Waiter), 0);
    EXPECT_EQ(staff->Hired(StaffType::Chef), 0);
    EXPECT_EQ(staff->Hired(StaffType::Host), 1);
    EXPECT_EQ(staff->Hired(StaffType::Cleaner), 1);
    // Both values matter, in this order: the spawning of the dismissed types is switched off and
    // on again. With the order reversed it would remain off, and a waiter or chef hired later in
    // the tutorial would have no spawning enabled.
    EXPECT_EQ(switches.Of("waiters"), (std::vector<bool>{false, true}));
    EXPECT_EQ(switches.Of("chefs"), (std::vector<bool>{false, true}));
    EXPECT_TRUE(switches.Of("hosts").empty());

    // 1499 ms is just short of the delay and one more millisecond completes it, so a shorter or
    // longer wait fails. The long advance afterwards shows that the timer does not repeat.
    rig.scheduler->AdvanceScaled(std::chrono::milliseconds(1499));
    EXPECT_EQ(rig.CompletionsOf(*step), 0);
    rig.scheduler->AdvanceScaled(std::chrono::milliseconds(1));
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
    rig.scheduler->AdvanceScaled(std::chrono::seconds(5));
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
}

// The four balances need different corrections: 12345 has to lose 11845, 500 needs none, 0 gains
// 500 and -80 gains 580. Emptying the till and then adding 500 would fail on the last one: nothing
// can be deducted from -80, so it would end at 420.
TEST_F(GameActionStepsTest, TheSetUpLeavesTheStartCashWhateverTheBalanceWas) {
    SetTables({});
    for (double balance : {12345.0, 500.0, 0.0, -80.0}) {
        cash->amount.SetValue(balance);
        auto step = rig.Make<InitStartGameTutorialStep>(0);
        step->Start();
        EXPECT_EQ(cash->amount.Value(), 500.0) << "from " << balance;
    }
}

// Disposing the bag ends the wait while the report is still pending. The 2 seconds that follow go
// past the 1.5 second delay, so a timer that had survived would show up as a report.
TEST_F(GameActionStepsTest, TheSetUpEndedWithTheSceneNeverReports) {
    SetTables({});
    auto step = rig.Make<InitStartGameTutorialStep>(0);
    step->Start();
    rig.bag->Dispose();
    rig.scheduler->AdvanceScaled(std::chrono::seconds(2));
    EXPECT_EQ(rig.CompletionsOf(*step), 0);
}

TEST_F(GameActionStepsTest, TheFinishHandsTheRestaurantBackAtOnce) {
    SetTables({});
    // These four lines bring the camera and the arrow into a restricted state, without running the
    // set-up, so that the finish has something to undo in each.
    rig.camera->SetIsUserInputEnabled(false);
    rig.camera->SetIsFocusRestoreEnabled(false);
    rig.arrow->BlockInput();
    rig.arrow->ShowAt(testing::Anchor("Somewhere"), arrow::ArrowSize::Wide);
    auto step = rig.Make<FinishStartGameTutorialStep>(47);
    step->Start();
    // The VIP spawner is in this list although the set-up does not switch it off; the finish must
    // turn it on all the same.
    for (const char* name : {"clock", "guests", "vipSpawner", "idle", "vip"}) {
        EXPECT_EQ(switches.Of(name), std::vector<bool>{true}) << name;
    }
    EXPECT_TRUE(rig.camera->userInput.Value());
    EXPECT_TRUE(rig.camera->focusRestore);
    EXPECT_FALSE(rig.arrow->visible);
    EXPECT_FALSE(rig.arrow->blocked);
    // The count is read with no time advanced, so the report must come from within Start, unlike
    // the delayed one of the set-up.
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
}

// --- Hires --------------------------------------------------------------------------------------

TEST_F(GameActionStepsTest, TheChefStepPointsAtTheHireButtonAndReportsWhenAChefWorks) {
    SetTables({});
    // The collection starts with two chefs, and the step would report at once if they were still
    // there.
    staff->fakes[StaffType::Chef]->hired_.SetValue(0);
    auto step = rig.Make<HireChefStartGameTutorialStep>(13);
    step->Start();
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].parent, rig.areaPanel->hireAnchor);
    EXPECT_EQ(rig.arrow->shown[0].size, arrow::ArrowSize::Wide);
    EXPECT_EQ(rig.CompletionsOf(*step), 0);
    staff->fakes[StaffType::Waiter]->hired_.SetValue(1);
    EXPECT_EQ(rig.CompletionsOf(*step), 0) << "a waiter is no chef";
    // The count rises to 1 and then to 2, and only the first chef may be reported.
    staff->fakes[StaffType::Chef]->hired_.SetValue(1);
    staff->fakes[StaffType::Chef]->hired_.SetValue(2);
    EXPECT_EQ(rig.CompletionsOf(*step), 1);

    // Two chefs are still hired from above. The step has to look at the present count as well as
    // at later changes, or it would wait for a hire that is already done.
    auto again = rig.Make<HireChefStartGameTutorialStep>(13);
    again->Start();
    EXPECT_EQ(rig.CompletionsOf(*again), 1) << "a chef already hired reports within Start";
}

// With 20 in the till a hire for 150 is refused, so it can only succeed if the step adds credit
// first. Adding the full price gives 20 + 150 - 150 = 20, and the player's own cash is the same as
// before.
TEST_F(GameActionStepsTest, TheWaiterStepHiresAWaiterWithCashItGivesAndTakesTheCreditBackWhenRefused) {
    SetTables({});
    cash->amount.SetValue(20.0);
    staff->fakes[StaffType::Waiter]->hired_.SetValue(0);
    auto hire = rig.Make<HireWaiterStartGameTutorialStep>(24);
    hire->Start();
    EXPECT_EQ(staff->Hired(StaffType::Waiter), 1);
    EXPECT_EQ(cash->amount.Value(), 20.0);
    EXPECT_EQ(rig.CompletionsOf(*hire), 1);

    // At the maximum TryHire refuses before it takes any cash. The credit would stay in the till,
    // giving 170, if the step did not take it back; the step must also report, so that the
    // tutorial goes on.
    staff->fakes[StaffType::Waiter]->hired_.SetValue(4);  // the maximum
    auto refused = rig.Make<HireWaiterStartGameTutorialStep>(24);
    refused->Start();
    EXPECT_EQ(staff->Hired(StaffType::Waiter), 4);
    EXPECT_EQ(cash->amount.Value(), 20.0) << "the credit for a refused hire is taken back";
    EXPECT_EQ(rig.CompletionsOf(*refused), 1);
}

// --- Upgrades and the restroom ------------------------------------------------------------------

TEST_F(GameActionStepsTest, TheTableStepReportsWhenTheSelectedComponentRisesOnTheGuestsTable) {
    // Only the third table is both unlocked and held. The first is locked and the second is free,
    // so choosing by position, or by the lock alone, would watch the wrong table.
    SetTables({{false, false, {1, 1}}, {true, false, {1, 1}}, {true, true, {1, 1}}});
    // The player has selected the seat (component 2) of the guests' table in the panel.
    upgradeTab->selected.SetValue(dining->bundles[2]->Components()->UpgradeableComponents().At(2));
    auto step = rig.Make<UpgradeTableStartGameTutorialStep>(19);
    step->Start();
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].parent, rig.areaPanel->upgradeAnchor);
    EXPECT_EQ(rig.arrow->shown[0].size, arrow::ArrowSize::Wide);

    // Income moves without a level changing. A step that watched the income instead of the level
    // would take the start of the boost for an upgrade.
    dining->tables[2]->income.SetValue(20.0);  // a boost starts
    dining->tables[2]->income.SetValue(10.0);  // and ends
    EXPECT_EQ(rig.CompletionsOf(*step), 0) << "an income change is no upgrade";
    // This has the same component id, 2, as the selected one but belongs to the free table, so
    // comparing ids alone would not be enough.
    dining->areas[1]->fakes[1]->IncrementLevel();
    EXPECT_EQ(rig.CompletionsOf(*step), 0) << "another table's seat";
    dining->areas[2]->fakes[0]->IncrementLevel();
    EXPECT_EQ(rig.CompletionsOf(*step), 0) << "another component of the guests' table";
    dining->areas[2]->fakes[1]->IncrementLevel();
    // A second rise of the selected component must not add a report.
    dining->areas[2]->fakes[1]->IncrementLevel();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
}

// Nothing is selected, so the step cannot know which component to expect. It warns and accepts a
// rise of any component on the held table, but still ignores the free one.
TEST_F(GameActionStepsTest, WithoutASelectionTheTableStepWatchesEveryComponentOfTheGuestsTable) {
    SetTables({{true, false, {1, 1}}, {true, true, {1, 1}}});
    auto step = rig.Make<UpgradeTableStartGameTutorialStep>(19);
    step->Start();
    EXPECT_EQ(rig.log->warnings.size(), 1u);
    dining->areas[0]->fakes[1]->IncrementLevel();
    EXPECT_EQ(rig.CompletionsOf(*step), 0);
    // Component 1 rises here, whereas the test above used component 2 as the selected one; either
    // must be enough without a selection.
    dining->areas[1]->fakes[0]->IncrementLevel();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
}

// The only table is locked, so there is no component to watch. Waiting would never end, and the
// step therefore logs an error and reports within Start.
TEST_F(GameActionStepsTest, WithNoUnlockedTableTheTableStepLogsAnErrorAndGoesOn) {
    SetTables({{false, false, {1}}});
    auto step = rig.Make<UpgradeTableStartGameTutorialStep>(19);
    step->Start();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
    EXPECT_EQ(rig.log->errors.size(), 1u);
}

// The percentage is 0.25 when the step starts, and that present value must not count as an
// upgrade. Unlike the hire and restroom steps, this one waits for a change and not for a state.
TEST_F(GameActionStepsTest, TheAreaStepIgnoresThePercentageAtTheStartAndReportsItsFirstChange) {
    SetTables({});
    auto step = rig.Make<UpgradeAreaTutorialStep>(41, AreaType::Power);
    step->Start();
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].parent, rig.areaPanel->upgradeAnchor);
    EXPECT_EQ(rig.arrow->shown[0].size, arrow::ArrowSize::Wide);
    rooms->restroomComponents->percentage.SetValue(0.5);
    EXPECT_EQ(rig.CompletionsOf(*step), 0) << "another area";
    // 0.25 goes to 0.3 and then to 0.4: two changes, one report.
    rooms->power->percentage.SetValue(0.3);
    rooms->power->percentage.SetValue(0.4);
    EXPECT_EQ(rig.CompletionsOf(*step), 1);
}

TEST_F(GameActionStepsTest, TheRestroomStepPointsAtItsPurchaseButtonAndReportsWhenItIsUnlocked) {
    SetTables({});
    auto item = std::make_shared<testing::FakeBuildItem>();
    // Two items are offered, so the step has to find the restroom's by its area and cannot take
    // whichever comes first.
    rig.buildPanel->build->AddBuildItem(AreaType::Bathroom, item);
    rig.buildPanel->build->AddBuildItem(AreaType::Office, std::make_shared<testing::FakeBuildItem>());
    rooms->restroom->unlocked.SetValue(false);
    auto step = rig.Make<UnlockBathroomStartGameTutorialStep>(34);
    // Making the step must not look up the build panel, which need not exist until the step
    // starts.
    EXPECT_EQ(rig.buildPanelResolves, 0);
    step->Start();
    ASSERT_EQ(rig.arrow->shown.size(), 1u);
    EXPECT_EQ(rig.arrow->shown[0].parent, item->anchor);
    EXPECT_EQ(rig.arrow->shown[0].size, arrow::ArrowSize::Wide);
    EXPECT_EQ(rig.CompletionsOf(*step), 0);
    rooms->restroom->Unlock();
    EXPECT_EQ(rig.CompletionsOf(*step), 1);

    // The restroom is still unlocked from above, and no further change will come. The step must
    // therefore check the current value in Start.
    auto again = rig.Make<UnlockBathroomStartGameTutorialStep>(34);
    again->Start();
    EXPECT_EQ(rig.CompletionsOf(*again), 1) << "a restroom already bought reports within Start";
}

}  // namespace
}  // namespace corvalla::presentation::tutorials::steps
