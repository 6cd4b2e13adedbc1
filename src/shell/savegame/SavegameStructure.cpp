/*
 * Decides whether a loaded savegame can be used, without changing it. Check tests single values
 * first, then the tutorial and staff records, then the dining tables and the rooms, which both
 * hand their component lists to CheckComponents. The check helpers report a misfit through Fail,
 * which throws, so the first one ends the check and a normal return means that every test passed.
 * Messages start with the place in the savegame, such as Data.AllRoomsSavegame.AllRooms[2].
 * SavegameRepair::Apply should have run before, because differences it can mend, such as a
 * component new in the design, are refused here.
 */
#include "shell/savegame/SavegameStructure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/extensions/EnumHelper.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"
#include "shell/savegame/NewGameLayout.h"
#include "shell/savegame/SavegameStructureError.h"

namespace corvalla::shell::savegame {
namespace {

using foundation::extensions::EnumHelper;
using world::area_data::IUpgradeableComponentsData;

// A cast from a number can give an enum a value that no member has, so the value is searched for
// among the listed members.
template <typename E>
bool IsMember(E value) {
    const auto& members = EnumHelper<E>::Iterator();
    return std::find(members.begin(), members.end(), value) != members.end();
}

// Gives messages a number for a value that has no member and therefore no name to print.
template <typename E>
int ValueOf(E value) {
    return static_cast<int>(value);
}

// Being noreturn, it lets callers go on after a failed test without an else or a return.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw SavegameStructureError(where + ": " + what);
}

// Exactly the ids 1 to the design's component count, each once and at a level the design has; no
// data means no components.
void CheckComponents(const std::vector<UpgradeableComponentSavegame>& components,
                     const IUpgradeableComponentsData* data, const std::string& where) {
    // Without data each record fails as unknown, and only an empty list passes.
    const int amount = data ? data->AmountOfComponents() : 0;
    std::set<int> seen;
    for (std::size_t index = 0; index < components.size(); ++index) {
        const int id = components[index].ComponentId;
        const std::string place = fmt::format("{}.AllUpgradeableComponentSavegames[{}]", where, index);
        if (id < 1 || id > amount) {
            Fail(place,
                 fmt::format("component id {} is unknown here (the design has {} components)", id, amount));
        }
        // insert reports false in second when the id was already there, which finds duplicates in
        // the same step that records the id.
        if (!seen.insert(id).second) {
            Fail(place, fmt::format("a second record for component {}", id));
        }
        // data is not null here, because with an amount of 0 the range test above has already
        // thrown. A negative level is refused as well if the design has no row for it.
        if (!data->HasLevel(id, components[index].Level)) {
            Fail(place, fmt::format("component {} is at level {}, which the design does not have", id,
                                    components[index].Level));
        }
    }
    // seen holds only distinct ids from 1 to amount, so an equal size proves that none is missing.
    // With amount 3 and ids 1 and 3 the sizes differ, and the loop names component 2.
    if (static_cast<int>(seen.size()) != amount) {
        for (int id = 1; id <= amount; ++id) {
            if (!seen.contains(id)) {
                Fail(where, fmt::format("no record for component {}", id));
            }
        }
    }
}

void CheckRooms(const std::vector<RoomSavegame>& rooms, const SavegameDesignData& design) {
    const std::string list = "Data.AllRoomsSavegame.AllRooms";
    std::set<world::AreaType> seen;
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        const auto& room = rooms[index];
        const std::string place = fmt::format("{}[{}]", list, index);
        // Tested before the type is used for its name or its design data, both of which expect a
        // real member.
        if (!IsMember(room.AreaType)) {
            Fail(place, fmt::format("{} is no area type", ValueOf(room.AreaType)));
        }
        if (!seen.insert(room.AreaType).second) {
            Fail(place, "a second record for area " + EnumHelper<world::AreaType>::Name(room.AreaType));
        }
        CheckComponents(room.AllUpgradeableComponentSavegames, design.ForRoom(room.AreaType), place);
    }
    // The loop above has ruled out unknown and repeated areas, so only missing ones are left to
    // find.
    for (const auto area : EnumHelper<world::AreaType>::Iterator()) {
        if (!seen.contains(area)) {
            Fail(list, "no record for area " + EnumHelper<world::AreaType>::Name(area));
        }
    }
}

