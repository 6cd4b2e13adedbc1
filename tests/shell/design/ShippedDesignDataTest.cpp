/*
 * Loads the shipped design tables once and checks rules between rows and between tables that
 * loading alone does not cover. Component tables with different column names are first brought to
 * one row shape, then indexed by component and level, which lets the tests ask for start levels,
 * top levels and sums. Some tests check a table by itself; others follow money and power through
 * the start-game tutorial or up to the fully upgraded restaurant. A failure here usually means
 * that a data file was edited without its counterpart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/design/DesignTableRows.h"
#include "shell/design/DesignTables.h"
#include "shell/design/KeyedRows.h"

// The balancing data the game ships with, checked against what the code relies on.
namespace corvalla::shell::design {
namespace {

// Area types, staff types and table types as the game numbers them.
constexpr int Dining = 1, Cleaning = 2, Kitchen = 3, Lobby = 5, Power = 6, Bathroom = 8;
constexpr int Waiter = 1, Chef = 3, Host = 4;
constexpr int Small = 0, Big = 1;
// Component ids count within their own table, so the two constants may share the number 2: one
// belongs to the small table, the other to the generators.
constexpr int SeatComponent = 2, SmallGeneratorComponent = 2;

// One component row, whatever the column names of its table.
struct ComponentRow {
    int area, id, level;
    // What value means depends on the table: cycle speed for the lobby, power gained for the
    // generators, the value increase for the others.
    double cost, value;
    int power, experience;
};

// The lobby names its columns differently, so it needs its own overload. A plain function is
// preferred to the template below when both match equally well.
std::vector<ComponentRow> Rows(const LobbyEntity& table) {
    std::vector<ComponentRow> rows;
    for (const auto& r : table.Params) {
        rows.push_back(
            {r.AreaId, r.ComponentId, r.Level, r.Cost, r.CycleSpeed, r.PowerCost, r.ExperienceGain});
    }
    return rows;
}
std::vector<ComponentRow> Rows(const KitchenEntity& table) {
    std::vector<ComponentRow> rows;
    for (const auto& r : table.Params) {
        rows.push_back({r.AreaId, r.ComponentId, r.Level, r.UpgradeCost, double(r.ValueIncrease),
                        r.PowerConsumption, r.ExperienceGain});
    }
    return rows;
}
// Generators supply power and use none: the gain goes into value and power stays 0. The value sums
// of this table are therefore the power supply.
std::vector<ComponentRow> Rows(const PowerGeneratorEntity& table) {
    std::vector<ComponentRow> rows;
    for (const auto& r : table.Params) {
        rows.push_back({r.AreaID, r.ComponentID, r.Level, r.Cost, double(r.PowerGain), 0, r.ExperienceGain});
    }
    return rows;
}
// Serves the tables that use the common column names. A new table with other names will not
// compile here and needs an overload like those above.
template <typename TTable>
std::vector<ComponentRow> Rows(const TTable& table) {
    std::vector<ComponentRow> rows;
    for (const auto& r : table.Params) {
        rows.push_back({r.AreaId, r.ComponentId, r.Level, r.Cost, r.ValueIncrease, r.PowerConsumption,
                        r.ExperienceGain});
    }
    return rows;
}

// A component table by component id and level, as the game's importers read it.
class Components {
public:
    // A repeated id and level is reported as a test failure, and the first row is kept because
    // emplace does not overwrite.
    Components(std::string name, const std::vector<ComponentRow>& rows) : name_(std::move(name)) {
        for (const auto& row : rows) {
            EXPECT_TRUE(byId_[row.id].emplace(row.level, row).second)
                << name_ << ": component " << row.id << " level " << row.level << " twice";
        }
    }

    const std::string& Name() const { return name_; }
    int Count() const { return static_cast<int>(byId_.size()); }
    const std::map<int, std::map<int, ComponentRow>>& ById() const { return byId_; }
    // Throws std::out_of_range when the component or the level does not exist, which ends the
    // calling test.
    const ComponentRow& At(int id, int level) const { return byId_.at(id).at(level); }
    // The levels are sorted by number, so the last entry is the highest one.
    int MaxLevel(int id) const { return byId_.at(id).rbegin()->first; }

    // The highest level L with free rows for every level 0..L; -1 when level 0 is missing or priced.
    int StartLevel(int id) const {
        // Walks up from level 0 while the levels are free. Costs of 0, 0, 50 give start level 1;
        // costs of 0, 50, 0 give 0, because a free level after a priced one does not count.
        int level = -1;
        const auto& levels = byId_.at(id);
        while (levels.contains(level + 1) && levels.at(level + 1).cost <= 0) {
            ++level;
        }
        return level;
    }

    // Takes one level of each component, chosen by the function passed in, and adds up either its
    // value or its power. That level must exist: a start level of -1 makes At throw.
    double Sum(int level(const Components&, int id), bool useValue) const {
        double sum = 0;
        for (const auto& [id, levels] : byId_) {
            const auto& row = At(id, level(*this, id));
            sum += useValue ? row.value : row.power;
        }
        return sum;
    }
    double StartValue() const {
        return Sum([](const Components& c, int id) { return c.StartLevel(id); }, true);
    }
    int StartPower() const {
        // Power is a whole number in each row, and a double holds sums of this size exactly, so
        // the cast back loses nothing.
        return int(Sum([](const Components& c, int id) { return c.StartLevel(id); }, false));
    }
    // Uses the highest level of each component, which is not necessarily the level with the
    // highest value.
    double TopValue() const {
        return Sum([](const Components& c, int id) { return c.MaxLevel(id); }, true);
    }
    int TopPower() const {
        return int(Sum([](const Components& c, int id) { return c.MaxLevel(id); }, false));
    }

private:
    std::string name_;
    // Component id, then level, then row. Both maps are sorted, and the checks for gaps and top
    // levels depend on that.
    std::map<int, std::map<int, ComponentRow>> byId_;
};

class ShippedDesignDataTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the files are read a single time and the tests share the
    // tables read-only. They are created here and not in a static initializer, so a loading error
    // is reported by the test run.
    static void SetUpTestSuite() {
        tables_ =
            new DesignTables(DesignTables::Load(std::filesystem::path(CORVALLA_SOURCE_DIR) / "data/design"));
    }
    static void TearDownTestSuite() {
        delete tables_;
        tables_ = nullptr;
    }

    template <typename T>
    static const T& Get() {
        return tables_->Get<T>();
    }
    // Builds a new index on each call; the type picks the table, the matching Rows overload and
    // the name shown in failures.
    template <typename T>
    static Components ComponentsOf() {
        return Components(std::string(T::Name), Rows(Get<T>()));
    }

    // A table that holds one row: how many it ships and whether its row keeps a rule the game
    // relies on.
    struct SingleRowTable {
        std::string_view name;
        std::size_t rows;
        const char* rule;
        bool holds;
    };
    // The check is a plain function pointer on the table's own row type. That type is fixed by the
    // template argument, which is what lets the generic lambdas below convert to it.
    template <typename TTable>
    static SingleRowTable SingleRow(const char* rule, bool (*holds)(const typename TTable::Param&)) {
        const auto& table = Get<TTable>();
        // The empty test must come first, because FirstRow throws on a table without rows. An
        // empty table thus gives false and a readable failure.
        return {TTable::Name, table.Params.size(), rule, !table.Params.empty() && holds(FirstRow(table))};
    }

    static DesignTables* tables_;
};

DesignTables* ShippedDesignDataTest::tables_ = nullptr;

template <typename TTable>
void ExpectKeys(const TTable& table, int from, int to) {
    // The row count and the presence of each key together prove that the table holds exactly this
    // range: for 1 to 9, nine rows and none outside it.
    auto rows = IndexByKey(table);  // refuses duplicate keys
    EXPECT_EQ(rows.Size(), std::size_t(to - from + 1)) << TTable::Name;
    for (int key = from; key <= to; ++key) {
        EXPECT_TRUE(rows.Contains(key)) << TTable::Name << " lacks key " << key;
    }
}

TEST_F(ShippedDesignDataTest, KeyedTablesHoldEveryKeyOnceAndSingleRowTablesTheirRow) {
    ExpectKeys(Get<ActorEntity>(), 0, 3);
    ExpectKeys(Get<AreaBaseValuesEntity>(), 1, 9);
    ExpectKeys(Get<RoomsEntity>(), 1, 9);
    ExpectKeys(Get<AreaStaffEntity>(), 1, 4);
    ExpectKeys(Get<CustomerSpawnSizesEntity>(), Small, Big);
    ExpectKeys(Get<StaticCustomerSpawnEntity>(), Small, Big);
    ExpectKeys(Get<TablesEntity>(), Small, Big);
    ExpectKeys(Get<IdleEarningFactorsEntity>(), 0, 5);

    const std::vector<SingleRowTable> singleRowTables = {
        SingleRow<ActorBehaviourEntity>("a toilet chance out of 100 and idle times in order",
                                        [](const auto& r) {
                                            return r.ToiletDecisionSuccessChance >= 0 &&
                                                   r.ToiletDecisionSuccessChance <= 100 &&
                                                   0 < r.ManagerIdleMinSeconds &&
                                                   r.ManagerIdleMinSeconds <= r.ManagerIdleMaxSeconds;
                                        }),
        SingleRow<AdCampaignEntity>("a boost per video within the cap",
                                    [](const auto& r) {
                                        return 0 < r.BoostTimeInSeconds &&
                                               r.BoostTimeInSeconds <= r.MaxBoostTimeInSeconds &&
                                               r.BoostFactor > 1;
                                    }),
        SingleRow<CollectibleCashEntity>("a jar interval",
                                         [](const auto& r) { return r.TapJarIntervalSeconds > 0; }),
        SingleRow<CustomerSpawnGlobalParamEntity>("a spawn interval",
                                                  [](const auto& r) { return r.SpawnIntervalSeconds > 0; }),
        SingleRow<CustomerThroughputEntity>(
            "walking times",
            [](const auto& r) { return r.WaiterWalkTimeSeconds > 0 && r.CustomerWalkTimeSeconds > 0; }),
        SingleRow<DynamicCustomerSpawnEntity>("a least weight above 0",
                                              [](const auto& r) { return r.MinWeight > 0; }),
        SingleRow<IdleTimeEntity>(
            "idle times in order",
            [](const auto& r) { return 0 < r.MinIdleSeconds && r.MinIdleSeconds <= r.MaxIdleSeconds; }),
        SingleRow<InitialValuesEntity>("a start minute within the day",
                                       [](const auto& r) {
                                           // Minutes of the day run from 0 to 1439, so 1440 is
                                           // refused as a start.
                                           return r.StartAtMinute >= 0 && r.StartAtMinute < 1440 &&
                                                  r.StartCashAmount >= 0;
                                       }),
        SingleRow<InstantCashCharacterEntity>("a spawn interval of at least an hour",
                                              [](const auto& r) { return r.SpawnIntervalHours >= 1; }),
        SingleRow<OpeningHoursEntity>("an opening before the closing",
                                      [](const auto& r) {
                                          // Closing may be 1440, the end of the day, although no
                                          // start minute may be.
                                          return 0 <= r.OpenAtMinute && r.OpenAtMinute < r.CloseAtMinute &&
                                                 r.CloseAtMinute <= 1440;
                                      }),
        SingleRow<TimeSkipEntity>("a reminder inside the skip window",
                                  [](const auto& r) {
                                      return r.StartAtMinute <= r.RemindAtMinute &&
                                             r.RemindAtMinute <= r.EndAtMinute && r.SkipToMinute >= 0 &&
                                             r.SkipToMinute < 1440;
                                  }),
    };
    // The rules were evaluated while the list was built, so one broken table does not keep the
    // others from being reported.
    for (const auto& table : singleRowTables) {
        EXPECT_EQ(table.rows, 1u) << table.name;
        EXPECT_TRUE(table.holds) << table.name << ": " << table.rule;
    }
}

TEST_F(ShippedDesignDataTest, NewGameTablesRoomsAndGroupsFitTogether) {
    // Holds pointers into the loaded table, which outlives every test of the suite.
    std::map<int, std::vector<const TableUnlockCostsEntity::Param*>> slots;
    for (const auto& row : Get<TableUnlockCostsEntity>().Params) {
        slots[row.TableType].push_back(&row);
    }
    // Indexing a type that has no rows creates an empty list, so the size check fails cleanly. It
    // is an assertion because the first small table is read further down.
    ASSERT_EQ(slots[Small].size(), 2u);  // a new game holds two small and four big tables
    ASSERT_EQ(slots[Big].size(), 4u);
    for (auto& [type, rows] : slots) {
        // The order in the file does not matter. After sorting, the slots must read 1, 2, 3 and so
        // on, which rules out gaps and repeats alike.
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Slot < b->Slot; });
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->Slot, int(i) + 1) << "table type " << type;
        }
    }
    EXPECT_EQ(slots[Small][0]->UnlockCost, 0.0);  // the first small table is open from the start

    auto rooms = IndexByKey(Get<RoomsEntity>());
    EXPECT_TRUE(rooms.Get(Kitchen).StartUnlocked);
    EXPECT_TRUE(rooms.Get(Power).StartUnlocked);
    EXPECT_FALSE(rooms.Get(Bathroom).StartUnlocked);  // the start-game tutorial builds it

    auto seats = IndexByKey(Get<TablesEntity>());
    auto groupSizes = IndexByKey(Get<CustomerSpawnSizesEntity>());
    // A customer group's key is also the type of table it sits at, so its size must equal that
    // table's seats. A group without a table type makes Get throw.
    for (const auto& [type, size] : groupSizes.ByKey()) {
        EXPECT_EQ(size.EntityCount, seats.Get(type).ActorSlots) << "table type " << type;
    }
}

TEST_F(ShippedDesignDataTest, ComponentTablesHaveEveryLevelAndAFreeStart) {
    struct Expected {
        Components components;
        int area;
        int count;  // the components the area names
    };
    const std::vector<Expected> all{
        {ComponentsOf<SmallTableEntity>(), Dining, 8}, {ComponentsOf<BigTableEntity>(), Dining, 8},
        {ComponentsOf<CleaningEntity>(), Cleaning, 4}, {ComponentsOf<KitchenEntity>(), Kitchen, 8},
        {ComponentsOf<LobbyEntity>(), Lobby, 8},       {ComponentsOf<PowerGeneratorEntity>(), Power, 4},
        {ComponentsOf<BathroomEntity>(), Bathroom, 9}};
    for (const auto& [components, area, count] : all) {
        SCOPED_TRACE(components.Name());
        EXPECT_EQ(components.Count(), count);
        int expectedId = 1;
        for (const auto& [id, levels] : components.ById()) {
            // The ids arrive in rising order, so counting along with them catches the first gap.
            EXPECT_EQ(id, expectedId++) << "component ids run from 1 without gaps";
            // Levels start at 0, so the top level plus one must equal the number of rows: 0, 1, 2
            // gives 3 and 3, while 0, 1, 3 gives 4 and 3.
            EXPECT_EQ(levels.rbegin()->first + 1, int(levels.size()))
                << "component " << id << " skips a level";
            const int start = components.StartLevel(id);
            EXPECT_GE(start, 0) << "component " << id << " has no free start level";
            // At least one level must lie above the start; the tutorial test below reads the level
            // after the start for several components.
            EXPECT_LT(start, components.MaxLevel(id)) << "component " << id << " cannot be upgraded";
            for (const auto& [level, row] : levels) {
                EXPECT_EQ(row.area, area);
                EXPECT_GE(row.value, 0.0);
                EXPECT_GE(row.power, 0);
                // Owned-from-start levels grant nothing, or five stars could never be reached.
                if (level <= start) {
                    EXPECT_EQ(row.experience, 0) << "component " << id << " level " << level;
                }
            }
        }
    }
}

TEST_F(ShippedDesignDataTest, ShortenedDurationsStayPositive) {
    // A lobby or cleaning-room duration is (1 - sum of its components' values) x its base.
    for (const auto& components : {ComponentsOf<LobbyEntity>(), ComponentsOf<CleaningEntity>()}) {
        double mostSaved = 0;
        for (const auto& [id, levels] : components.ById()) {
            double best = 0;
            for (const auto& [level, row] : levels) {
                // Searches all levels for the largest saving instead of trusting the top one,
                // which covers the worst case a player can reach. If four components saved 0.2
                // each, the sum would be 0.8 and a fifth of the base duration would remain.
                best = std::max(best, row.value);
            }
            mostSaved += best;
        }
        EXPECT_LT(mostSaved, 1.0) << components.Name();
    }
    // A factor above 0 is not enough, since a base of 0 would still give a duration of 0.
    auto bases = IndexByKey(Get<AreaBaseValuesEntity>());
    for (int area : {Dining, Cleaning, Kitchen, Lobby, Bathroom}) {
        EXPECT_GT(bases.Get(area).DurationSeconds, 0.0) << "area " << area;
    }
}

TEST_F(ShippedDesignDataTest, DayPhasesCoverTheWholeDay) {
    const auto& time = Get<GameTimeDataSource>();
    EXPECT_GT(time.TickIntervalSeconds(), 0.0f);
    // Tests whole minutes, both ends included. A range ending at 299 and the next starting at 300
    // therefore leave no gap, and overlapping ranges are accepted.
    for (int minute = 0; minute <= 1440; ++minute) {
        const bool covered =
            std::any_of(time.GameTimeRanges().begin(), time.GameTimeRanges().end(), [&](const auto& r) {
                return r.MinuteRange().From() <= float(minute) && float(minute) <= r.MinuteRange().To();
            });
        ASSERT_TRUE(covered) << "minute " << minute << " has no phase";
    }
    // Full coverage could be reached with a single phase, so the presence of each phase is checked
    // separately.
    for (int phase = 0; phase <= 5; ++phase) {
        EXPECT_TRUE(std::any_of(time.GameTimeRanges().begin(), time.GameTimeRanges().end(),
                                [&](const auto& r) { return int(r.Phase()) == phase; }))
            << "phase " << phase << " has no range";
    }
}

TEST_F(ShippedDesignDataTest, StartGameTutorialIsAffordableWithinThePowerBudget) {
    const auto start = FirstRow(Get<InitialValuesEntity>());
    const auto hours = FirstRow(Get<OpeningHoursEntity>());
    auto staff = IndexByKey(Get<AreaStaffEntity>());
    auto rooms = IndexByKey(Get<RoomsEntity>());
    const auto smallTable = ComponentsOf<SmallTableEntity>();
    const auto kitchen = ComponentsOf<KitchenEntity>();
    const auto lobby = ComponentsOf<LobbyEntity>();
    const auto cleaning = ComponentsOf<CleaningEntity>();
    const auto bathroom = ComponentsOf<BathroomEntity>();
    const auto generators = ComponentsOf<PowerGeneratorEntity>();

    // The clock stands still during the tutorial: its guests need the restaurant open and a host,
    // a chef and a waiter on shift at the start minute; the host is never fired.
    EXPECT_TRUE(hours.OpenAtMinute < start.StartAtMinute + 1 &&
                start.StartAtMinute + 1 < hours.CloseAtMinute);
    // The minute tested is the one after the start: for a start at 540 it is 541. Both ends of a
    // shift count as on duty, whereas the opening hours above exclude theirs.
    for (int type : {Host, Chef, Waiter}) {
        const auto& shift = staff.Get(type);
        EXPECT_TRUE(shift.StartShiftAtMinute <= start.StartAtMinute + 1 &&
                    start.StartAtMinute + 1 <= shift.EndShiftAtMinute)
            << "staff type " << type;
    }
    EXPECT_GE(staff.Get(Host).MinStaff, 1);
    // The tutorial group uses a toilet and a wash basin as soon as the restroom is built.
    EXPECT_GT(bathroom.StartLevel(1), 0);
    // Above 0 is stricter than the general rule for component tables, where a free level 0 is
    // enough.
    EXPECT_GT(bathroom.StartLevel(3), 0);

    // What the tutorial buys, in order; the chef and the waiter are paid by the tutorial itself.
    const int seatLevel = smallTable.StartLevel(SeatComponent) + 1;
    // One above the start level is the first level that is not free, so its cost is what has to be
    // paid.
    const int generatorLevel = generators.StartLevel(SmallGeneratorComponent) + 1;
    const double seat = smallTable.At(SeatComponent, seatLevel).cost;
    const double restroom = rooms.Get(Bathroom).Cost;
    const double generator = generators.At(SmallGeneratorComponent, generatorLevel).cost;
    EXPECT_NE(smallTable.At(SeatComponent, seatLevel).value,
              smallTable.At(SeatComponent, seatLevel - 1).value)
        << "the seat upgrade must change the table's income";

    // The tutorial group (one group of two) pays the lobby income on being seated and the table
    // income by the time it is served; the kitchen income and the restroom fee may come later.
    const double lobbyIncome = IndexByKey(Get<AreaBaseValuesEntity>()).Get(Lobby).IncomeAmount;
    // Counts the small table at its start levels, before the seat upgrade adds anything.
    const double tableIncome = smallTable.StartValue();
    // Costs add up along the purchases, while the left side holds only what has been earned by
    // then. With, say, 150 in cash, 10 from the lobby, 20 from the table, a seat for 100 and a
    // restroom for 50, the steps are 160 against 100 and 180 against 150, which leaves at most 30
    // for the generator.
    EXPECT_GE(start.StartCashAmount + lobbyIncome, seat);
    EXPECT_GE(start.StartCashAmount + lobbyIncome + tableIncome, seat + restroom);
    EXPECT_GE(start.StartCashAmount + lobbyIncome + tableIncome, seat + restroom + generator);

    // Power: rooms open from the start use their components' start needs; the restroom must fit,
    // and then leave no room for a restroom upgrade ("not enough power") until the generator.
    int used = 0;
    for (const auto* room : {&kitchen, &lobby, &cleaning, &bathroom}) {
        const int area = room->ById().begin()->second.begin()->second.area;
        // The restroom is in the list but starts locked, so it adds 0 here and its need is
        // subtracted once below. Were it unlocked from the start, it would be counted twice.
        used += rooms.Get(area).StartUnlocked ? room->StartPower() : 0;
    }
    const int supply = int(generators.StartValue());
    // With a supply of 20, 12 in use and 6 for the restroom, 2 would be spare, and each restroom
    // upgrade would have to need more than 2 extra.
    const int spare = supply - used - bathroom.StartPower();
    EXPECT_GE(spare, 0) << "the restroom does not fit the start power";
    for (const auto& [id, levels] : bathroom.ById()) {
        const int level = bathroom.StartLevel(id);
        // Every component is checked alone, because a single upgrade that fits, even exactly,
        // would spoil the shortage the tutorial shows.
        EXPECT_GT(bathroom.At(id, level + 1).power - bathroom.At(id, level).power, spare)
            << "restroom component " << id;
    }
    // The generator upgrade has to add supply, or buying it would not ease that shortage.
    EXPECT_GT(generators.At(SmallGeneratorComponent, generatorLevel).value,
              generators.At(SmallGeneratorComponent, generatorLevel - 1).value);
}

// Compares both sides at their top levels: the power the generators give and the power these four
// rooms use. An exact match is enough, and casting the supply to int can only lower it.
TEST_F(ShippedDesignDataTest, GeneratorsCanPowerAFullyUpgradedRestaurant) {
    int need = 0;
    for (const auto& room : {ComponentsOf<KitchenEntity>(), ComponentsOf<LobbyEntity>(),
                             ComponentsOf<CleaningEntity>(), ComponentsOf<BathroomEntity>()}) {
        need += room.TopPower();
    }
    EXPECT_GE(int(ComponentsOf<PowerGeneratorEntity>().TopValue()), need);
}

}  // namespace
}  // namespace corvalla::shell::design
