/*
 * Declares the factory through which both loaded and new games are made. Loaded text enters
 * through Create, which wraps Read and reports a failure as a rejected promise; a new game comes
 * from CreateNew, which wraps NewGameData and lets exceptions through. Both paths use the same
 * design data, which the constructor checks once. The methods are const and keep nothing between
 * calls, so calls do not depend on each other.
 */
#pragma once

#include <memory>

#include "foundation/savegame/ICurrentSavegameVersionProvider.h"
#include "foundation/savegame/ISavegameJsonParser.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/ISavegameFactory.h"
#include "shell/savegame/SavegameDesignData.h"
#include "shell/services/time/IApplicationTimeSavegameFactory.h"

namespace corvalla::shell::savegame {

// Makes the game's Savegame: from a migrated text, or new from the design start values.
//
// A text must fit the records (SavegameJsonParser), hold every record and list (SavegameShape)
// and fit the design (SavegameStructure); otherwise it is refused with SavegameCreationError
// rather than handed to scenes that would break on it.
class SavegameFactory final : public ISavegameFactory {
public:
    using Interfaces = platform::di::Interfaces<ISavegameFactory>;
    using Dependencies =
        platform::di::Deps<foundation::savegame::ICurrentSavegameVersionProvider,
                           services::time::IApplicationTimeSavegameFactory,
                           foundation::savegame::ISavegameJsonParser, world::restaurant::IRestaurantData,
                           economy::staff::IAreaStaffData, world::rooms::IRoomUnlockData,
                           world::area_data::IDiningRoomData, world::area_data::ICleaningRoomData,
                           world::area_data::IKitchenData, world::area_data::ILobbyData,
                           world::area_data::IPowerGenerationData, world::area_data::IBathroomData>;
    // The parameters are in the order of Dependencies above, and the last nine also in the field
    // order of SavegameDesignData, which is filled by position. Throws ArgumentNullError when one
    // of those nine is null.
    SavegameFactory(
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
        std::shared_ptr<world::area_data::IBathroomData> bathroomData);

    // The promise is already settled on return. A resolved value holds the savegame together with
    // the texts of the repairs made to it.
    foundation::savegame::LoadPromise<LoadedSavegame> Create(
        const foundation::savegame::SavegameJsonObject& savegameJsonObject) const override;
    // The new game exists only in memory; nothing is written here.
    std::shared_ptr<Savegame> CreateNew() const override;

private:
    // Throws on text that does not fit; Create turns the exception into a rejection.
    LoadedSavegame Read(const std::string& jsonString) const;
    SavegameData NewGameData() const;

    // Asked only for new games.
    std::shared_ptr<foundation::savegame::ICurrentSavegameVersionProvider> versionProvider_;
    // Supplies the application time record of a new game.
    std::shared_ptr<services::time::IApplicationTimeSavegameFactory> applicationTimeSavegameFactory_;
    std::shared_ptr<foundation::savegame::ISavegameJsonParser> jsonParser_;
    // Used for start values as well as for repairing and checking loaded savegames.
    SavegameDesignData design_;
};

}  // namespace corvalla::shell::savegame