void CheckTables(const std::vector<DiningTableSavegame>& tables, const SavegameDesignData& design) {
    using world::dining_room::TableType;
    const std::string list = "Data.AllDiningTablesSavegame.AllDiningTables";
    // Unlike rooms, several tables may share a type, so records are counted per type instead of
    // being refused as duplicates.
    std::map<TableType, int> counts;
    for (std::size_t index = 0; index < tables.size(); ++index) {
        const auto& table = tables[index];
        const std::string place = fmt::format("{}[{}]", list, index);
        if (!IsMember(table.DiningTableType)) {
            Fail(place, fmt::format("{} is no table type", ValueOf(table.DiningTableType)));
        }
        ++counts[table.DiningTableType];
        CheckComponents(table.AllUpgradeableComponentSavegames,
                        design.diningRoom->GetDataForTable(table.DiningTableType).get(), place);
    }
    for (const auto type : EnumHelper<TableType>::Iterator()) {
        // operator[] creates a count of 0 for a type without records, so a missing type is
        // compared like the others. Too many records fail just as too few do.
        if (counts[type] != NewGameLayout::TableCount(type)) {
            Fail(list, fmt::format("{} records of {} tables, the restaurant has {}", counts[type],
                                   EnumHelper<TableType>::Name(type), NewGameLayout::TableCount(type)));
        }
    }
}

// One record of each member of E, found by key.
template <typename E, typename Record, typename Key>
void CheckOnePerMember(const std::vector<Record>& records, Key key, const std::string& list,
                       const char* kind) {
    std::set<E> seen;
    for (std::size_t index = 0; index < records.size(); ++index) {
        // key is a pointer to the record's enum member, which lets one template serve both
        // tutorial and staff records.
        const E value = records[index].*key;
        const std::string place = fmt::format("{}[{}]", list, index);
        if (!IsMember(value)) {
            Fail(place, fmt::format("{} is no {}", ValueOf(value), kind));
        }
        if (!seen.insert(value).second) {
            Fail(place, fmt::format("a second record for {} {}", kind, EnumHelper<E>::Name(value)));
        }
    }
    for (const E member : EnumHelper<E>::Iterator()) {
        if (!seen.contains(member)) {
            Fail(list, fmt::format("no record for {} {}", kind, EnumHelper<E>::Name(member)));
        }
    }
}

// Both ends of the calendar are allowed; a tick count beyond them stands for no date.
void CheckTimestamp(std::int64_t ticks, const char* where) {
    if (ticks < platform::time::DateTime::MinTicks || ticks > platform::time::DateTime::MaxTicks) {
        Fail(where, fmt::format("{} ticks lie outside the calendar", ticks));
    }
}

// Play-time counters and offline time above a century are damage, and adding to them could overflow.
constexpr std::int64_t kCenturyTicks = 100LL * 366 * 24 * 60 * 60 * 10'000'000LL;

// The limit is 36,600 days of 86,400 seconds, or 31,622,400,000,000,000 ticks, under a hundredth
// of what 64 bits hold. Only the upper end is tested; SavegameRepair::Apply raises negative
// counters to 0.
void CheckSpan(std::int64_t ticks, const char* where) {
    if (ticks > kCenturyTicks) {
        Fail(where, fmt::format("{} ticks is more than a century", ticks));
    }
}

