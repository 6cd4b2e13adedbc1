/*
 * Groups the per-feature records into the one object stored under "Data" in the savegame file. A
 * new game is filled in by SavegameFactory, record by record, and whatever the factory leaves
 * alone keeps the default of its own record. The field list ties each record to its key in the
 * file, and the equality compares two whole states.
 */
#pragma once

#include <tuple>

#include "shell/savegame/AdCampaignSavegame.h"
#include "shell/savegame/AllAreaStaffSavegame.h"
#include "shell/savegame/AllDiningTablesSavegame.h"
#include "shell/savegame/AllRoomsSavegame.h"
#include "shell/savegame/ApplicationTimeSavegame.h"
#include "shell/savegame/CashSavegame.h"
#include "shell/savegame/GameTimeSavegame.h"
#include "shell/savegame/IdleSavegame.h"
#include "shell/savegame/RateUsSavegame.h"
#include "shell/savegame/SessionSavegame.h"
#include "shell/savegame/StarsSavegame.h"
#include "shell/savegame/TutorialCollectionSavegame.h"
#include "shell/savegame/json/SavegameField.h"

namespace corvalla::shell::savegame {

// The per-feature records of a savegame. Each feature's persistence object writes its changes
// straight into its record, so a save only serialises this object.
struct SavegameData {
    // The savegame:: qualifier is needed in these declarations: each member has the same name as
    // its type, and an unqualified type name would change its meaning inside the struct, which the
    // language does not allow.
    savegame::TutorialCollectionSavegame TutorialCollectionSavegame;
    savegame::CashSavegame CashSavegame;
    savegame::ApplicationTimeSavegame ApplicationTimeSavegame;
    savegame::SessionSavegame SessionSavegame;
    savegame::IdleSavegame IdleSavegame;
    savegame::GameTimeSavegame GameTimeSavegame;
    savegame::StarsSavegame StarsSavegame;
    savegame::AllAreaStaffSavegame AllAreaStaffSavegame;
    savegame::AllDiningTablesSavegame AllDiningTablesSavegame;
    savegame::AllRoomsSavegame AllRoomsSavegame;
    savegame::RateUsSavegame RateUsSavegame;
    savegame::AdCampaignSavegame AdCampaignSavegame;

    // The strings are the keys in the file and are independent of the member names: renaming a
    // member leaves existing files readable, while changing a string changes the format. A new
    // record needs an entry here as well as a member.
    static constexpr auto Fields() {
        return std::tuple{
            json::Field("TutorialCollectionSavegame", &SavegameData::TutorialCollectionSavegame),
            json::Field("CashSavegame", &SavegameData::CashSavegame),
            json::Field("ApplicationTimeSavegame", &SavegameData::ApplicationTimeSavegame),
            json::Field("SessionSavegame", &SavegameData::SessionSavegame),
            json::Field("IdleSavegame", &SavegameData::IdleSavegame),
            json::Field("GameTimeSavegame", &SavegameData::GameTimeSavegame),
            json::Field("StarsSavegame", &SavegameData::StarsSavegame),
            json::Field("AllAreaStaffSavegame", &SavegameData::AllAreaStaffSavegame),
            json::Field("AllDiningTablesSavegame", &SavegameData::AllDiningTablesSavegame),
            json::Field("AllRoomsSavegame", &SavegameData::AllRoomsSavegame),
            json::Field("RateUsSavegame", &SavegameData::RateUsSavegame),
            json::Field("AdCampaignSavegame", &SavegameData::AdCampaignSavegame)};
    }

    // Compares the records in declaration order and needs an operator== in each record type.
    bool operator==(const SavegameData&) const = default;
};

}  // namespace corvalla::shell::savegame
