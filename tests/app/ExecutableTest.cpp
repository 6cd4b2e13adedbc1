#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/savegame/SavegameTestSupport.h"
#include "platform/engine/FileSystem.h"

// The built game, run as the player runs it.
namespace corvalla::app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct GameRun {
    int status = -1;
    std::string output;
};

GameRun RunGame(const std::string& arguments) {
    const std::string command = std::string("'") + CORVALLA_EXECUTABLE + "' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.output.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
    return nlohmann::ordered_json::parse(platform::engine::FileSystem::ReadAllText(file).Value());
}

std::vector<std::string> RecordNames(const nlohmann::ordered_json& savegame) {
    std::vector<std::string> names;
    for (const auto& [key, value] : savegame.at("Data").items()) {
        names.push_back(key);
    }
    return names;
}

const std::vector<std::string> kRecords{"TutorialCollectionSavegame",
                                        "CashSavegame",
                                        "ApplicationTimeSavegame",
                                        "SessionSavegame",
                                        "IdleSavegame",
                                        "GameTimeSavegame",
                                        "StarsSavegame",
                                        "AllAreaStaffSavegame",
                                        "AllDiningTablesSavegame",
                                        "AllRoomsSavegame",
                                        "RateUsSavegame",
                                        "AdCampaignSavegame"};

class ExecutableTest : public ::testing::Test {
protected:
    std::string ShortRun() const {
        return "--headless --data-dir " + Quoted(directory_.Path()) + " --quit-after 2";
    }
    std::filesystem::path Savegame() const { return directory_.Path() / "savegame.json"; }

    foundation::savegame::testing::TempDirectory directory_;
};

TEST_F(ExecutableTest, HelpVersionAndBadArguments) {
    const GameRun help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--quit-after SECONDS"));
    const GameRun version = RunGame("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, HasSubstr("Corvalla " CORVALLA_VERSION_TEXT));
    EXPECT_THAT(help.output, HasSubstr("--frames N"));
    for (const char* bad : {"--fullscreen", "--time-scale fast", "--quit-after", "--frames 0"}) {
        const GameRun run = RunGame(bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_THAT(run.output, HasSubstr("Usage:")) << bad;
    }
}

TEST_F(ExecutableTest, WithoutADisplayTheGameRunsHeadlessSaysSoAndStillTakesTheScreenshot) {
    const auto screenshot = directory_.Path() / "last.png";
    const GameRun run = RunGame("--data-dir " + Quoted(directory_.Path()) +
                                " --quit-after 0.5 --screenshot " + Quoted(screenshot));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("running headless"));
    const auto png = platform::engine::FileSystem::ReadAllText(screenshot);
    ASSERT_TRUE(png) << run.output;
    EXPECT_EQ(png.Value().substr(0, 4), "\x89PNG");
}

TEST_F(ExecutableTest, AShortRunSavesTheTwelveRecordsAndASecondRunLoadsThem) {
    const GameRun first = RunGame(ShortRun());
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_TRUE(platform::engine::FileSystem::Exists(Savegame())) << first.output;
    const auto saved = ReadJson(Savegame());
    EXPECT_THAT(RecordNames(saved), ::testing::ElementsAreArray(kRecords));
    EXPECT_EQ(saved.at("Version"), 1);

    const GameRun second = RunGame(ShortRun());
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_THAT(second.output, ::testing::Not(HasSubstr("Error when reading the local file")));
    EXPECT_EQ(ReadJson(Savegame()).at("Id"), saved.at("Id")) << "the second run played the same savegame";
    const auto preferences = ReadJson(directory_.Path() / "preferences.json");
    EXPECT_THAT(preferences.dump(), HasSubstr(saved.at("Id").get<std::string>()));
}

TEST_F(ExecutableTest, FramesRunsExactlyThatManyFramesThenQuitsAndSavesAsAnyQuitDoes) {
    const GameRun run = RunGame("--headless --data-dir " + Quoted(directory_.Path()) + " --frames 90");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output,
                ::testing::ContainsRegex("(^|\n)90 frames in [0-9.]+ s \\([0-9]+ frames per second\\)"))
        << "the engine ran exactly the frames asked for";
    ASSERT_TRUE(platform::engine::FileSystem::Exists(Savegame())) << run.output;
    EXPECT_THAT(RecordNames(ReadJson(Savegame())), ::testing::ElementsAreArray(kRecords));
}

TEST_F(ExecutableTest, HeadlessDrawsNothingUnlessAScreenshotIsAskedForAndPlaysTheSameEitherWay) {
    const GameRun undrawn = RunGame("--headless --data-dir " + Quoted(directory_.Path()) + " --frames 60");
    ASSERT_EQ(undrawn.status, 0) << undrawn.output;
    EXPECT_THAT(undrawn.output, HasSubstr("Running headless, frames are not drawn"));
    EXPECT_THAT(RecordNames(ReadJson(Savegame())), ::testing::ElementsAreArray(kRecords));

    foundation::savegame::testing::TempDirectory drawnDirectory;
    const auto screenshot = drawnDirectory.Path() / "last.png";
    const GameRun drawn = RunGame("--headless --data-dir " + Quoted(drawnDirectory.Path()) +
                                  " --frames 60 --screenshot " + Quoted(screenshot));
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    EXPECT_THAT(drawn.output, ::testing::Not(HasSubstr("not drawn")));
    const auto png = platform::engine::FileSystem::ReadAllText(screenshot);
    ASSERT_TRUE(png) << drawn.output;
    EXPECT_EQ(png.Value().substr(0, 4), "\x89PNG");
    const auto drawnSave = ReadJson(drawnDirectory.Path() / "savegame.json");
    EXPECT_THAT(RecordNames(drawnSave), ::testing::ElementsAreArray(kRecords));
    EXPECT_EQ(drawnSave.at("Data").at("GameTimeSavegame"),
              ReadJson(Savegame()).at("Data").at("GameTimeSavegame"))
        << "drawing or not, the same frames play the same game";
}

TEST_F(ExecutableTest, AnUnreadableSavegameIsMovedAsideAndReplaced) {
    const std::string broken = "{\"Id\": \"not a savegame";
    ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(Savegame(), broken));
    const GameRun run = RunGame(ShortRun());
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("savegame.json.unreadable-", 0) == 0) {
            kept.push_back(platform::engine::FileSystem::ReadAllText(entry.path()).Value());
        }
    }
    EXPECT_THAT(kept, ElementsAre(broken)) << "the unreadable file is kept as it was";
    EXPECT_THAT(RecordNames(ReadJson(Savegame())), ::testing::ElementsAreArray(kRecords));
}

}  // namespace
}  // namespace corvalla::app
