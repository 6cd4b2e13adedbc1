/*
 * Fixes the text form of a savegame. One sample with known values has to turn into one exact
 * compact string, and that string has to read back as an equal savegame, under the release and the
 * debug settings alike. Sample() and SampleFile are two views of the same data, so a field added
 * to the savegame has to be added to both. The later tests cover where the two settings part ways,
 * what the parser refuses to write, and how an untouched savegame looks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/savegame/SavegameJsonParser.h"
#include "shell/savegame/json/DebugJsonSerializerSettingsProvider.h"
#include "shell/savegame/json/JsonConvertersProvider.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"

namespace corvalla::shell::savegame {
namespace {

using economy::staff::StaffType;
using presentation::tutorials::TutorialState;
using presentation::tutorials::TutorialType;
using world::AreaType;
using world::dining_room::TableType;

SavegameJsonParser ReleaseParser() {
    return SavegameJsonParser(std::make_shared<json::JsonSerializerSettingsProvider>(
        std::make_shared<json::JsonConvertersProvider>()));
}

// Differs from ReleaseParser() in the settings provider alone, so a different result for the same
// input comes from the settings.
SavegameJsonParser DebugParser() {
    return SavegameJsonParser(std::make_shared<json::DebugJsonSerializerSettingsProvider>(
        std::make_shared<json::JsonConvertersProvider>()));
}

// Every field away from its default, so a field that is dropped or mixed up shows.
Savegame Sample() {
    SavegameData data;
    // Enums are written as numbers: this row becomes TutorialId 0, State 1, CurrentStepIndex 17 in
    // SampleFile.
    data.TutorialCollectionSavegame.TutorialSavegames = {
        {TutorialType::StartGameTutorial, TutorialState::Running, 17}};
    data.CashSavegame.Cash = 1234.5;
    // Doubles of this size lie 128 apart and the value is no multiple of 128, so a detour through
    // double would change it and fail the test.
    data.ApplicationTimeSavegame.LastSavedTimeStamp.SetSerialized(638'452'372'291'230'000);
    // Six different numbers, so two swapped fields show.
    data.SessionSavegame = {11, 12, 13, 14, 15, 2};
    data.IdleSavegame.OfflineSeconds = 3600;
    // The day count is above 2147483647, so handling it as a signed 32-bit number would show.
    data.GameTimeSavegame = {324'000'000'000, 4'000'000'000U};
    data.StarsSavegame.GainedExperience = 42;
    data.AllAreaStaffSavegame.AllAreaStaffSavegames = {{StaffType::Waiter, 2}, {StaffType::Host, 1}};
    data.AllDiningTablesSavegame.AllDiningTables = {{TableType::Small, true, {{1, 2}}},
                                                    {TableType::Big, false, {}}};
    data.AllRoomsSavegame.AllRooms = {{AreaType::Kitchen, true, {{1, 1}, {2, 0}}},
                                      {AreaType::Office, false, {}}};
    data.RateUsSavegame.HasSeenRateUsPanel = true;
    data.AdCampaignSavegame.StartsAt =
        platform::time::DateTime(2025, 1, 2, 12, 0, 0, platform::time::DateTimeKind::Utc);
    data.AdCampaignSavegame.EndsAt = data.AdCampaignSavegame.StartsAt.AddMinutes(30);
    return Savegame("0f8fad5b-d9cb-469f-a165-70867728950e", 1, data);
}

// The literals join into one line. Key order counts, because the tests compare it as text.
constexpr const char* SampleFile =
    R"({"Id":"0f8fad5b-d9cb-469f-a165-70867728950e","Version":1,"Data":{)"
    R"("TutorialCollectionSavegame":{"TutorialSavegames":[{"TutorialId":0,"State":1,"CurrentStepIndex":17}]},)"
    R"("CashSavegame":{"Cash":1234.5},)"
    R"("ApplicationTimeSavegame":{"LastSavedTimeStamp":{"Serialized":638452372291230000}},)"
    R"("SessionSavegame":{"SessionStartTimestampTicks":11,"SessionEndTimestampTicks":12,"OverallPlayTimeTicks":13,)"
    R"("SessionTimeCountedTicks":14,"LastSessionTimeTicks":15,"UniqueDaysPlayed":2},)"
    R"("IdleSavegame":{"OfflineSeconds":3600},)"
    R"("GameTimeSavegame":{"GameTimeTicks":324000000000,"TotalDays":4000000000},)"
    R"("StarsSavegame":{"GainedExperience":42},)"
    R"("AllAreaStaffSavegame":{"AllAreaStaffSavegames":[{"StaffType":1,"CurrentStaffCount":2},)"
    R"({"StaffType":4,"CurrentStaffCount":1}]},)"
    R"("AllDiningTablesSavegame":{"AllDiningTables":[{"DiningTableType":0,"IsUnlocked":true,)"
    R"("AllUpgradeableComponentSavegames":[{"ComponentId":1,"Level":2}]},)"
    R"({"DiningTableType":1,"IsUnlocked":false,"AllUpgradeableComponentSavegames":[]}]},)"
    R"("AllRoomsSavegame":{"AllRooms":[{"AreaType":3,"IsUnlocked":true,"AllUpgradeableComponentSavegames":)"
    R"([{"ComponentId":1,"Level":1},{"ComponentId":2,"Level":0}]},)"
    R"({"AreaType":7,"IsUnlocked":false,"AllUpgradeableComponentSavegames":[]}]},)"
    R"("RateUsSavegame":{"HasSeenRateUsPanel":true},)"
    R"("AdCampaignSavegame":{"StartsAt":"2025-01-02T12:00:00Z","EndsAt":"2025-01-02T12:30:00Z"}}})";

TEST(SavegameJsonParserTest, WritesEveryRecordInDeclarationOrderWithoutIndentation) {
    EXPECT_EQ(ReleaseParser().ToJson(Sample()), SampleFile);
    EXPECT_EQ(DebugParser().ToJson(Sample()), SampleFile);
}

TEST(SavegameJsonParserTest, EveryRecordRoundTripsUnderBothSettings) {
    for (const auto& parser : {ReleaseParser(), DebugParser()}) {
        const auto back = parser.FromJson<Savegame>(parser.ToJson(Sample()));
        EXPECT_EQ(*back, Sample());
        // Writing the result again also catches a field that operator== might leave out.
        EXPECT_EQ(parser.ToJson(*back), SampleFile);
    }
}

TEST(SavegameJsonParserTest, ARecordWithAnExtraKeyLoadsInReleaseOnly) {
    std::string file = SampleFile;
    const std::string cash = R"("Cash":1234.5)";
    // Turns the cash record into {"Cash":1234.5,"Bonus":7}; the value of Cash stays, so release
    // still has to give the sample back.
    file.replace(file.find(cash), cash.size(), cash + R"(,"Bonus":7)");
    EXPECT_EQ(*ReleaseParser().FromJson<Savegame>(file), Sample());
    EXPECT_THROW(DebugParser().FromJson<Savegame>(file), json::SavegameJsonError);
}

TEST(SavegameJsonParserTest, WritesOnlyTheGamesSavegame) {
    // Shares just the interface with Savegame; the failed cast to a reference is what raises
    // std::bad_cast.
    struct OtherSavegame : foundation::savegame::ISavegame {};
    EXPECT_THROW(ReleaseParser().ToJson(OtherSavegame{}), std::bad_cast);
}

TEST(SavegameJsonParserTest, NewRecordsHoldTheirDefaults) {
    const SavegameData data;
    EXPECT_EQ(data.ApplicationTimeSavegame.LastSavedTimeStamp.Serialized(), 0);
    EXPECT_EQ(data.AdCampaignSavegame.StartsAt, platform::time::DateTime::MinValue());
    EXPECT_TRUE(data.AllRoomsSavegame.AllRooms.empty());
    // Both ends of the text are compared, not the records between them. Cash stays 0.0 rather than
    // 0, which keeps it a floating-point number in the file, and an empty list is written as [].
    const std::string file = ReleaseParser().ToJson(Savegame("id", 1, data));
    EXPECT_TRUE(file.starts_with(R"({"Id":"id","Version":1,"Data":{"TutorialCollectionSavegame":)"
                                 R"({"TutorialSavegames":[]},"CashSavegame":{"Cash":0.0},)"
                                 R"("ApplicationTimeSavegame":{"LastSavedTimeStamp":{"Serialized":0}})"))
        << file;
    EXPECT_TRUE(file.ends_with(R"("StartsAt":"0001-01-01T00:00:00Z","EndsAt":"0001-01-01T00:00:00Z"}}})"))
        << file;
}

}  // namespace
}  // namespace corvalla::shell::savegame
