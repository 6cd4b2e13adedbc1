/*
 * Compares a savegame's room and table records with the design tables and returns the first
 * mismatch as text. Validate builds component readers from copies of the design tables, runs the
 * room check and, only when that finds nothing, the table check; both hand each record's
 * components to CheckComponents. An empty optional means no problem so far. A design table that a
 * reader refuses throws from that first step, so it leaves as an exception and not as a returned
 * problem.
 */
#include "world/WorldSavegameValidator.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "foundation/extensions/EnumHelper.h"
#include "world/area_data/BathroomImporter.h"
#include "world/area_data/BigTableImporter.h"
#include "world/area_data/CleaningRoomImporter.h"
#include "world/area_data/KitchenImporter.h"
#include "world/area_data/LobbyImporter.h"
#include "world/area_data/PowerGenerationImporter.h"
#include "world/area_data/SmallTableImporter.h"
#include "world/area_data/TableImporter.h"

namespace corvalla::world {

namespace {

using area_data::IUpgradeableComponentsData;
using dining_room::TableType;
using shell::savegame::UpgradeableComponentSavegame;
using Problem = std::optional<std::string>;

// Makes a separately owned copy, because the importers take shared pointers while design is only
// borrowed for the call.
template <class TAsset>
std::shared_ptr<TAsset> Copy(const shell::design::DesignTables& design) {
    return std::make_shared<TAsset>(design.Get<TAsset>());
}

// An enum read from a savegame can hold a number that no member has, so the value is looked up
// among the listed members before it is used as a map key or turned into a name.
template <class TEnum>
bool IsMember(TEnum value) {
    const auto& members = foundation::extensions::EnumHelper<TEnum>::Iterator();
    return std::find(members.begin(), members.end(), value) != members.end();
}

template <class TEnum>
std::string Name(TEnum value) {
    return foundation::extensions::EnumHelper<TEnum>::Name(value);
}

// The component readers of the areas, made from the design tables as the game makes them.
struct ComponentData {
    // tables is made in the initializer list because both table importers in the body are handed
    // it.
    explicit ComponentData(const shell::design::DesignTables& design)
        : tables(std::make_shared<area_data::TableImporter>(
              Copy<shell::design::TablesEntity>(design),
              Copy<shell::design::TableUnlockCostsEntity>(design))) {
        rooms[AreaType::Kitchen] =
            std::make_shared<area_data::KitchenImporter>(Copy<shell::design::KitchenEntity>(design));
        rooms[AreaType::Lobby] =
            std::make_shared<area_data::LobbyImporter>(Copy<shell::design::LobbyEntity>(design));
        rooms[AreaType::Power] = std::make_shared<area_data::PowerGenerationImporter>(
            Copy<shell::design::PowerGeneratorEntity>(design));
        rooms[AreaType::Bathroom] =
            std::make_shared<area_data::BathroomImporter>(Copy<shell::design::BathroomEntity>(design));
        rooms[AreaType::Cleaning] =
            std::make_shared<area_data::CleaningRoomImporter>(Copy<shell::design::CleaningEntity>(design));
        tableComponents[TableType::Small] = std::make_shared<area_data::SmallTableImporter>(
            Copy<shell::design::SmallTableEntity>(design), tables);
        tableComponents[TableType::Big] = std::make_shared<area_data::BigTableImporter>(
            Copy<shell::design::BigTableEntity>(design), tables);
    }

