/*
 * Starts the whole game through GameHarness on a temporary data directory and checks what the
 * consent to outside services switches on. Three routes to that decision are covered: a panel the
 * test clicks, a consent already stored in preferences.json, and a run with neither. The results
 * are read from two sides: the services that the project container resolves and the files the run
 * leaves behind. The fixture owns the directory, so a second game in the same test meets what the
 * first one stored.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHarness.h"
#include "foundation/logging/ILogger.h"
#include "foundation/logging/LoggerExtensions.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "outside/consent/IGdprConsentPanelView.h"
#include "outside/consent/OutsideServicesConsent.h"
#include "outside/sdk/IAdvertiserIdentifierService.h"
#include "outside/sdk/ICrashReportingSdkService.h"
#include "outside/secrets/ISecrets.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/rx/Subject.h"
#include "platform/sdks/DesktopCrashReportingSdk.h"
#include "shell/services/preferences/IPreferences.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

// The scenes that must be loaded before a test goes on; the list holds plain ints, hence the casts
// from the enum.
const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// A consent panel the test clicks: it counts how often it was made and shown.
class ClickablePanels final : public outside::consent::IGdprConsentPanelFactory {
public:
    // The panel refers back to its factory, so the factory has to outlive it; the tests keep a
    // shared_ptr to it beside the game.
    class Panel final : public outside::consent::IGdprConsentPanelView {
    public:
        explicit Panel(ClickablePanels& owner) : owner_(owner) {}
        platform::rx::Observable<std::string> LinkClicked() const override { return links_; }
        // The subject belongs to the factory, so a test can click without a pointer to the panel,
        // which is handed over in a unique_ptr.
        platform::rx::Observable<platform::rx::Unit> AcceptClicked() const override { return owner_.accept; }
        // Only the flag changes here; the object itself goes when its unique_ptr does.
        void Destroy() override { owner_.shown = false; }

    private:
        ClickablePanels& owner_;
        platform::rx::Subject<std::string> links_;
    };

    std::unique_ptr<outside::consent::IGdprConsentPanelView> Create() override {
        // The count is not reset when a panel closes, so 0 proves that no panel was ever asked
        // for, which the flag alone could not tell.
        ++made;
        shown = true;
        return std::make_unique<Panel>(*this);
    }

    platform::rx::Subject<platform::rx::Unit> accept;
    int made = 0;
    bool shown = false;
};

class ConsentGameTest : public ::testing::Test {
protected:
    // Without an argument the panel factory is null, and the game has no panel to show.
    HarnessOptions Options(std::shared_ptr<ClickablePanels> panels = nullptr) const {
        HarnessOptions options;
        options.directory = directory_.Path();
        options.consentPanel = std::move(panels);
        return options;
    }
    bool StoredConsent() const {
        // A new store on the same file knows what has reached the disk, not what the running game
        // holds in memory. It asks for the key alone, so a stored 0 would count as well.
        platform::engine::PreferenceStore store(directory_.Path() / "preferences.json",
                                                std::make_shared<platform::engine::NullLogSink>());
        return store.HasKey("GdprConsentProvided");
    }
    std::filesystem::path CrashFile() const {
        return directory_.Path() / platform::sdks::DesktopCrashReportingSdk::KFileName;
    }

    foundation::savegame::testing::TempDirectory directory_;
};

TEST_F(ConsentGameTest, TheFirstStartBuildsNothingUntilAcceptAndTheSecondShowsNoPanel) {
    {
        // The enclosing braces end the first game before the second one opens the same directory.
        auto panels = std::make_shared<ClickablePanels>();
        GameHarness game(Options(panels));
        game.Start();
        // Ten frames without a click give a start that fails to wait the chance to show itself.
        game.RunFrames(10);
        EXPECT_TRUE(panels->shown);
        EXPECT_EQ(game.Project(), nullptr) << "no service, SDK or telemetry before consent";
        EXPECT_TRUE(game.engine->Scenes()->LoadedScenes().empty());
        EXPECT_FALSE(StoredConsent());

        // No frame runs between the click and the two checks after it, so closing the panel and
        // storing the consent must both happen within this call.
        panels->accept.OnNext(platform::rx::Unit{});
        EXPECT_FALSE(panels->shown);
        EXPECT_TRUE(StoredConsent());
        // Loading does take frames. The assertion stops the test here, because the lines below
        // dereference the project.
        ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
        EXPECT_TRUE(game.Project()->Resolve<outside::consent::OutsideServicesConsent>()->Allowed());
        EXPECT_TRUE(
            game.Project()->Resolve<outside::sdk::ICrashReportingSdkService>()->Initialized().Value());
        EXPECT_TRUE(
            game.Project()->Resolve<shell::services::preferences::IPreferences>()->GdprConsentProvided());
        game.Quit();
    }
    // A fresh factory, so its count belongs to the second game alone.
    auto panels = std::make_shared<ClickablePanels>();
    GameHarness again(Options(panels));
    again.Start();
    // No frame has run yet, whereas the first start still had no project after ten.
    EXPECT_NE(again.Project(), nullptr) << "built at once";
    ASSERT_TRUE(again.RunUntilLoaded(kPlaying));
    EXPECT_EQ(panels->made, 0);
}

TEST_F(ConsentGameTest,
       AGameWithConsentStartsItsOutsideServicesAndReportsErrorsScrubbedUnderTheDataDirectory) {
    platform::engine::PreferenceStore store(directory_.Path() / "preferences.json",
                                            std::make_shared<platform::engine::NullLogSink>());
    // Plays the part of an earlier session: the values have to be in the file before the game
    // starts.
    store.SetInt("GdprConsentProvided", 1);
    store.SetString("AdvertisingId", "38400000-8cf0-11bd-b23e-10b96e40000d");
    ASSERT_TRUE(store.Save());

    const auto secretsFile = directory_.Path() / "secrets.json";
    ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(
        secretsFile,
        R"({"Attribution.Key": "attr-key-5150", "DataPlatform.IpStackAccessKey": "geo-key-77aa"})"));
    // Replacing the mode leaves exactly owner read and write, whatever the umask gave the new
    // file.
    std::filesystem::permissions(secretsFile,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace);
    HarnessOptions options = Options();
    options.secretsFile = secretsFile;

    GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    const auto& project = game.Project();
    auto preferences = project->Resolve<shell::services::preferences::IPreferences>();
    ASSERT_TRUE(project->Resolve<outside::secrets::ISecrets>()->IsConfigured());
    // Nothing above stores this value, so it comes from the run itself; without consent it stays
    // unset, as the last test checks.
    EXPECT_EQ(preferences->Organic(), "Organic");
    EXPECT_EQ(preferences->AdvertisingId(), "") << "a desktop allows no tracking: the stored id goes";
    EXPECT_EQ(project->Resolve<outside::sdk::IAdvertiserIdentifierService>()->AdvertisingId().Value(), "");

    // HOME may be unset, and a std::string must not be built from a null pointer.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // One message carries each kind of text to be scrubbed: an IP address, a key=value pair, the
    // home folder and two values of the secrets file.
    foundation::logging::LoggerExtensions::Error(
        *project->Resolve<foundation::logging::ILogger>(),
        "Geolocation failed for 203.0.113.9 with accessKey=abc123def reading " + home +
            "/.config/corvalla (attribution attr-key-5150, geolocation geo-key-77aa)");
    const auto report = platform::engine::FileSystem::ReadAllText(CrashFile());
    ASSERT_TRUE(report);
    // The expected text stops before the home path, because that part differs from machine to
    // machine.
    EXPECT_NE(
        report.Value().find("non-fatal: Geolocation failed for [address] with accessKey=[redacted] reading "),
        std::string::npos)
        << report.Value();
    // Both values stand in the message without a key= before them, so a rule for key=value pairs
    // alone would leave them in.
    for (const char* secret : {"attr-key-5150", "geo-key-77aa"}) {
        EXPECT_EQ(report.Value().find(secret), std::string::npos)
            << "every value of the secrets file is left out";
    }
    // With an empty HOME the search would be for a bare slash, which the path in the message
    // contains.
    if (home.size() > 1) {
        EXPECT_EQ(report.Value().find(home + "/"), std::string::npos) << "the player's account is not named";
    }
    game.Quit();
}

TEST_F(ConsentGameTest, AHeadlessRunWithoutConsentPlaysWithEveryOutsideServiceOffAndStoresNone) {
    GameHarness game(Options());
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    const auto& project = game.Project();
    EXPECT_FALSE(project->Resolve<outside::consent::OutsideServicesConsent>()->Allowed());
    // The crash reporter is not bound at all, while the advertiser service below is bound and
    // answers with an empty identifier.
    EXPECT_FALSE(project->HasBinding<outside::sdk::ICrashReportingSdkService>());
    EXPECT_EQ(project->Resolve<outside::sdk::IAdvertiserIdentifierService>()->AdvertisingId().Value(), "");
    auto preferences = project->Resolve<shell::services::preferences::IPreferences>();
    EXPECT_FALSE(preferences->Organic());

    // The same call that writes the crash file in the test above.
    foundation::logging::LoggerExtensions::Error(*project->Resolve<foundation::logging::ILogger>(),
                                                 "Anything");
    EXPECT_FALSE(platform::engine::FileSystem::Exists(CrashFile())) << "no crash reporter runs";
    game.Quit();
    // Checked after Quit, so that a consent written while quitting would be noticed too.
    EXPECT_FALSE(StoredConsent());
}

}  // namespace
}  // namespace corvalla::app
