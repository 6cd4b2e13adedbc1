#pragma once

#include "platform/di/Context.h"

namespace corvalla::app {

// The readers of the design tables, single under their interfaces, in this order (the ones not
// bound yet join here with their features): GameTimeImporter, PowerGenerationImporter,
// CustomerSpawnerImporter, AreaStaffImporter, KitchenImporter, ActorImporter, TableImporter,
// BathroomImporter, SmallTableImporter and BigTableImporter (also under their own types), DiningRoomImporter,
// RestaurantImporter, LobbyImporter, CleaningRoomImporter, AreaBaseValuesData,
// ActorBehaviourImporter, IdleImporter, TimeSkipImporter, CollectibleCashImporter,
// InstantCashCharacterImporter, RoomUnlockImporter, AdCampaignImporter.
class DataInstaller {
public:
    void InstallBindings(platform::di::Context& context);
};

}  // namespace corvalla::app