    std::shared_ptr<area_data::ITableData> tables;
    // Dining, Parking, Office and MilkshakeBar have no entry, and CheckRooms takes a missing entry
    // to mean that the area has no components. An area that gains components needs its reader
    // added here, or its records are refused.
    std::map<AreaType, std::shared_ptr<IUpgradeableComponentsData>> rooms;
    // Needs an entry for each TableType member: CheckTables reads it with at, which throws
    // std::out_of_range for a missing key.
    std::map<TableType, std::shared_ptr<IUpgradeableComponentsData>> tableComponents;
};

// One record per component id 1..AmountOfComponents, each at a level with a design row.
Problem CheckComponents(const std::string& owner, const std::vector<UpgradeableComponentSavegame>& components,
                        const IUpgradeableComponentsData& data) {
    const int expected = data.AmountOfComponents();
    // The range, duplicate and count tests together prove that the ids are exactly 1 to expected,
    // in whatever order. With expected 3, the ids 1, 2, 2 fail as a duplicate, and 1, 2 pass the
    // loop but fail at the end as 2 of 3.
    std::set<int> seen;
    for (const auto& component : components) {
        // Must come before HasLevel, which throws for an unknown component id instead of returning
        // false.
        if (component.ComponentId < 1 || component.ComponentId > expected) {
            return fmt::format("{0} holds the unknown component id {1}", owner, component.ComponentId);
        }
        if (!seen.insert(component.ComponentId).second) {
            return fmt::format("{0} holds component id {1} twice", owner, component.ComponentId);
        }
        // Level 0 gets no special treatment: a locked component passes only if the design table
        // has a level 0 row for it.
        if (!data.HasLevel(component.ComponentId, component.Level)) {
            return fmt::format("{0} holds component id {1} at level {2}, which the design data does not have",
                               owner, component.ComponentId, component.Level);
        }
    }
    if (static_cast<int>(seen.size()) != expected) {
        return fmt::format("{0} holds {1} of its {2} components", owner, seen.size(), expected);
    }
    return std::nullopt;
}

Problem CheckRooms(const shell::savegame::AllRoomsSavegame& rooms, const ComponentData& data) {
    std::map<AreaType, int> counts;
    for (const auto& room : rooms.AllRooms) {
        if (!IsMember(room.AreaType)) {
            return fmt::format("The savegame holds a room record of the unknown area {0}",
                               static_cast<int>(room.AreaType));
        }
        ++counts[room.AreaType];
        const std::string owner = "The room record of " + Name(room.AreaType);
        auto componentData = data.rooms.find(room.AreaType);
        // An area without a reader may have a room record, but that record's component list must
        // be empty.
        if (componentData == data.rooms.end()) {
            if (!room.AllUpgradeableComponentSavegames.empty()) {
                return owner + " holds component records, but the area has no components";
            }
        } else if (auto problem = CheckComponents(owner, room.AllUpgradeableComponentSavegames,
                                                  *componentData->second)) {
            return problem;
        }
    }
    // Walks the areas and not the records, so that an area without any record is noticed. The
    // index operator gives such an area a count of 0, and a missing room and a doubled one then
    // fail the same test, with 0 or 2 instead of one.
    for (AreaType area : foundation::extensions::EnumHelper<AreaType>::Iterator()) {
        if (counts[area] != 1) {
            return fmt::format("The savegame holds {0} room records of {1} instead of one", counts[area],
                               Name(area));
        }
    }
    return std::nullopt;
}

Problem CheckTables(const shell::savegame::AllDiningTablesSavegame& tables, const ComponentData& data) {
    std::map<TableType, int> counts;
    // The index serves only the messages, where it tells apart records of the same type; it counts
    // from 0.
    for (std::size_t i = 0; i < tables.AllDiningTables.size(); ++i) {
        const auto& table = tables.AllDiningTables[i];
        if (!IsMember(table.DiningTableType)) {
            return fmt::format("Table record {0} is of the unknown table type {1}", i,
                               static_cast<int>(table.DiningTableType));
        }
        ++counts[table.DiningTableType];
        const std::string owner = fmt::format("Table record {0} ({1})", i, Name(table.DiningTableType));
        // The lookup relies on the IsMember test above having turned away unknown types.
        if (auto problem = CheckComponents(owner, table.AllUpgradeableComponentSavegames,
                                           *data.tableComponents.at(table.DiningTableType))) {
            return problem;
        }
    }
    for (TableType type : foundation::extensions::EnumHelper<TableType>::Iterator()) {
        // The design data sets the number, so a savegame with 3 records of a type that has 4 slots
        // is refused, and so is one with 5. A type without slots must have no records.
        const int slots = data.tables->GetMaxSlots(type);
        if (counts[type] != slots) {
            return fmt::format("The savegame holds {0} table records of type {1} for {2} table slots",
                               counts[type], Name(type), slots);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WorldSavegameValidator::Validate(const shell::savegame::SavegameData& data,
                                                            const shell::design::DesignTables& design) {
    const ComponentData componentData(design);
    if (auto problem = CheckRooms(data.AllRoomsSavegame, componentData)) {
        return problem;
    }
    return CheckTables(data.AllDiningTablesSavegame, componentData);
}

}  // namespace corvalla::world
