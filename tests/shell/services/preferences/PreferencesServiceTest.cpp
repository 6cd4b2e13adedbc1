/*
 * Checks that PreferencesService maps its typed settings to fixed keys in a PreferenceStore and
 * saves them to disk. Each test gets an empty directory and a service working on store_. Writing
 * to store_ directly plants values the setters would not produce, and OpenStore builds a second
 * store on the same file to see what was really saved. Key names and value kinds are part of the
 * file format, so changing one would leave values saved earlier unread.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/logging/EngineLog.h"
#include "platform/engine/ILogSink.h"
#include "platform/time/DateTime.h"
#include "shell/services/preferences/PreferenceKeys.h"
#include "shell/services/preferences/PreferencesService.h"

namespace corvalla::shell::services::preferences {
namespace {

namespace fs = std::filesystem;
using platform::engine::PreferenceStore;
using platform::time::DateTime;

class PreferencesServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so two different tests running at once do not clear
        // each other's files.
        directory_ = fs::temp_directory_path() /
                     ("corvalla-prefs-" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that broke off may have left its file behind, and the test would then start with
        // old values.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        store_ = OpenStore();
        service_ = std::make_unique<PreferencesService>(store_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    // What a new process would read from the file.
    std::shared_ptr<PreferenceStore> OpenStore() const {
        return std::make_shared<PreferenceStore>(directory_ / "preferences.json",
                                                 std::make_shared<platform::engine::NullLogSink>());
    }

    fs::path directory_;
    std::shared_ptr<PreferenceStore> store_;
    std::unique_ptr<PreferencesService> service_;
};

TEST_F(PreferencesServiceTest, AbsentValues) {
    EXPECT_FALSE(service_->GdprConsentProvided());
    EXPECT_FALSE(service_->MusicMuted());
    EXPECT_FALSE(service_->SoundMuted());
    // SavegameId and Organic report a missing entry as nullopt, so callers can tell it from stored
    // text; the two settings below return a plain string.
    EXPECT_EQ(service_->SavegameId(), std::nullopt);
    EXPECT_EQ(service_->Organic(), std::nullopt);
    EXPECT_EQ(service_->AdvertisingId(), "");
    EXPECT_EQ(service_->PushNotificationCache(), "");
}

TEST_F(PreferencesServiceTest, EverySetterSavesAtOnceUnderItsKey) {
    service_->SetGdprConsentProvided(true);
    service_->SetMusicMuted(true);
    service_->SetSoundMuted(false);
    service_->SetSavegameId("3f2b8c1e-0000-4000-8000-000000000001");
    service_->SetOrganic("Organic");
    service_->SetAdvertisingId("ad-id");
    service_->SetPushNotificationCache("[]");
    // No save call follows the setters, so they have to write the file themselves.
    EXPECT_FALSE(store_->HasUnsavedChanges());

    // A new process reads the same values from the file.
    auto reopened = OpenStore();
    PreferencesService again(reopened);
    EXPECT_TRUE(again.GdprConsentProvided());
    EXPECT_TRUE(again.MusicMuted());
    EXPECT_FALSE(again.SoundMuted());
    EXPECT_EQ(again.SavegameId(), "3f2b8c1e-0000-4000-8000-000000000001");
    EXPECT_EQ(again.Organic(), "Organic");
    EXPECT_EQ(again.AdvertisingId(), "ad-id");
    EXPECT_EQ(again.PushNotificationCache(), "[]");

    // Reading the entries by literal key pins the names and kinds in the file: true is stored as
    // integer 1 and false as 0. Going through the service alone would not notice a renamed key, as
    // reading and writing would change together.
    EXPECT_EQ(reopened->GetInt("GdprConsentProvided"), 1);
    EXPECT_EQ(reopened->GetInt("Audio.MusicMuted"), 1);
    EXPECT_EQ(reopened->GetInt("Audio.SoundMuted"), 0);
    EXPECT_EQ(reopened->GetString("SavegameId"), "3f2b8c1e-0000-4000-8000-000000000001");
    EXPECT_EQ(reopened->GetString("Metadata.Organic"), "Organic");
    EXPECT_EQ(reopened->GetString("AdvertisingId"), "ad-id");
    EXPECT_EQ(reopened->GetString("PushNotifications.ScheduleCache"), "[]");
}

TEST_F(PreferencesServiceTest, BooleansAreIntegersAboveZero) {
    // The rule is greater than zero, not unequal to zero: 5 reads as true but -1 as false.
    const std::pair<int, bool> cases[] = {{5, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        store_->SetInt("Audio.SoundMuted", stored);
        EXPECT_EQ(service_->SoundMuted(), expected) << stored;
    }
    store_->SetString("Audio.SoundMuted", "1");  // another kind reads as the default
    EXPECT_FALSE(service_->SoundMuted());
    EXPECT_TRUE(PreferencesService::GetBoolPref(*store_, "Absent", true));
}

TEST_F(PreferencesServiceTest, GetValueByKeyTellsTheKind) {
    // Text "0" and integer 0 look alike when printed; the lookup has to keep them apart by the
    // kind they were stored as.
    store_->SetString("text", "0");
    store_->SetInt("integer", 0);
    store_->SetFloat("float", 0.5f);
    EXPECT_EQ(PreferencesService::GetValueByKey(*store_, "text"),
              PreferencesService::Value(std::string("0")));
    EXPECT_EQ(PreferencesService::GetValueByKey(*store_, "integer"), PreferencesService::Value(0));
    EXPECT_EQ(PreferencesService::GetValueByKey(*store_, "float"), PreferencesService::Value(0.5f));
    EXPECT_EQ(PreferencesService::GetValueByKey(*store_, "absent"), std::nullopt);
}

TEST_F(PreferencesServiceTest, DatesRoundTripAndSurviveForeignText) {
    const DateTime fallback(2000, 1, 1);
    const DateTime planned(2024, 3, 5, 14, 7, 9, platform::time::DateTimeKind::Utc);
    PreferencesService::SetDateTimePref(*store_, "date", planned);
    EXPECT_EQ(PreferencesService::GetDateTimePref(*store_, "date", fallback), planned);
    // Text that is not JSON, a JSON string that is no date and a bare number each lead to the
    // fallback, with no exception reaching the caller.
    for (const char* foreign : {"", "not json", "\"not a date\"", "42"}) {
        store_->SetString("date", foreign);
        EXPECT_EQ(PreferencesService::GetDateTimePref(*store_, "date", fallback), fallback) << foreign;
    }
}

class CapturingSink final : public foundation::logging::ILogSink {
public:
    void Info(std::string_view text) override { lines.emplace_back(text); }
    void Error(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

TEST_F(PreferencesServiceTest, LogAllPreferencesListsTheGamesKeysAndHidesTheAdvertisingId) {
    service_->SetMusicMuted(true);
    service_->SetAdvertisingId("38400000-8cf0-11bd-b23e-10b96e40000d");
    store_->SetString("DataPlatform.Installation.CountryCode", "DE");  // not one of the game's keys

    const auto table = service_->GatherAllPreferences();
    // The table lists keys that have a value, so settings left unset are missing from it, as is
    // the foreign CountryCode entry.
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].first, PreferenceKeys::KMusicMuted);
    EXPECT_EQ(table[1].first, PreferenceKeys::KAdvertisingId);

    auto sink = std::make_shared<CapturingSink>();
    foundation::logging::EngineLog::SetSink(sink);
    service_->LogAllPreferences();
    // The sink is shared by the whole process. It is taken out before the checks, because a
    // failing ASSERT leaves the test at once and the sink would stay installed for later tests.
    foundation::logging::EngineLog::SetSink(nullptr);
#ifdef CORVALLA_DEBUG_BUILD
    // The whole table arrives as one log entry. Builds without the debug macro must log nothing.
    ASSERT_EQ(sink->lines.size(), 1u);
    const std::string& text = sink->lines[0];
    EXPECT_NE(text.find("Audio.MusicMuted = 1"), std::string::npos) << text;
    EXPECT_NE(text.find("AdvertisingId = <hidden"), std::string::npos) << text;
    // Looks for the first group of the id, so a log line with a shortened id would be caught as
    // well.
    EXPECT_EQ(text.find("38400000"), std::string::npos) << text;
    EXPECT_EQ(text.find("CountryCode"), std::string::npos) << text;
#else
    EXPECT_TRUE(sink->lines.empty());
#endif
}

}  // namespace
}  // namespace corvalla::shell::services::preferences
