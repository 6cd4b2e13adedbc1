#include "shell/composition/DataInstaller.h"

namespace corvalla::shell::composition {

void DataInstaller::InstallBindings(platform::di::Context&) {
    //  1 GameTimeImporter                  (economy)
    //  2 PowerGenerationImporter           (world area data)
    //  3 CustomerSpawnerImporter           (actors)
    //  4 AreaStaffImporter                 (economy)
    //  5 KitchenImporter                   (world area data)
    //  6 ActorImporter                     (actors)
    //  7 TableImporter                     (world area data)
    //  8 BathroomImporter                  (world area data)
    //  9 SmallTableImporter, interfaces and self
    // 10 BigTableImporter, interfaces and self
    // 11 DiningRoomImporter
    // 12 RestaurantImporter                (world)
    // 13 LobbyImporter
    // 14 CleaningRoomImporter
    // 15 AreaBaseValuesData
    // 16 ActorBehaviourImporter            (actors)
    // 17 IdleImporter                      (economy)
    // 18 TimeSkipImporter                  (economy)
    // 19 CollectibleCashImporter           (economy)
    // 20 InstantCashCharacterImporter      (economy)
    // 21 RoomUnlockImporter                (world)
    // 22 AdCampaignImporter                (economy)
}

}  // namespace corvalla::shell::composition
