/*
 * Adjusts a loaded savegame in place to fit the current design tables and collects one sentence
 * for each repair. Apply works through the Id, the counters, the staff counts, the rooms and then
 * the dining tables, and one Repairs object gathers the sentences in that order. Rooms and tables
 * share Repairs::Components, which drops, lowers and adds component records. Records that cannot
 * be mended are passed over, so the structure check has to run afterwards to refuse them.
 */
#include "shell/savegame/SavegameRepair.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "foundation/extensions/EnumHelper.h"
#include "foundation/extensions/Guid.h"

namespace corvalla::shell::savegame {
namespace {

using foundation::extensions::EnumHelper;
using world::area_data::IUpgradeableComponentsData;

// No design table comes near this many levels; it bounds the walk up the rows.
constexpr int kMaxDesignLevel = 100000;

template <typename E>
bool IsMember(E value) {
    const auto& members = EnumHelper<E>::Iterator();
    return std::find(members.begin(), members.end(), value) != members.end();
}

// The highest level of a component whose rows run without a gap from level 0 (or its start).
int TopLevel(const IUpgradeableComponentsData& data, int id) {
    // A negative start level counts as 0. With rows 0, 1, 2 and 4 and start level 0 the walk stops
    // at 2, so a saved level 4 is lowered to 2.
    int top = std::max(0, data.GetStartLevel(id));
    while (top < kMaxDesignLevel && data.HasLevel(id, top + 1)) {
        ++top;
    }
    return top;
}

class Repairs {
public:
    // Builds the new list in kept and swaps it in at the end. With 4 components in the design and
    // saved ids 1, 2 and 7, record 7 is dropped and records 3 and 4 are added.
    void Components(std::vector<UpgradeableComponentSavegame>& components,
                    const IUpgradeableComponentsData* data, const std::string& where) {
        // No data means an amount of 0, so every record is dropped and none is added.
        const int amount = data ? data->AmountOfComponents() : 0;
        std::set<int> present;
        std::vector<UpgradeableComponentSavegame> kept;
        for (auto& component : components) {
            if (component.ComponentId < 1 || component.ComponentId > amount) {
                Add("{0}: component {1} is not in the design any more; its record was dropped.", where,
                    component.ComponentId);
                continue;
            }
            // data is not null here: without it amount is 0 and the test above has already skipped
            // the record.
            const int top = TopLevel(*data, component.ComponentId);
            if (component.Level > top) {
                Add("{0}: component {1} stood at level {2}, above the design's top level {3}; it is now at "
                    "level {3}.",
                    where, component.ComponentId, component.Level, top);
                component.Level = top;
            }
            // A second record of the same id is kept as well, and the structure check then refuses
            // it; nothing here tells which of the two is right.
            present.insert(component.ComponentId);
            kept.push_back(component);
        }
        for (int id = 1; id <= amount; ++id) {
            if (!present.contains(id)) {
                const int level = data->GetStartLevel(id);
                Add("{0}: component {1} is new in the design; it was added at its start level {2}.", where,
                    id, level);
                kept.push_back({id, level});
            }
        }
        // Component order follows the ids, as in a new game.
        std::stable_sort(kept.begin(), kept.end(),
                         [](const auto& a, const auto& b) { return a.ComponentId < b.ComponentId; });
        components = std::move(kept);
    }

    template <typename... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        sentences_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Raises a negative value to 0.
    template <typename T>
    void NotNegative(T& value, const char* where) {
        if (value < 0) {
            Add("{0} was {1}; it is now 0.", where, value);
            value = 0;
        }
    }

