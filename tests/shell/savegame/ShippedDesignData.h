/*
 * Reads the design tables under data/design and serves them through the data interfaces of areas,
 * restaurant, staff and rooms. RowsOf first flattens each component table into plain id, level and
 * cost rows, which one shared class searches for the areas; the dining room adapter picks between
 * two such sets. The remaining adapters look rows up by key or keep a copy of a table's first row.
 * ShippedDesignData owns the tables and the adapters and builds them in member order. Shipped()
 * creates that object on its first call and hands out the same one afterwards.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/design/DesignTables.h"
#include "shell/design/KeyedRows.h"
#include "shell/savegame/SavegameDesignData.h"

// The design interfaces a savegame is made from, answered straight from the shipped design
// tables (the importers proper belong to the world and economy layers). Only what savegames ask
// is answered; the rest throws.
namespace corvalla::shell::savegame::testing {

// The common shape of a component table row; cost holds the table's Cost or its UpgradeCost
// column, whichever RowsOf finds.
struct ComponentRow {
    int id;
    int level;
    double cost;
};

// Copies a table's rows in table order. The column names differ between tables, so the fitting
// branch is chosen at compile time for each row type, and a table matching none of the three
// shapes does not compile.
template <typename TTable>
std::vector<ComponentRow> RowsOf(const TTable& table) {
    std::vector<ComponentRow> rows;
    for (const auto& row : table.Params) {
        // This spelling is tested first: a row type that has ComponentID is read with its Cost
        // column, even if it also has UpgradeCost.
        if constexpr (requires { row.ComponentID; }) {
            rows.push_back({row.ComponentID, row.Level, row.Cost});
        } else if constexpr (requires { row.UpgradeCost; }) {
            rows.push_back({row.ComponentId, row.Level, row.UpgradeCost});
        } else {
            rows.push_back({row.ComponentId, row.Level, row.Cost});
        }
    }
    return rows;
}

// One area's component rows, as every area's data interface.
class ComponentRows final : public world::area_data::IKitchenData,
                            public world::area_data::ILobbyData,
                            public world::area_data::IPowerGenerationData,
                            public world::area_data::ICleaningRoomData,
                            public world::area_data::IBathroomData {
public:
    explicit ComponentRows(std::vector<ComponentRow> rows) : rows_(std::move(rows)) {}

    // Counts distinct ids, not rows: rows (1, level 0), (1, level 1) and (2, level 0) give 2. No
    // rows give 0.
    int AmountOfComponents() const override {
        std::vector<int> ids;
        for (const auto& row : rows_) {
            if (std::find(ids.begin(), ids.end(), row.id) == ids.end()) {
                ids.push_back(row.id);
            }
        }
        return static_cast<int>(ids.size());
    }
    // Climbs from level 0 as long as the next level exists and costs nothing, and returns the last
    // level reached. Costs of 0, 0, 50 for levels 0 to 2 give 1; a component whose level 0 already
    // has a price, or which has no level 0 row, gives -1.
    int GetStartLevel(int componentId) const override {
        int level = -1;
        while (const ComponentRow* next = Find(componentId, level + 1)) {
            // The first priced level must be bought, so the free start levels end just before it,
            // even if later levels cost nothing.
            if (next->cost > 0) {
                break;
            }
            ++level;
        }
        return level;
    }
    bool HasLevel(int componentId, int level) const override { return Find(componentId, level) != nullptr; }
    // The level must exist for the component, because the row is read without a check; HasLevel
    // answers that beforehand.
    double GetUpgradeCost(int componentId, int level) const override {
        return Find(componentId, level)->cost;
    }

    // These overrides only satisfy the interfaces. Throwing makes a test stop as soon as a
    // savegame asks for one of them, instead of going on with an invented value.
    double GetValueAtLevel(int, int) const override { throw std::logic_error("not answered"); }
    int GetPowerConsumption(int, int) const override { throw std::logic_error("not answered"); }
    int GetTotalLevels() const override { throw std::logic_error("not answered"); }
    bool RequiresPower(world::AreaType) const override { throw std::logic_error("not answered"); }
    int ExperienceGainForComponentAtLevel(int, int) const override { throw std::logic_error("not answered"); }
    int TotalExperienceGain() const override { throw std::logic_error("not answered"); }
    const std::vector<int>& StallComponentIds() const override { throw std::logic_error("not answered"); }
    const std::vector<int>& SinkComponentIds() const override { throw std::logic_error("not answered"); }

    const std::vector<ComponentRow>& Rows() const { return rows_; }

private:
    // Returns the first matching row, so an earlier row wins over a later duplicate of the same id
    // and level. The pointer stays valid for the life of this object, since rows_ is not changed
    // after construction.
    const ComponentRow* Find(int componentId, int level) const {
        for (const auto& row : rows_) {
            if (row.id == componentId && row.level == level) {
                return &row;
            }
        }
        return nullptr;
    }

    std::vector<ComponentRow> rows_;
};

// Holds shared ownership of both table sizes' rows, so the data it hands out are the same objects
// that ShippedDesignData exposes as smallTables and bigTables.
class DiningRoomRows final : public world::area_data::IDiningRoomData {
public:
    DiningRoomRows(std::shared_ptr<ComponentRows> small, std::shared_ptr<ComponentRows> big)
        : small_(std::move(small)), big_(std::move(big)) {}
    std::shared_ptr<world::area_data::IUpgradeableComponentsData> GetDataForTable(
        world::dining_room::TableType type) const override {
        if (type == world::dining_room::TableType::Small) {
            // The cast names one parent of ComponentRows as the path to the returned base type; a
            // direct conversion would be ambiguous if several of its parents each brought their
            // own copy of that base.
            return std::static_pointer_cast<world::area_data::IKitchenData>(small_);
        }
        // Every type other than Small ends up here.
        return std::static_pointer_cast<world::area_data::IKitchenData>(big_);
    }

private:
    std::shared_ptr<ComponentRows> small_;
    std::shared_ptr<ComponentRows> big_;
};

class RestaurantRows final : public world::restaurant::IRestaurantData {
public:
    // Both tables are read at their first row only, and at(0) throws if a table is empty. The rows
    // are copied into the members, so later calls do not touch the tables.
    explicit RestaurantRows(const design::DesignTables& tables)
        : initial_(tables.Get<design::InitialValuesEntity>().Params.at(0)),
          hours_(tables.Get<design::OpeningHoursEntity>().Params.at(0)) {}
    double StartCashAmount() const override { return initial_.StartCashAmount; }
    double StartAtMinute() const override { return initial_.StartAtMinute; }
    int OpenAtMinute() const override { return hours_.OpenAtMinute; }
    int CloseAtMinute() const override { return hours_.CloseAtMinute; }
    int EntranceOpensAtMinutes() const override { return hours_.EntranceOpensAtMinutes; }
    int EntranceClosesAtMinutes() const override { return hours_.EntranceClosesAtMinutes; }

private:
    design::InitialValuesEntity::Param initial_;
    design::OpeningHoursEntity::Param hours_;
};

class AreaStaffRows final : public economy::staff::IAreaStaffData {
public:
    explicit AreaStaffRows(const design::DesignTables& tables)
        : rows_(tables.Get<design::AreaStaffEntity>()) {}
    int MinStaff(economy::staff::StaffType staffType) const override { return rows_.Get(staffType).MinStaff; }
    int MaxStaff(economy::staff::StaffType staffType) const override { return rows_.Get(staffType).MaxStaff; }
    // The interface wants a reference, but the table stores start and end as two columns. The
    // range is therefore built on each call and kept in shifts_, which owns what the reference
    // points to.
    const foundation::extensions::Range<float>& ShiftRangeMinutes(
        economy::staff::StaffType staffType) const override {
        const auto& row = rows_.Get(staffType);
        // Asking again for the same staff type overwrites its entry in place, and a map does not
        // move its entries when others are added, so references returned earlier stay valid.
        return shifts_.insert_or_assign(staffType, foundation::extensions::Range<float>{
                                                       static_cast<float>(row.StartShiftAtMinute),
                                                       static_cast<float>(row.EndShiftAtMinute)})
            .first->second;
    }
    double DailyWage(economy::staff::StaffType staffType) const override {
        return rows_.Get(staffType).DailyWage;
    }
    double HiringCost(economy::staff::StaffType staffType) const override {
        return rows_.Get(staffType).HireCost;
    }
    int CommuteMinutes(economy::staff::StaffType staffType) const override {
        return rows_.Get(staffType).CommuteMinutes;
    }

private:
    design::KeyedRows<design::AreaStaffEntity> rows_;
    // Mutable because ShiftRangeMinutes is const yet has to store the range it returns.
    mutable std::map<economy::staff::StaffType, foundation::extensions::Range<float>> shifts_;
};

class RoomRows final : public world::rooms::IRoomUnlockData {
public:
    explicit RoomRows(const design::DesignTables& tables) : rows_(tables.Get<design::RoomsEntity>()) {}
    double GetUnlockCost(world::AreaType areaType) const override { return rows_.Get(areaType).Cost; }
    bool StartUnlocked(world::AreaType areaType) const override { return rows_.Get(areaType).StartUnlocked; }

private:
    design::KeyedRows<design::RoomsEntity> rows_;
};

// The shipped design data under every interface the savegame asks.
struct ShippedDesignData {
    // Must stay the first member: the initialisers below read it, and members are initialised in
    // the order they are declared.
    design::DesignTables tables =
        design::DesignTables::Load(std::string(CORVALLA_SOURCE_DIR) + "/data/design");
    std::shared_ptr<ComponentRows> smallTables = Make(tables.Get<design::SmallTableEntity>());
    std::shared_ptr<ComponentRows> bigTables = Make(tables.Get<design::BigTableEntity>());
    std::shared_ptr<ComponentRows> cleaning = Make(tables.Get<design::CleaningEntity>());
    std::shared_ptr<ComponentRows> kitchen = Make(tables.Get<design::KitchenEntity>());
    std::shared_ptr<ComponentRows> lobby = Make(tables.Get<design::LobbyEntity>());
    std::shared_ptr<ComponentRows> power = Make(tables.Get<design::PowerGeneratorEntity>());
    std::shared_ptr<ComponentRows> bathroom = Make(tables.Get<design::BathroomEntity>());
    std::shared_ptr<RestaurantRows> restaurant = std::make_shared<RestaurantRows>(tables);
    std::shared_ptr<AreaStaffRows> staff = std::make_shared<AreaStaffRows>(tables);
    std::shared_ptr<RoomRows> rooms = std::make_shared<RoomRows>(tables);
    // Has to follow smallTables and bigTables, whose pointers it copies; declared above them it
    // would read members that are not yet initialised.
    std::shared_ptr<DiningRoomRows> diningRoom = std::make_shared<DiningRoomRows>(smallTables, bigTables);

    // The rows of a room's area, or null for an area without components.
    const ComponentRows* RoomRowsOf(world::AreaType area) const {
        switch (area) {
            case world::AreaType::Cleaning:
                return cleaning.get();
            case world::AreaType::Kitchen:
                return kitchen.get();
            case world::AreaType::Lobby:
                return lobby.get();
            case world::AreaType::Power:
                return power.get();
            case world::AreaType::Bathroom:
                return bathroom.get();
            default:
                return nullptr;
        }
    }

private:
    template <typename TTable>
    static std::shared_ptr<ComponentRows> Make(const TTable& table) {
        return std::make_shared<ComponentRows>(RowsOf(table));
    }
};

// Read once per test program: the tables do not change while it runs.
inline const ShippedDesignData& Shipped() {
    static const ShippedDesignData data;
    return data;
}

}  // namespace corvalla::shell::savegame::testing
