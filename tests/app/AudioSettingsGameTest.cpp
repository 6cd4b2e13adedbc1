/*
 * Plays complete games in a harness and checks that the settings panel's audio switch and legal
 * buttons take effect beyond the panel. Clicks go straight to the view's buttons, and the results
 * are read from the mixer's group gains, the preferences and a launcher that records addresses.
 * The fixture fills in one set of options, with a temporary directory and that launcher, before a
 * test body builds its game. A game must have loaded both scenes before the panel can be opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameHarness.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/IUrlLauncher.h"
#include "platform/engine/UrlOpener.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/settings/views/SettingsPanelView.h"
#include "shell/services/audio/AudioPlayer.h"
#include "shell/services/localization/WebLinks.h"
#include "shell/services/preferences/IPreferences.h"
#include "shell/services/scenes/SceneIndex.h"

namespace corvalla::app {
namespace {

using platform::audio::AudioMixer;
using platform::audio::AudioMixerGroup;
using presentation::settings::ISettingsPanelView;
using presentation::settings::views::SettingsPanelView;
using shell::services::scenes::SceneIndex;
using testing::GameHarness;
using testing::HarnessOptions;

const std::vector<int> kPlaying{static_cast<int>(SceneIndex::Savegame), static_cast<int>(SceneIndex::Game)};

// Reports success for every address and keeps them in call order, so the last element belongs to
// the latest click.
class RecordingLauncher final : public platform::engine::IUrlLauncher {
public:
    bool Launch(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    std::vector<std::string> urls;
};

class AudioSettingsGameTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the directory and the launcher
    // already exist when the options take them.
    AudioSettingsGameTest() {
        options.directory = directory.Path();
        options.urlOpener =
            std::make_shared<platform::engine::UrlOpener>(launcher, std::make_shared<platform::engine::NullLogSink>());
    }

    // Splits the gain into on and off at one half: 1.0 counts as audible, 0.0 as silent, and
    // exactly 0.5 still as silent.
    static bool Audible(const AudioMixer& mixer, AudioMixerGroup group) { return mixer.GroupGain(group) > 0.5f; }

    // Opens the panel by its interface, then resolves the same interface to reach the view. The
    // check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    static std::shared_ptr<SettingsPanelView> OpenSettings(GameHarness& game) {
        auto scene = game.SceneContext(SceneIndex::Game);
        scene->Resolve<presentation::panels::IOpenPanelService>()->OpenPanel<ISettingsPanelView>();
        auto view = std::dynamic_pointer_cast<SettingsPanelView>(scene->Resolve<ISettingsPanelView>());
        EXPECT_TRUE(view != nullptr && view->Visible());
        return view;
    }

    foundation::savegame::testing::TempDirectory directory;
    // Shared with the opener inside the options, so a test can read here what the game launched.
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    HarnessOptions options;
};

TEST_F(AudioSettingsGameTest, MuteSurvivesARestartAndSilencesMusicAndEffectsFromTheStart) {
    {
        // The block destroys this game before the next one starts on the same directory, so the
        // two never run side by side on the same files.
        GameHarness game(options);
        game.Start();
        ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
        auto mixer = game.Project()->Resolve<AudioMixer>();
        auto player = std::dynamic_pointer_cast<shell::services::audio::AudioPlayer>(
            game.Project()->Resolve<shell::services::audio::IAudioPlayer>());
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->MusicSource().IsPlaying());
        EXPECT_TRUE(player->MusicSource().Loop());
        EXPECT_TRUE(Audible(*mixer, AudioMixerGroup::Music));
        EXPECT_TRUE(Audible(*mixer, AudioMixerGroup::Sound));

        auto view = OpenSettings(game);
        EXPECT_EQ(view->ToggleText()->Text(), "ON");
        view->Toggle()->OnPointerClick({});
        EXPECT_FALSE(Audible(*mixer, AudioMixerGroup::Music));
        EXPECT_FALSE(Audible(*mixer, AudioMixerGroup::Sound));
        EXPECT_EQ(view->ToggleText()->Text(), "OFF");
        EXPECT_EQ(view->Toggle()->GetColor(), SettingsPanelView::kToggleOffColor);
        EXPECT_TRUE(player->MusicSource().IsPlaying()) << "muting silences the music without stopping it";
        game.Quit();
    }

    GameHarness again(options);
    again.Start();
    ASSERT_TRUE(again.RunUntilLoaded(kPlaying));
    auto mixer = again.Project()->Resolve<AudioMixer>();
    // Both gains are read before the panel opens, because opening it can itself change the effects
    // setting and would hide a start that ignored the stored mute.
    EXPECT_FALSE(Audible(*mixer, AudioMixerGroup::Music)) << "before the settings panel was ever opened";
    EXPECT_FALSE(Audible(*mixer, AudioMixerGroup::Sound)) << "before the settings panel was ever opened";
    auto view = OpenSettings(again);
    EXPECT_FALSE(view->Toggle()->IsOn());
    EXPECT_EQ(view->ToggleText()->Text(), "OFF");
    view->Toggle()->OnPointerClick({});
    EXPECT_TRUE(Audible(*mixer, AudioMixerGroup::Music));
    EXPECT_TRUE(Audible(*mixer, AudioMixerGroup::Sound));
    EXPECT_EQ(view->Toggle()->GetColor(), SettingsPanelView::kToggleOnColor);
}

TEST_F(AudioSettingsGameTest, TheSwitchFollowsMusicAndTheLegalButtonsOpenTheirPagesWithThePanelOpen) {
    GameHarness game(options);
    game.Start();
    ASSERT_TRUE(game.RunUntilLoaded(kPlaying));
    auto preferences = game.Project()->Resolve<shell::services::preferences::IPreferences>();
    // Only effects are muted here, so the two settings disagree, a state that a single switch
    // cannot show. Music is still on, so opening the panel turns effects back on.
    preferences->SetSoundMuted(true);
    auto view = OpenSettings(game);
    EXPECT_FALSE(preferences->SoundMuted()) << "preparing the panel sets effects as music is set";
    EXPECT_TRUE(Audible(*game.Project()->Resolve<AudioMixer>(), AudioMixerGroup::Sound));

    using shell::services::localization::WebLinks;
    const std::vector<std::pair<std::shared_ptr<presentation::ui_kit::IButton>, std::string_view>> buttons{
        {view->PrivacyPolicyButton(), WebLinks::PrivacyPolicy},
        {view->TermsAndConditionsButton(), WebLinks::TermsAndConditions},
        {view->ImprintButton(), WebLinks::Imprint},
    };
    for (const auto& [button, url] : buttons) {
        std::dynamic_pointer_cast<platform::ui::Button>(button)->OnPointerClick({});
        // Stops the test before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(launcher->urls.empty());
        EXPECT_EQ(launcher->urls.back(), url);
        EXPECT_TRUE(view->Visible());
    }
    // Three clicks must give three launches; comparing only the last address would miss a click
    // that launched twice.
    EXPECT_EQ(launcher->urls.size(), 3u);
}

}  // namespace
}  // namespace corvalla::app
