/*
 * Checks that the shipped configuration loads with usable values, that broken assets are refused
 * with a message naming file and problem, and that names in the configuration exist in the art.
 * Refusal tests share one pattern: write a single asset into a fresh directory, call Load, and
 * search the exception text. The other assets are absent from that directory, so Load must report
 * problems together and not stop at the first, and the tests look for fragments instead of
 * comparing the whole message. The art tests load the skeleton and sprite atlases with a headless
 * renderer and look up each configured name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "actors/animation/AnimationConstants.h"
#include "app/ConfigAssets.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundBank.h"
#include "platform/engine/FileSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace corvalla::app {
namespace {

using ::testing::HasSubstr;

TEST(ConfigAssetsTest, TheShippedAssetsLoad) {
    // Reads the data in the source tree itself, so an edit to a shipped file is tested without a
    // copy or install step.
    const auto assets = ConfigAssets::Load(std::string(CORVALLA_SOURCE_DIR) + "/data/config");
    // Each pointer is asserted before it is used: a missing asset then ends the test with a clear
    // failure and not a crash.
    ASSERT_NE(assets.sessionConfig, nullptr);
    EXPECT_GT(assets.sessionConfig->SessionTimerRefreshIntervalSeconds(), 0);
    ASSERT_NE(assets.entranceDoorConfig, nullptr);
    EXPECT_EQ(assets.entranceDoorConfig->GetDoorSprite(true), "entrance/door_open");
    ASSERT_NE(assets.adConfig, nullptr);
    // The rewarded video test in CompositionTest.cpp counts its frames from these 2 seconds, so
    // the two have to change together.
    EXPECT_EQ(assets.adConfig->DummyAdDuration(), platform::time::TimeSpan::FromSeconds(2));
    ASSERT_NE(assets.gameCameraConfig, nullptr);
    // Strictly less: equal limits would leave the camera no range to zoom in.
    EXPECT_LT(assets.gameCameraConfig->MinZoom(), assets.gameCameraConfig->MaxZoom());
    ASSERT_NE(assets.pushNotificationConfig, nullptr);
    EXPECT_EQ(assets.pushNotificationConfig->ChannelId(), "corvalla_reminders");
    EXPECT_EQ(assets.pushNotificationConfig
                  ->GetNotificationContent(outside::push_notifications::PushNotificationType::MaxIdleCash)
                  .Title(),
              "Your till is full!");
    ASSERT_NE(assets.decorativeCarsConfig, nullptr);
    EXPECT_GE(assets.decorativeCarsConfig->CarSprites.size(), 2u);
    ASSERT_NE(assets.nightVisualsConfig, nullptr);
    ASSERT_NE(assets.componentHighlightVisualConfig, nullptr);
    ASSERT_NE(assets.actorSkinConfig, nullptr);
    // An exact count, so adding or removing a customer skin in the data means changing this number
    // too.
    EXPECT_EQ(assets.actorSkinConfig->Customers.size(), 8u);
    ASSERT_NE(assets.actorReactionConfig, nullptr);
    EXPECT_EQ(assets.actorReactionConfig->GetSprite(actors::state::ActorReaction::WaitForBill),
              "reaction/WaitForBill");
    ASSERT_NE(assets.instantCashConfig, nullptr);
    EXPECT_EQ(
        assets.instantCashConfig->GetIcon(economy::instant_cash::InstantCashBubbleIconVariant::Variant2),
        "icon/vip_2");
    // Every component the areas have gets its icon in the upgrades tab, every staff type its portrait.
    ASSERT_NE(assets.componentVisualsConfig, nullptr);
    // The number beside each area is its count of components. Ids start at 1 and have no gaps, so
    // Dining asks for 1 to 8 and Bathroom for 1 to 9. The lookup reports a missing sprite by
    // throwing, so a component added to an area needs its sprite and a higher count here.
    for (const auto& [area, components] :
         std::vector<std::pair<world::AreaType, int>>{{world::AreaType::Dining, 8},
                                                      {world::AreaType::Cleaning, 4},
                                                      {world::AreaType::Kitchen, 8},
                                                      {world::AreaType::Lobby, 8},
                                                      {world::AreaType::Power, 4},
                                                      {world::AreaType::Bathroom, 9}}) {
        for (int id = 1; id <= components; ++id) {
            EXPECT_NO_THROW(assets.componentVisualsConfig->GetComponentSprite(area, id))
                << static_cast<int>(area) << " " << id;
        }
    }
    ASSERT_NE(assets.staffIconsConfig, nullptr);
    for (auto type : {economy::staff::StaffType::Waiter, economy::staff::StaffType::Cleaner,
                      economy::staff::StaffType::Chef, economy::staff::StaffType::Host}) {
        EXPECT_NO_THROW(assets.staffIconsConfig->GetStaffIcon(type));
    }
    // The tutorial's arrow kinds and its dialog's fade.
    ASSERT_NE(assets.tutorialArrowConfig, nullptr);
    using presentation::tutorials::arrow::ArrowSize;
    using presentation::tutorials::arrow::ArrowSpace;
    // The two shapes are told apart by width: a wide arrow no wider than the square one would mean
    // swapped or copied settings.
    EXPECT_GT(assets.tutorialArrowConfig->GetSize(ArrowSpace::Canvas, ArrowSize::Wide).x,
              assets.tutorialArrowConfig->GetSize(ArrowSpace::Canvas, ArrowSize::Square).x);
    ASSERT_NE(assets.tutorialDialogConfig, nullptr);
    EXPECT_GT(assets.tutorialDialogConfig->TextAppearSeconds(), 0.0f);
    ASSERT_NE(assets.audioConfig, nullptr);
    // The null backend lets the mixer be built without an audio device; only the names of its
    // snapshots are needed. A name in the configuration that the mixer lacks would otherwise show
    // up only when the game switches to it.
    platform::audio::AudioMixer mixer(std::make_shared<platform::audio::NullAudioBackend>());
    EXPECT_TRUE(mixer.HasSnapshot(assets.audioConfig->defaultSnapshot));
    EXPECT_TRUE(mixer.HasSnapshot(assets.audioConfig->muteAllSnapshot));
    EXPECT_TRUE(platform::audio::SoundBank::Contains(assets.audioConfig->music));
}

TEST(ConfigAssetsTest, ACameraConfigTheCameraCannotWorkWithIsRefused) {
    // Holds the fields that are the same in each case. A case adds position and zoom limits, and
    // the two parts are joined with a comma inside one pair of braces.
    const std::string valid = R"("FocusRelativeOffset": 0.5, "MoveDurationInSeconds": 0.5,
        "MoveEndDelayInSeconds": 0.1, "MouseZoomSpeed": 0.5, "DefaultZoom": 5, "FocusZoom": 4)";
    // The second position has three entries, but the last is the text "0", so counting entries is
    // not enough. With limits 6 and 3 the blame falls on MaxZoom, and a MinZoom of 0 is refused by
    // itself although it lies below MaxZoom.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("DefaultPosition": [5, 9], "MinZoom": 3, "MaxZoom": 9)", "must be three numbers"},
        {R"("DefaultPosition": [5, 9, "0"], "MinZoom": 3, "MaxZoom": 9)", "must be three numbers"},
        {R"("DefaultPosition": [5, 9, 0], "MinZoom": 6, "MaxZoom": 3)", "'MaxZoom'"},
        {R"("DefaultPosition": [5, 9, 0], "MinZoom": 0, "MaxZoom": 9)", "'MinZoom'"},
    };
    for (const auto& [fields, problem] : cases) {
        // A new directory for each case, so a file from the previous case cannot influence this
        // one.
        foundation::savegame::testing::TempDirectory directory;
        // If the write failed, Load would complain about a missing file, and the case would be
        // judged on the wrong error.
        ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(
            directory.Path() / "GameCameraConfig.json", "{" + valid + ", " + fields + "}"));
        try {
            ConfigAssets::Load(directory.Path());
            // Reached only when Load accepts the asset. It records a failure without throwing, so
            // the handler below is not entered and the remaining cases still run.
            ADD_FAILURE() << "loaded: " << fields;
        } catch (const std::exception& error) {
            // Both fragments are searched in the whole message, which may also list other assets.
            // A problem text therefore has to be specific enough not to match another asset's
            // complaint.
            EXPECT_THAT(error.what(), HasSubstr("GameCameraConfig.json: ")) << fields;
            EXPECT_THAT(error.what(), HasSubstr(problem)) << fields;
        }
    }
}

TEST(ConfigAssetsTest, TheWorldsDressingAssetsRefuseValuesItCannotPlayWith) {
    struct Case {
        const char* file;
        const char* text;
        const char* problem;
    };
    // The cases pair a single bad value with otherwise complete fields where they can. An interval
    // of 0 is refused, and so is a minimum of 6 above a maximum of 5. Arrow settings are required
    // for particular pairs of space and size: the first arrow case gives (Sprite, Square) and
    // (Canvas, Wide), so (Canvas, Square) is reported as lacking. The last case fills in all the
    // colours, which leaves the repeated component id 1 as the fault to find.
    const std::vector<Case> cases{
        {"DecorativeCarsConfig",
         R"({"MinSpawnIntervalSeconds": 0, "MaxSpawnIntervalSeconds": 5, "Speed": 1, "CarSprites": ["car/van"]})",
         "MinSpawnIntervalSeconds"},
        {"DecorativeCarsConfig",
         R"({"MinSpawnIntervalSeconds": 6, "MaxSpawnIntervalSeconds": 5, "Speed": 1, "CarSprites": ["car/van"]})",
         "must not be above MaxSpawnIntervalSeconds"},
        {"DecorativeCarsConfig",
         R"({"MinSpawnIntervalSeconds": 1, "MaxSpawnIntervalSeconds": 5, "Speed": 1, "CarSprites": "car/van"})",
         "must be a list"},
        {"NightVisualsConfig", R"({"FadeDuration": -1, "FadeDelay": 0})", "FadeDuration"},
        {"ComponentHighlightVisualConfig",
         R"({"TargetFlashAmount": 2, "HighlightEffectDuration": 1, "UnlockedFlashColor": [1, 1, 1, 1], "LockedFlashColor": [1, 1, 1, 1]})",
         "TargetFlashAmount"},
        {"ComponentHighlightVisualConfig",
         R"({"TargetFlashAmount": 0.5, "HighlightEffectDuration": 1, "UnlockedFlashColor": [1, 1, 1], "LockedFlashColor": [1, 1, 1, 1]})",
         "four numbers"},
        {"StaffIconsConfig", R"({"IconSettings": [{"StaffType": "Juggler", "Icon": "staff/Juggler"}]})",
         "names no known value"},
        {"StaffIconsConfig", R"({"IconSettings": []})", "must be a list that is not empty"},
        {"TutorialArrowConfig",
         R"({"ArrowSettings": [{"Space": "Sprite", "ArrowSize": "Square", "Size": [1, 1]},
                               {"Space": "Canvas", "ArrowSize": "Wide", "Size": [300, 120]}]})",
         "lack (Canvas, Square)"},
        {"TutorialArrowConfig",
         R"({"ArrowSettings": [{"Space": "Screen", "ArrowSize": "Square", "Size": [1, 1]}]})",
         "\"Space\" names no known value"},
        {"TutorialArrowConfig",
         R"({"ArrowSettings": [{"Space": "Sprite", "ArrowSize": "Square", "Size": [1]}]})", "two numbers"},
        {"TutorialArrowConfig",
         R"({"ArrowSettings": [{"Space": "Sprite", "ArrowSize": "Square", "Size": [1, -1]},
                               {"Space": "Canvas", "ArrowSize": "Wide", "Size": [300, 120]},
                               {"Space": "Canvas", "ArrowSize": "Square", "Size": [150, 150]}]})",
         "above 0"},
        {"TutorialDialogConfig", R"({"TextAppearSeconds": -0.5})", "0 seconds or more"},
        {"ComponentVisualsConfig",
         R"({"SelectedBackgroundColor": [1, 1, 1, 1], "NotSelectedOwnedBackgroundColor": [1, 1, 1, 1],
             "NotSelectedNotOwnedBackgroundColor": [1, 1, 1, 1], "SelectedIconColor": [1, 1, 1, 1],
             "NotSelectedOwnedIconColor": [1, 1, 1, 1], "NotSelectedNotOwnedIconColor": [1, 1, 1, 1],
             "CanUpgradeColor": [1, 1, 1, 1], "CanNotUpgradeColor": [1, 1, 1, 1],
             "AreaSettings": [{"AreaType": "Kitchen", "Components": [{"ComponentId": 1, "Sprite": "a"},
                                                                     {"ComponentId": 1, "Sprite": "b"}]}]})",
         "lists component 1 of an area twice"},
    };
    for (const auto& c : cases) {
        foundation::savegame::testing::TempDirectory directory;
        // The parentheses matter: the division operator binds tighter than plus, so the file name
        // has to be complete before it is joined to the directory. The conversion to std::string
        // is needed because two character pointers cannot be added.
        ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(
            directory.Path() / (std::string(c.file) + ".json"), c.text));
        try {
            ConfigAssets::Load(directory.Path());
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string(c.file) + ".json: ")) << c.text;
            EXPECT_THAT(error.what(), HasSubstr(c.problem)) << c.text;
        }
    }
}

TEST(ConfigAssetsTest, ABrokenAssetIsRefusedNamingTheFileAndTheProblem) {
    // Keys are checked in both directions: a missing one and an unknown one are both refused, so a
    // misspelt key cannot silently fall back to a default. The text "300" is not converted to a
    // number.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "cannot be read"},
        {"[1, 2]", "is not a JSON object"},
        {R"({"MinInactiveTimeForNewSessionStartSeconds": 300})",
         "lacks the key \"SessionTimerRefreshIntervalSeconds\""},
        {R"({"MinInactiveTimeForNewSessionStartSeconds": 300, "SessionTimerRefreshIntervalSeconds": 10, "Extra": 1})",
         "unknown key \"Extra\""},
        {R"({"MinInactiveTimeForNewSessionStartSeconds": "300", "SessionTimerRefreshIntervalSeconds": 10})",
         "must be a whole number"},
    };
    for (const auto& [text, problem] : cases) {
        foundation::savegame::testing::TempDirectory directory;
        // An empty text stands for no file at all, which is how the "cannot be read" case comes
        // about. Writing an empty file would test a parse error instead.
        if (!text.empty()) {
            ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(
                directory.Path() / "SessionConfig.json", text));
        }
        try {
            ConfigAssets::Load(directory.Path());
            ADD_FAILURE() << "loaded: " << text;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr("SessionConfig.json")) << text;
            EXPECT_THAT(error.what(), HasSubstr(problem)) << text;
        }
    }
}

TEST(ConfigAssetsTest, AnAdConfigWithoutAUsableWaitIsRefused) {
    // The first two values are proper numbers and have to be caught by the range check, even one
    // as large as 1e20. The text "2" and null are stopped earlier by the type check, with a
    // different message.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"DummyAdDuration": -1})", "from 0 to 86400"},
        {R"({"DummyAdDuration": 1e20})", "from 0 to 86400"},
        {R"({"DummyAdDuration": "2"})", "must be a number"},
        {R"({"DummyAdDuration": null})", "must be a number"},
    };
    for (const auto& [text, problem] : cases) {
        foundation::savegame::testing::TempDirectory directory;
        ASSERT_TRUE(
            platform::engine::FileSystem::WriteAllTextAtomic(directory.Path() / "AdConfig.json", text));
        try {
            ConfigAssets::Load(directory.Path());
            ADD_FAILURE() << "loaded: " << text;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr("AdConfig.json: ")) << text;
            EXPECT_THAT(error.what(), HasSubstr(problem)) << text;
        }
    }
}

TEST(ConfigAssetsTest, APushNotificationConfigWithoutItsChannelOrRemindersIsRefused) {
    // Ends with a comma and a space, because each case continues with the PushNotifications key.
    // ChannelId is left out here so that a case can give it an empty value.
    const std::string channel =
        R"("ChannelName": "Reminders", "ChannelDescription": "", "CategoryIdentifier": "", "ThreadIdentifier": "", )";
    // The two reminders end without a comma: a case either closes the list right after them or
    // adds a further item that brings its own leading comma.
    const std::string reminders =
        R"({"Type": 100, "Title": "a", "Text": "b"}, {"Type": 201, "Title": "c", "Text": "d"})";
    // The second case keeps type 100 but leaves out 201, and the message names the gap as
    // MaxIdleCash, not by its number. Type 7 is unknown and refused, while the item with type 200
    // gets as far as its title, which is a number where a text is due.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"ChannelId": "", )" + channel + R"("PushNotifications": [)" + reminders + "]}",
         "\"ChannelId\" must be a text that is not empty"},
        {R"({"ChannelId": "r", )" + channel +
             R"("PushNotifications": [{"Type": 100, "Title": "a", "Text": "b"}]})",
         "no item for MaxIdleCash"},
        {R"({"ChannelId": "r", )" + channel + R"("PushNotifications": [)" + reminders +
             R"(, {"Type": 7, "Title": "a", "Text": "b"}]})",
         "7 is no push notification type"},
        {R"({"ChannelId": "r", )" + channel + R"("PushNotifications": [)" + reminders +
             R"(, {"Type": 200, "Title": 1, "Text": "b"}]})",
         "\"Title\" must be a text"},
        {R"({"ChannelId": "r", )" + channel + R"("PushNotifications": {}})", "must be a list"},
    };
    for (const auto& [text, problem] : cases) {
        foundation::savegame::testing::TempDirectory directory;
        ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(
            directory.Path() / "PushNotificationConfig.json", text));
        try {
            ConfigAssets::Load(directory.Path());
            ADD_FAILURE() << "loaded: " << text;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr("PushNotificationConfig.json: ")) << text;
            EXPECT_THAT(error.what(), HasSubstr(problem)) << text;
        }
    }
}

// What the people's configuration names, the art holds: a Front and a Back skin for every base
// skin, every animation the resolvers name, and every reaction's icon.
TEST(ConfigAssetsTest, ThePeoplesSkinsAnimationsAndIconsAreInTheirArt) {
    // The configuration holds base names, and the facing is added when a skin is looked up: Guest1
    // needs both Guest1Front and Guest1Back in the skeleton. Renaming a skin on one side only
    // would go unnoticed until an actor is drawn.
    const std::string data = std::string(CORVALLA_SOURCE_DIR) + "/data";
    const auto assets = ConfigAssets::Load(data + "/config");
    const auto person = platform::skeleton::SkeletonLoader::LoadFile(data + "/art/skeletons/person.json");
    ASSERT_TRUE(person.Ok()) << person.error;
    const auto& names = *assets.actorSkinConfig;
    // Goes over pointers to the lists, so the loop does not copy them. A new group of people has
    // to be added here by hand to be covered.
    for (const auto* list : {&names.Customers, &names.Manager, &names.VipGuest, &names.DiningStaff,
                             &names.CleaningStaff, &names.KitchenStaff, &names.HostStaff}) {
        for (const auto& skin : *list) {
            EXPECT_NE(person.data->FindSkin(skin + "Front"), nullptr) << skin;
            EXPECT_NE(person.data->FindSkin(skin + "Back"), nullptr) << skin;
        }
    }
    using Names = actors::animation::AnimationConstants;
    for (const auto name : {Names::IdleFront, Names::IdleBack, Names::SittingFront, Names::SittingBack,
                            Names::WalkingFront, Names::WalkingBack, Names::WaitingFront, Names::WaitingBack,
                            Names::CleaningStaffIdleFront, Names::CleaningStaffIdleBack,
                            Names::WaiterWalkingFront, Names::WaiterWalkingBack, Names::VIPIdle}) {
        EXPECT_NE(person.data->FindAnimation(name), nullptr) << name;
    }
    // Atlases need a renderer for their textures. A tiny headless one will do, since nothing is
    // drawn and no window is wanted.
    auto renderer = platform::render::Renderer::CreateHeadless(16, 16);
    platform::render::TextureCache textures{renderer};
    const auto ui = platform::render::SpriteAtlasLoader::Load(textures, data + "/art/ui/Ui.atlas.json");
    // Reactions 1 to 7 take an icon; 0 does not, and the loader refuses a setting for it. The
    // numbers are cast to the enum, so a new reaction needs a higher bound here.
    for (int reaction = 1; reaction <= 7; ++reaction) {
        const auto& icon =
            assets.actorReactionConfig->GetSprite(static_cast<actors::state::ActorReaction>(reaction));
        EXPECT_TRUE(ui->Contains(icon)) << icon;
    }
    // The idle-cash pop-up's profit and loss bars.
    ASSERT_NE(assets.idleCashConfig, nullptr);
    EXPECT_TRUE(ui->Contains(assets.idleCashConfig->ProfitBarSprite()));
    EXPECT_TRUE(ui->Contains(assets.idleCashConfig->LossBarSprite()));
}

// The lobby's tip jar, empty and full, is in the world's furniture.
TEST(ConfigAssetsTest, TheTipJarsLooksAreInTheWorldsArt) {
    const std::string data = std::string(CORVALLA_SOURCE_DIR) + "/data";
    const auto assets = ConfigAssets::Load(data + "/config");
    auto renderer = platform::render::Renderer::CreateHeadless(16, 16);
    platform::render::TextureCache textures{renderer};
    // The tip jar stands in the world, so its sprites are looked up in the furniture atlas and not
    // in the interface atlas used for icons.
    const auto furniture =
        platform::render::SpriteAtlasLoader::Load(textures, data + "/art/world/Furniture.atlas.json");
    ASSERT_NE(assets.collectibleCashConfig, nullptr);
    EXPECT_TRUE(furniture->Contains(assets.collectibleCashConfig->EmptySprite()));
    EXPECT_TRUE(furniture->Contains(assets.collectibleCashConfig->FullSprite()));
    // Both lookups would also pass if the same sprite were named twice, and a full jar would then
    // look empty.
    EXPECT_NE(assets.collectibleCashConfig->EmptySprite(), assets.collectibleCashConfig->FullSprite());
}

// The people's configuration: a skin list without names, or a reaction without its one icon,
// would fail only when an actor is drawn, so loading refuses them.
TEST(ConfigAssetsTest, EmptySkinListsAndIncompleteReactionIconsAreRefused) {
    // Everything but the Customers list, which each case supplies in front. It has no trailing
    // comma, so a closing brace completes the object.
    const std::string skins =
        R"("Manager": ["Manager1"], "VipGuest": ["Vip1"], "DiningStaff": ["Waiter1"], "CleaningStaff": ["Cleaner1"],)"
        R"( "KitchenStaff": ["Chef1"], "HostStaff": ["Host1"])";
    // Collects settings for reactions 1 to 6, each followed by a comma and a space. Reaction 7 is
    // left out so that each case decides how the list ends.
    std::string icons;
    for (int reaction = 1; reaction <= 6; ++reaction) {
        icons += R"({"Reaction": )" + std::to_string(reaction) + R"(, "Icon": "reaction/x"}, )";
    }
    // Adding a second setting for reaction 1 gives a duplicate, and adding reaction 0 gives one
    // that takes no icon. Cutting the last two characters removes the trailing comma and leaves
    // valid JSON with 1 to 6, so 7 is missing. The duplicate and the 0 case lack 7 as well, so
    // those problems must be reported before or beside the missing one. The last case has an empty
    // list, yet the timeout of 0 still has to be named.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"ActorSkinConfig.json", R"({"Customers": [], )" + skins + "}", "\"Customers\" is empty"},
        {"ActorSkinConfig.json", R"({"Customers": [""], )" + skins + "}", "holds an empty name"},
        {"ActorSkinConfig.json", R"({"Customers": "Guest1", )" + skins + "}", "must be a list of texts"},
        {"ActorReactionConfig.json",
         R"({"ReactionTimeoutSeconds": 3, "Settings": [)" + icons + R"({"Reaction": 1, "Icon": "y"}]})",
         "Reaction 1 has two settings"},
        {"ActorReactionConfig.json",
         R"({"ReactionTimeoutSeconds": 3, "Settings": [)" + icons.substr(0, icons.size() - 2) + "]}",
         "Reaction 7 has no setting"},
        {"ActorReactionConfig.json",
         R"({"ReactionTimeoutSeconds": 3, "Settings": [)" + icons + R"({"Reaction": 0, "Icon": "y"}]})",
         "No reaction 0 takes an icon"},
        {"ActorReactionConfig.json", R"({"ReactionTimeoutSeconds": 0, "Settings": []})", "must be above 0"},
    };
    for (const auto& [file, text, problem] : cases) {
        foundation::savegame::testing::TempDirectory directory;
        ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(directory.Path() / file, text));
        try {
            ConfigAssets::Load(directory.Path());
            ADD_FAILURE() << "loaded: " << text;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(file + ": ")) << text;
            EXPECT_THAT(error.what(), HasSubstr(problem)) << text;
        }
    }
}

}  // namespace
}  // namespace corvalla::app

namespace corvalla::app {
namespace {

// The game scene's animation and light assets: each problem is refused naming the file.
TEST(ConfigAssetsTest, TheSceneAnimationAndLightAssetsAreCheckedWhenLoaded) {
    // FirstSequenceEase is left out because it is what the first two cases vary, hence the comma
    // at the end. The negative duration case spells out the whole object, since it changes a field
    // that is fixed here.
    const std::string cashGain =
        R"("MoveEndValue": 0.8, "FirstSequenceDurationSeconds": 0.5, "SecondSequenceDurationSeconds": 0.3,
           "DelayBetweenSequencesInSeconds": 0.6, "SecondSequenceEase": "InQuad", )";
    // An ease has to be a known name, so both an unknown word and a number get the same message.
    // The Dawn item in the fifth case is fine by itself, but the other phases have no light. The
    // last case lacks them too, and its colour channel of 2 must still be reported.
    const struct {
        std::string file;
        std::string text;
        std::string problem;
    } cases[] = {
        {"CashGainAnimationData", "{" + cashGain + R"("FirstSequenceEase": "Bouncy"})", "must name an ease"},
        {"CashGainAnimationData", "{" + cashGain + R"("FirstSequenceEase": 5})", "must name an ease"},
        {"CashGainAnimationData",
         R"({"MoveEndValue": 0.8, "FirstSequenceDurationSeconds": -1, "SecondSequenceDurationSeconds": 0.3,
             "DelayBetweenSequencesInSeconds": 0.6, "SecondSequenceEase": "InQuad", "FirstSequenceEase": "Linear"})",
         "FirstSequenceDurationSeconds"},
        {"GameTimePhaseConfig", R"({"LightTransitionDurationSeconds": 2, "Items": [{"Phase": "Noon",
             "LightIntensity": 1, "LightColor": [1, 1, 1, 1]}]})",
         "not a phase of the day"},
        {"GameTimePhaseConfig", R"({"LightTransitionDurationSeconds": 2, "Items": [{"Phase": "Dawn",
             "LightIntensity": 1, "LightColor": [1, 1, 1, 1]}]})",
         "has no light item"},
        {"GameTimePhaseConfig", R"({"LightTransitionDurationSeconds": 2, "Items": [{"Phase": "Dawn",
             "LightIntensity": 1, "LightColor": [1, 2, 1, 1]}]})",
         "channels must be 0 to 1"},
    };
    for (const auto& c : cases) {
        foundation::savegame::testing::TempDirectory directory;
        ASSERT_TRUE(
            platform::engine::FileSystem::WriteAllTextAtomic(directory.Path() / (c.file + ".json"), c.text));
        try {
            ConfigAssets::Load(directory.Path());
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.file + ".json: ")) << c.text;
            EXPECT_THAT(error.what(), HasSubstr(c.problem)) << c.text;
        }
    }
    // The refusals above would also pass with a loader that accepted nothing, so the real files
    // are loaded as the counterpart.
    const auto shipped = ConfigAssets::Load(std::string(CORVALLA_SOURCE_DIR) + "/data/config");
    ASSERT_NE(shipped.cashGainAnimationData, nullptr);
    EXPECT_GT(shipped.cashGainAnimationData->MoveEndValue(), 0.0f);
    ASSERT_NE(shipped.gameTimePhaseConfig, nullptr);
    // White light has 1 in each channel. Requiring less blue at night catches a night item that
    // was left at plain daylight white.
    EXPECT_LT(shipped.gameTimePhaseConfig->GetGameTimePhaseItem(economy::game_time::GameTimePhase::Night)
                  .LightColor.b,
              1.0f);
}

}  // namespace
}  // namespace corvalla::app

namespace corvalla::app {
namespace {

// The failure text of loading a directory that holds this one asset (and its savegame files),
// restricted to the asset's own line; empty when the asset loaded.
std::string CheatSavegamesFailure(const std::string& config,
                                  const std::vector<std::pair<std::string, std::string>>& files = {}) {
    foundation::savegame::testing::TempDirectory directory;
    // The subfolder is made first because the savegame names passed in contain it, as in
    // CheatSavegames/A.json.
    std::filesystem::create_directories(directory.Path() / "CheatSavegames");
    for (const auto& [name, text] : files) {
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a string.
        EXPECT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(directory.Path() / name, text));
    }
    EXPECT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(
        directory.Path() / "CheatSavegamesConfig.json", config));
    try {
        ConfigAssets::Load(directory.Path());
    } catch (const std::exception& error) {
        const std::string text = error.what();
        // The colon and space are part of the search, so only a line that reports on this asset
        // matches. From "A.json: x", "CheatSavegamesConfig.json: y" and "B.json: z" on separate
        // lines, the middle one is returned.
        const auto at = text.find("CheatSavegamesConfig.json: ");
        // When the asset's line is the last one, no line break is found and the computed length
        // becomes huge; substr then stops at the end of the text, so the line still comes back
        // whole.
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    }
    return {};
}

TEST(ConfigAssetsTest, ThePreparedSavegamesAreReadFromTheirFilesInsideTheAssetsFolder) {
    const auto shipped = ConfigAssets::Load(std::string(CORVALLA_SOURCE_DIR) + "/data/config");
    ASSERT_NE(shipped.cheatSavegamesConfig, nullptr);
    // Without a minimum count the loop below would pass on an empty list without checking
    // anything.
    ASSERT_GE(shipped.cheatSavegamesConfig->CheatSavegames().size(), 2u);
    for (const auto& savegame : shipped.cheatSavegamesConfig->CheatSavegames()) {
        // A search in the raw text, not in parsed JSON, so the single space after the colon
        // matters. Raising the savegame version means updating the prepared files and this text
        // together.
        EXPECT_NE(savegame.text.find("\"Version\": 1"), std::string::npos)
            << savegame.name << ": of the current version";
    }

    EXPECT_EQ(CheatSavegamesFailure(R"({"CheatSavegames": []})"), "")
        << "no prepared savegame leaves RESET alone";
    // The same file is handed to each case below, so a refusal comes from the configuration and
    // not from an absent savegame.
    const std::vector<std::pair<std::string, std::string>> file{
        {"CheatSavegames/A.json", R"({"Version": 1})"}};
    // The well-formed counterpart of the cases below: it shows that this file and this layout draw
    // no complaint, so each refusal is due to what its case changes.
    EXPECT_EQ(CheatSavegamesFailure(R"({"CheatSavegames": [{"Name": "A", "File": "CheatSavegames/A.json"}]})",
                                    file),
              "");
    // One path climbs out of the folder and one is absolute; both are refused for their form, even
    // where such a file exists. B.json lies inside the folder but was not written, which gives the
    // different message about reading. The duplicate repeats name and file alike, so it does not
    // show which of the two has to be unique.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"CheatSavegames": [{"Name": "A", "File": "../A.json"}]})", "a path inside the asset's folder"},
        {R"({"CheatSavegames": [{"Name": "A", "File": "/etc/passwd"}]})", "a path inside the asset's folder"},
        {R"({"CheatSavegames": [{"Name": "A", "File": "CheatSavegames/B.json"}]})", "cannot be read"},
        {R"({"CheatSavegames": [{"Name": "A", "File": "CheatSavegames/A.json"},
                                {"Name": "A", "File": "CheatSavegames/A.json"}]})",
         "is listed twice"},
        {R"({"CheatSavegames": [{"Name": "", "File": "CheatSavegames/A.json"}]})", "not empty"},
        {R"({"CheatSavegames": {"Name": "A"}})", "must be a list"},
    };
    for (const auto& [config, problem] : cases) {
        // If a configuration were accepted, the helper would return an empty string, which
        // contains none of the expected fragments, so the check fails as it should.
        EXPECT_THAT(CheatSavegamesFailure(config, file), HasSubstr(problem)) << config;
    }
}

}  // namespace
}  // namespace corvalla::app