    // Moves the list out of the object, so call it once, after the last repair.
    std::vector<std::string> Take() { return std::move(sentences_); }

private:
    std::vector<std::string> sentences_;
};

}  // namespace

std::vector<std::string> SavegameRepair::Apply(Savegame& savegame, const SavegameDesignData& design) {
    Repairs repairs;
    // guid stays in scope in the else branch, which is reached only when the Id parsed and is not
    // the empty GUID.
    if (const auto guid = foundation::extensions::Guid::Parse(savegame.Id); !guid || guid->IsEmpty()) {
        const std::string fresh = foundation::extensions::Guid::NewGuid().ToString();
        // The sentence is formatted before Id is overwritten because it quotes the old value, cut
        // to 40 characters since a damaged Id can have any length.
        repairs.Add("Id \"{0}\" is no GUID; the savegame now has the new Id {1}.", savegame.Id.substr(0, 40),
                    fresh);
        savegame.Id = fresh;
    } else if (guid->ToString() != savegame.Id) {
        // The Id is a GUID spelled differently from what ToString writes; only the spelling
        // changes, not the identity.
        repairs.Add("Id \"{0}\" is now written as {1}.", savegame.Id.substr(0, 40), guid->ToString());
        savegame.Id = guid->ToString();
    }
    auto& data = savegame.Data;
    // A NaN is not below 0, so it stays as it is and the structure check refuses it.
    if (data.CashSavegame.Cash < 0) {
        repairs.Add("Data.CashSavegame.Cash was {0}; it is now 0.", data.CashSavegame.Cash);
        data.CashSavegame.Cash = 0;
    }
    repairs.NotNegative(data.StarsSavegame.GainedExperience, "Data.StarsSavegame.GainedExperience");
    repairs.NotNegative(data.IdleSavegame.OfflineSeconds, "Data.IdleSavegame.OfflineSeconds");
    auto& session = data.SessionSavegame;
    repairs.NotNegative(session.OverallPlayTimeTicks, "Data.SessionSavegame.OverallPlayTimeTicks");
    repairs.NotNegative(session.SessionTimeCountedTicks, "Data.SessionSavegame.SessionTimeCountedTicks");
    repairs.NotNegative(session.LastSessionTimeTicks, "Data.SessionSavegame.LastSessionTimeTicks");
    repairs.NotNegative(session.UniqueDaysPlayed, "Data.SessionSavegame.UniqueDaysPlayed");

    auto& staff = data.AllAreaStaffSavegame.AllAreaStaffSavegames;
    for (std::size_t index = 0; index < staff.size(); ++index) {
        auto& record = staff[index];
        if (!IsMember(record.StaffType)) {
            continue;  // refused by the structure check
        }
        const int low = design.areaStaff->MinStaff(record.StaffType);
        // std::clamp needs low <= high. If the design gave a minimum of 3 and a maximum of 2, high
        // becomes 3 and the count is set to 3.
        const int high = std::max(low, design.areaStaff->MaxStaff(record.StaffType));
        const int clamped = std::clamp(record.CurrentStaffCount, low, high);
        if (clamped != record.CurrentStaffCount) {
            repairs.Add(
                "Data.AllAreaStaffSavegame.AllAreaStaffSavegames[{0}] ({1}): {2} staff, the design "
                "allows {3} to {4}; now {5}.",
                index, EnumHelper<economy::staff::StaffType>::Name(record.StaffType),
                record.CurrentStaffCount, low, high, clamped);
            record.CurrentStaffCount = clamped;
        }
    }

    auto& rooms = data.AllRoomsSavegame.AllRooms;
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        auto& room = rooms[index];
        // Tested first so that the design lookup and the enum name are not asked for a value
        // outside the enum.
        if (IsMember(room.AreaType)) {
            repairs.Components(room.AllUpgradeableComponentSavegames, design.ForRoom(room.AreaType),
                               fmt::format("Data.AllRoomsSavegame.AllRooms[{0}] ({1})", index,
                                           EnumHelper<world::AreaType>::Name(room.AreaType)));
        }
    }
    auto& tables = data.AllDiningTablesSavegame.AllDiningTables;
    for (std::size_t index = 0; index < tables.size(); ++index) {
        auto& table = tables[index];
        if (IsMember(table.DiningTableType)) {
            // A pointer returned by value lives until this whole call ends, so the raw pointer
            // holds inside Components, which does not keep it.
            repairs.Components(
                table.AllUpgradeableComponentSavegames,
                design.diningRoom->GetDataForTable(table.DiningTableType).get(),
                fmt::format("Data.AllDiningTablesSavegame.AllDiningTables[{0}] ({1})", index,
                            EnumHelper<world::dining_room::TableType>::Name(table.DiningTableType)));
        }
    }
    return repairs.Take();
}

}  // namespace corvalla::shell::savegame