void CheckValues(const SavegameData& data) {
    const double cash = data.CashSavegame.Cash;
    // A NaN compares false with everything, so the comparison alone would let it through; isfinite
    // catches it and both infinities.
    if (!std::isfinite(cash) || cash > SavegameStructure::MaxCash) {
        Fail("Data.CashSavegame.Cash", fmt::format("{} is more than the game can hold (at most {})", cash,
                                                   SavegameStructure::MaxCash));
    }
    const std::int64_t gameTime = data.GameTimeSavegame.GameTimeTicks;
    // The end is exclusive: a full day of ticks is already midnight of the next day and is
    // refused.
    if (gameTime < 0 || gameTime >= platform::time::TimeSpan::FromDays(1).Ticks()) {
        Fail("Data.GameTimeSavegame.GameTimeTicks", fmt::format("{} ticks is no time of day", gameTime));
    }
    const auto& tutorials = data.TutorialCollectionSavegame.TutorialSavegames;
    for (std::size_t index = 0; index < tutorials.size(); ++index) {
        const std::string place = fmt::format("Data.TutorialCollectionSavegame.TutorialSavegames[{}]", index);
        if (!IsMember(tutorials[index].State)) {
            Fail(place, fmt::format("{} is no tutorial state", ValueOf(tutorials[index].State)));
        }
        // Only negative indices are refused here; the number of steps in each tutorial is not
        // consulted.
        if (tutorials[index].CurrentStepIndex < 0) {
            Fail(place, fmt::format("step {} is no tutorial step", tutorials[index].CurrentStepIndex));
        }
    }
    CheckTimestamp(data.ApplicationTimeSavegame.LastSavedTimeStamp.Serialized(),
                   "Data.ApplicationTimeSavegame.LastSavedTimeStamp");
    CheckTimestamp(data.SessionSavegame.SessionStartTimestampTicks, "Data.SessionSavegame.SessionStartTimestampTicks");
    CheckTimestamp(data.SessionSavegame.SessionEndTimestampTicks, "Data.SessionSavegame.SessionEndTimestampTicks");
    CheckSpan(data.SessionSavegame.OverallPlayTimeTicks, "Data.SessionSavegame.OverallPlayTimeTicks");
    CheckSpan(data.SessionSavegame.SessionTimeCountedTicks, "Data.SessionSavegame.SessionTimeCountedTicks");
    CheckSpan(data.SessionSavegame.LastSessionTimeTicks, "Data.SessionSavegame.LastSessionTimeTicks");
    // Dividing by the ticks in a second turns the same limit into 3,162,240,000 seconds.
    if (data.IdleSavegame.OfflineSeconds > kCenturyTicks / 10'000'000LL) {
        Fail("Data.IdleSavegame.OfflineSeconds",
             fmt::format("{} seconds is more than a century", data.IdleSavegame.OfflineSeconds));
    }
    // The same century in days: 36,600 passes and 36,601 is refused.
    if (data.SessionSavegame.UniqueDaysPlayed > 100 * 366) {
        Fail("Data.SessionSavegame.UniqueDaysPlayed",
             fmt::format("{} days is more than a century", data.SessionSavegame.UniqueDaysPlayed));
    }
}

}  // namespace

// The values come first because they need no design data; table and room checks read it through
// design.
void SavegameStructure::Check(const Savegame& savegame, const SavegameDesignData& design) {
    const auto& data = savegame.Data;
    CheckValues(data);
    CheckOnePerMember<presentation::tutorials::TutorialType>(
        data.TutorialCollectionSavegame.TutorialSavegames, &TutorialSavegame::TutorialId,
        "Data.TutorialCollectionSavegame.TutorialSavegames", "tutorial");
    CheckOnePerMember<economy::staff::StaffType>(
        data.AllAreaStaffSavegame.AllAreaStaffSavegames, &AreaStaffSavegame::StaffType,
        "Data.AllAreaStaffSavegame.AllAreaStaffSavegames", "staff type");
    CheckTables(data.AllDiningTablesSavegame.AllDiningTables, design);
    CheckRooms(data.AllRoomsSavegame.AllRooms, design);
}

}  // namespace corvalla::shell::savegame
