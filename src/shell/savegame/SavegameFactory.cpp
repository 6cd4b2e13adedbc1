/*
 * Turns migrated JSON text into a Savegame, or builds a new one from the design data. Text passes
 * through a fixed sequence: shape check, parsing, repair, structure check. An exception in any of
 * these becomes a rejected promise with the exception as its cause. A new game takes none of these
 * steps: its lists are built by walking the enums, the table layout and the component counts, so
 * its failures reach the caller as plain exceptions.
 */
#include "shell/savegame/SavegameFactory.h"

#include <utility>
#include <vector>

#include "foundation/extensions/EnumHelper.h"
#include "foundation/extensions/Guid.h"
#include "foundation/promises/Promise.h"
#include "foundation/savegame/SavegameJsonText.h"
#include "platform/core/Errors.h"
#include "platform/time/TimeSpan.h"
#include "shell/savegame/NewGameLayout.h"
#include "shell/savegame/SavegameCreationError.h"
#include "shell/savegame/SavegameRepair.h"
#include "shell/savegame/SavegameStructure.h"
#include "shell/savegame/json/SavegameShape.h"

namespace corvalla::shell::savegame {

using foundation::extensions::EnumHelper;
using foundation::savegame::LoadErrorPtr;

namespace {

// One record per component id, 1 to the design's count, each at its start level.
std::vector<UpgradeableComponentSavegame> ComponentRecords(
    const world::area_data::IUpgradeableComponentsData* data) {
    // Ids start at 1, not 0: a count of 3 gives records 1, 2 and 3, and a count of 0 gives an
    // empty list.
    std::vector<UpgradeableComponentSavegame> records;
    // ForRoom returns null for an area without room components; its record then gets an empty
    // list.
    if (data == nullptr) {
        return records;
    }
    for (int id = 1; id <= data->AmountOfComponents(); ++id) {
        records.push_back({id, data->GetStartLevel(id)});
    }
    return records;
}

}  // namespace

SavegameFactory::SavegameFactory(
    std::shared_ptr<foundation::savegame::ICurrentSavegameVersionProvider> versionProvider,
    std::shared_ptr<services::time::IApplicationTimeSavegameFactory> applicationTimeSavegameFactory,
    std::shared_ptr<foundation::savegame::ISavegameJsonParser> jsonParser,
    std::shared_ptr<world::restaurant::IRestaurantData> restaurantData,
    std::shared_ptr<economy::staff::IAreaStaffData> areaStaffData,
    std::shared_ptr<world::rooms::IRoomUnlockData> roomUnlockData,
    std::shared_ptr<world::area_data::IDiningRoomData> diningRoomData,
    std::shared_ptr<world::area_data::ICleaningRoomData> cleaningRoomData,
    std::shared_ptr<world::area_data::IKitchenData> kitchenData,
    std::shared_ptr<world::area_data::ILobbyData> lobbyData,
    std::shared_ptr<world::area_data::IPowerGenerationData> powerGenerationData,
    std::shared_ptr<world::area_data::IBathroomData> bathroomData)
    : versionProvider_(std::move(versionProvider)),
      applicationTimeSavegameFactory_(std::move(applicationTimeSavegameFactory)),
      jsonParser_(std::move(jsonParser)),
      design_{std::move(restaurantData), std::move(areaStaffData),       std::move(roomUnlockData),
              std::move(diningRoomData), std::move(cleaningRoomData),    std::move(kitchenData),
              std::move(lobbyData),      std::move(powerGenerationData), std::move(bathroomData)} {
    // Checks the members, because the parameters have been moved from by now. Later code can use
    // the design pointers without testing them.
    design_.RequireAll();
}

foundation::savegame::LoadPromise<LoadedSavegame> SavegameFactory::Create(
    const foundation::savegame::SavegameJsonObject& savegameJsonObject) const {
    using foundation::promises::Promise;
    // Read reports failure by throwing, while callers of Create expect a promise, so everything
    // thrown is converted here.
    try {
        return Promise::Resolve<LoadedSavegame, LoadErrorPtr>(Read(savegameJsonObject.JsonString()));
    } catch (...) {
        return Promise::Reject<LoadedSavegame, LoadErrorPtr>(
            SavegameCreationError::Create(std::current_exception()));
    }
}

LoadedSavegame SavegameFactory::Read(const std::string& jsonString) const {
    // The shape is checked on the raw JSON before parsing: the parser fills a default-built
    // Savegame, where a missing list would look the same as an empty one.
    json::SavegameShape::Require<Savegame>(foundation::savegame::SavegameJsonText::Parse(jsonString));
    LoadedSavegame loaded{jsonParser_->FromJson<Savegame>(jsonString), {}};
    // Repair comes before the structure check, so the check judges the repaired data. If the check
    // still throws, the list of repairs is lost with the rejected savegame.
    loaded.repairs = SavegameRepair::Apply(*loaded.savegame, design_);
    SavegameStructure::Check(*loaded.savegame, design_);
    return loaded;
}

std::shared_ptr<Savegame> SavegameFactory::CreateNew() const {
    // The id is generated anew on each call, so two new games do not share one. The version is the
    // current one, since a new game needs no migration.
    return std::make_shared<Savegame>(foundation::extensions::Guid::NewGuid().ToString(),
                                      versionProvider_->Version(), NewGameData());
}

SavegameData SavegameFactory::NewGameData() const {
    using presentation::tutorials::TutorialState;
    SavegameData data;
    // One record per enum value, so a tutorial added to the enum appears in new games without a
    // change here.
    for (const auto tutorial : EnumHelper<presentation::tutorials::TutorialType>::Iterator()) {
        data.TutorialCollectionSavegame.TutorialSavegames.push_back({tutorial, TutorialState::None, 0});
    }
    data.CashSavegame.Cash = design_.restaurant->StartCashAmount();
    data.ApplicationTimeSavegame = applicationTimeSavegameFactory_->CreateSavegame();
    // The design gives the start time in minutes, while the record holds ticks.
    data.GameTimeSavegame.GameTimeTicks =
        platform::time::TimeSpan::FromMinutes(design_.restaurant->StartAtMinute()).Ticks();
    for (const auto staffType : EnumHelper<economy::staff::StaffType>::Iterator()) {
        // Each staff type starts at its design minimum.
        data.AllAreaStaffSavegame.AllAreaStaffSavegames.push_back(
            {staffType, design_.areaStaff->MinStaff(staffType)});
    }
    // Keeps the order of the layout, which tells tables of the same type apart: the first small
    // table is open and the second, with the same type, is closed. Both get their components from
    // the same design rows.
    for (const auto& [tableType, unlocked] : NewGameLayout::Tables) {
        data.AllDiningTablesSavegame.AllDiningTables.push_back(
            {tableType, unlocked, ComponentRecords(design_.diningRoom->GetDataForTable(tableType).get())});
    }
    // Areas without components get a record too, because it also holds whether the area is
    // unlocked.
    for (const auto area : EnumHelper<world::AreaType>::Iterator()) {
        data.AllRoomsSavegame.AllRooms.push_back(
            {area, design_.roomUnlock->StartUnlocked(area), ComponentRecords(design_.ForRoom(area))});
    }
    // Session, idle, stars, rate-us and the ad campaign start at their records' defaults.
    return data;
}

}  // namespace corvalla::shell::savegame
