/*
 * Runs the built game as a child process and judges it from outside: by its exit status, its
 * output and the files in a temporary data directory. RunGame waits for a game that ends by
 * itself, as options like --quit-after and --frames make it do, while RunningGame keeps one open
 * until a signal stops it. Both join standard error to standard output, so log lines and usage
 * text are found in one string. Savegames are read back as JSON and their record names compared,
 * in order, with kRecords. Several tests run the game twice on one directory, because the second
 * run has to meet what the first one left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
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
    // Stays -1 when the pipe could not be opened or the command did not exit normally.
    int status = -1;
    std::string output;
};

// prefix: a command the game runs under (setpriv to run it as another user).
GameRun RunGame(const std::string& arguments, const std::string& prefix = "") {
    // The shell splits this line: the arguments go in as they are, so callers put paths through
    // Quoted, and a prefix must bring its own trailing space.
    const std::string command = prefix + "'" + CORVALLA_EXECUTABLE + "' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return run;
    }
    std::array<char, 4096> buffer{};
    // fread returns 0 at the end of the output. Everything is read before pclose, since a game
    // blocked on a full pipe would not exit and pclose would wait for it.
    while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        run.output.append(buffer.data(), read);
    }
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512, and
    // WEXITSTATUS turns it back into 2.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Counts line ends, so a last line without one is left out: "a\nb" gives 1.
std::size_t Lines(const std::string& output) {
    return static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n'));
}

// Single quotes keep spaces and dollar signs from the shell; the path itself must hold no single
// quote.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// A game left running in the background: its output is read as it comes, and it is stopped by a
// signal, as a player would stop it.
class RunningGame {
public:
    explicit RunningGame(const std::string& arguments) {
        int fds[2];
        // After a failure here pid_ and output_ keep their defaults, so WaitForLine returns false
        // at once and the destructor has nothing to do.
        if (::pipe(fds) != 0) {
            return;
        }
        // exec puts the game in the place of the shell, so pid_ is the game itself; otherwise Stop
        // would signal the shell.
        const std::string command = std::string("exec '") + CORVALLA_EXECUTABLE + "' " + arguments + " 2>&1";
        pid_ = ::fork();
        // The child sends its output into the pipe and becomes the shell. Should that fail, _exit
        // leaves without running the test program's exit handlers or flushing its buffers a second
        // time.
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The parent has closed its write end by now. A copy left open here would keep the pipe
        // from ending, and WaitForLine would go on blocking after the game has gone.
        output_ = ::fdopen(fds[0], "r");
    }
    ~RunningGame() {
        // Reached with a live child when an assertion leaves the test before Stop. Once Wait has
        // set status_ the process id may belong to another process, so it must not be signalled
        // again.
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie while the tests
            // run.
            Wait();
        }
        if (output_) {
            std::fclose(output_);
        }
    }
    // A copy would kill the same process and close the same stream a second time.
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Reads until a line holding the text has come (true) or the output ends (false).
    bool WaitForLine(const std::string& text) {
        // fgets takes at most 4095 characters at a time, and the text is looked for within one
        // such piece.
        std::array<char, 4096> line{};
        while (output_ && std::fgets(line.data(), line.size(), output_)) {
            // What has been read is kept, so a test can also check lines that came before the one
            // it waited for. The next call goes on from where this one stopped.
            output.append(line.data());
            if (std::string(line.data()).find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Sends the signal and reads the rest of the output; the exit status.
    int Stop(int signal) {
        ::kill(pid_, signal);
        // The game does not print this text, so the loop runs to the end of the output. Draining
        // it before Wait matters: a game stuck on a full pipe could not finish its final save and
        // exit.
        WaitForLine("\x01never printed");
        return Wait();
    }

    std::string output;

private:
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // A death by signal is given as 128 plus its number, as shells do: SIGKILL gives 137 and
        // SIGTERM 143. A 0 from Stop therefore means that the game handled the signal and exited
        // by itself.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }

    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    // Negative until the child has been collected; the destructor goes by this.
    int status_ = -1;
};

nlohmann::ordered_json ReadJson(const std::filesystem::path& file) {
    // The ordered type keeps the keys as the file has them, where plain json would sort them and
    // hide a changed order. Text that is not JSON makes parse throw, which fails the test.
    return nlohmann::ordered_json::parse(platform::engine::FileSystem::ReadAllText(file).Value());
}

std::vector<std::string> RecordNames(const nlohmann::ordered_json& savegame) {
    std::vector<std::string> names;
    for (const auto& [key, value] : savegame.at("Data").items()) {
        names.push_back(key);
    }
    return names;
}

// The order counts, because ElementsAreArray compares place by place: a new record belongs here at
// the place where the game writes it.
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
    // Options for a run that needs no display and ends by itself. Nothing follows the last number,
    // so a test that adds an option starts it with a space.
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
    // The version macro is a string literal, which the compiler joins to the one before it.
    EXPECT_THAT(version.output, HasSubstr("Corvalla " CORVALLA_VERSION_TEXT));
    EXPECT_THAT(help.output, HasSubstr("--frames N"));
    // An unknown option, a value that is no number, a missing value and a number out of range.
    // They exit with 2, while a game that refuses to start on its data directory exits with 1.
    for (const char* bad : {"--fullscreen", "--time-scale fast", "--quit-after", "--frames 0"}) {
        const GameRun run = RunGame(bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_THAT(run.output, HasSubstr("Usage:")) << bad;
    }
}

TEST_F(ExecutableTest, WithoutADisplayTheGameRunsHeadlessSaysSoAndStillTakesTheScreenshot) {
    const auto screenshot = directory_.Path() / "last.png";
    // No --headless here: the game has to find out by itself that there is no display, so this
    // test needs an environment without one.
    const GameRun run = RunGame("--data-dir " + Quoted(directory_.Path()) +
                                " --quit-after 0.5 --screenshot " + Quoted(screenshot));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("running headless"));
    const auto png = platform::engine::FileSystem::ReadAllText(screenshot);
    ASSERT_TRUE(png) << run.output;
    // The first four bytes of the PNG signature. The hex escape ends before the P, which is no hex
    // digit.
    EXPECT_EQ(png.Value().substr(0, 4), "\x89PNG");
}

TEST_F(ExecutableTest, AShortRunSavesTheTwelveRecordsAndASecondRunLoadsThem) {
    const GameRun first = RunGame(ShortRun());
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_TRUE(platform::engine::FileSystem::Exists(Savegame())) << first.output;
    EXPECT_THAT(first.output, HasSubstr("Game saved to " + Savegame().string() + "\n"));
    const auto saved = ReadJson(Savegame());
    EXPECT_THAT(RecordNames(saved), ::testing::ElementsAreArray(kRecords));
    EXPECT_EQ(saved.at("Version"), 1);

    const GameRun second = RunGame(ShortRun());
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_THAT(second.output, ::testing::Not(HasSubstr("Error when reading the local file")));
    // A new game would carry an Id of its own, so an equal one shows that the first savegame was
    // loaded.
    EXPECT_EQ(ReadJson(Savegame()).at("Id"), saved.at("Id")) << "the second run played the same savegame";
    const auto preferences = ReadJson(directory_.Path() / "preferences.json");
    // Searches the whole text of the preferences, so the check does not depend on the key that
    // holds the Id.
    EXPECT_THAT(preferences.dump(), HasSubstr(saved.at("Id").get<std::string>()));
}

TEST_F(ExecutableTest, FramesRunsExactlyThatManyFramesThenQuitsAndSavesAsAnyQuitDoes) {
    const GameRun run = RunGame("--headless --data-dir " + Quoted(directory_.Path()) + " --frames 90");
    ASSERT_EQ(run.status, 0) << run.output;
    // Tied to the start of a line, so that "190 frames" would not pass for 90.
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

    // A directory of its own makes this a new game like the first one. On the shared directory it
    // would continue the saved game, and its game time would be further on.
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
    // Both runs had 60 frames but took different real time, so equal records mean that the game
    // clock goes by frames and not by how long drawing takes.
    EXPECT_EQ(drawnSave.at("Data").at("GameTimeSavegame"),
              ReadJson(Savegame()).at("Data").at("GameTimeSavegame"))
        << "drawing or not, the same frames play the same game";
}

TEST_F(ExecutableTest, AnUnreadableSavegameIsMovedAsideAndReplaced) {
    // Ends inside a string, so no JSON parser can accept it.
    const std::string broken = "{\"Id\": \"not a savegame";
    ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(Savegame(), broken));
    const GameRun run = RunGame(ShortRun());
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 tries only the start of the name, so this asks whether the name
        // begins with the prefix.
        if (name.rfind("savegame.json.unreadable-", 0) == 0) {
            kept.push_back(platform::engine::FileSystem::ReadAllText(entry.path()).Value());
        }
    }
    // Requires exactly one such file with unchanged content.
    EXPECT_THAT(kept, ElementsAre(broken)) << "the unreadable file is kept as it was";
    EXPECT_THAT(RecordNames(ReadJson(Savegame())), ::testing::ElementsAreArray(kRecords));
}

// What became of the savegame file after a run.
enum class Fate { Kept, MovedAside, RepairedWithCopy };

// Returns bare names, which the caller joins to the directory again. Directory order is
// unspecified, so an element is used only after the size is known to be 1.
std::vector<std::string> NamesStartingWith(const std::filesystem::path& directory, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    return names;
}

TEST_F(ExecutableTest, EachKindOfSavegameMeetsItsFate) {
    // A valid savegame of this build to start from.
    ASSERT_EQ(RunGame(ShortRun()).status, 0);
    const auto valid = ReadJson(Savegame());
    // Far larger than the output allowed below, and it ends in a raw escape byte within an open
    // string.
    const std::string hugeBroken = "{\"Id\": \"" + std::string(1'600'000, 'x') + "\x1b[31m";
    struct Case {
        const char* name;
        // Gets the path where the game looks for its savegame and puts the thing to be tested
        // there.
        std::function<void(const std::filesystem::path&)> prepare;
        Fate fate;
        int status;
        const char* message;  // a part of the output (repairs are Warnings, which the log leaves out)
    };
    // The inner lambda holds its own copy of the valid savegame and copies it again on each call,
    // so no case sees the edit of another. It returns nothing because ASSERT_TRUE needs a void
    // function; a failure there leaves the lambda, not the test.
    auto edited = [&valid](std::function<void(nlohmann::ordered_json&)> edit) {
        return [edit, valid](const std::filesystem::path& file) {
            auto document = valid;
            edit(document);
            ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(file, document.dump()));
        };
    };
    auto text = [](std::string content) {
        return [content](const std::filesystem::path& file) {
            ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(file, content));
        };
    };
    // The return type is written out to give a reference; plain auto would return a copy and the
    // edits would be lost.
    auto rooms = [](nlohmann::ordered_json& d) -> nlohmann::ordered_json& {
        return d["Data"]["AllRoomsSavegame"]["AllRooms"];
    };
    // The cases go by fate. What is not a regular file is kept and the game exits with 1; text
    // that does not parse, or a value the game rejects, is moved aside for a new game; a value it
    // can correct is repaired after a copy is made. The size of the mistake matters: cash of 1e308
    // is moved aside, cash of -1 is repaired.
    const std::vector<Case> cases = {
        {"a directory in its place", [](const auto& file) { std::filesystem::create_directories(file / "x"); },
         Fate::Kept, 1, "it is not a regular file. The savegame is left as it is"},
        {"a link to /dev/zero", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
         Fate::Kept, 1, "it is not a regular file"},
        {"broken JSON", text("{\"Id\": \"not a savegame"), Fate::MovedAside, 0, "JsonParsing"},
        {"1.6 MB of broken JSON with escapes", text(hugeBroken), Fate::MovedAside, 0, "JsonParsing"},
        {"game time INT64_MAX",
         edited([](auto& d) { d["Data"]["GameTimeSavegame"]["GameTimeTicks"] = INT64_MAX; }), Fate::MovedAside,
         0, "GameTimeTicks: 9223372036854775807 ticks is no time of day"},
        {"game time INT64_MIN",
         edited([](auto& d) { d["Data"]["GameTimeSavegame"]["GameTimeTicks"] = INT64_MIN; }), Fate::MovedAside,
         0, "is no time of day"},
        {"cash 1e308", edited([](auto& d) { d["Data"]["CashSavegame"]["Cash"] = 1e308; }), Fate::MovedAside, 0,
         "Data.CashSavegame.Cash"},
        {"tutorial state 99",
         edited([](auto& d) { d["Data"]["TutorialCollectionSavegame"]["TutorialSavegames"][0]["State"] = 99; }),
         Fate::MovedAside, 0, "99 is no tutorial state"},
        {"a room type the design lacks", edited([&rooms](auto& d) { rooms(d)[8]["AreaType"] = 42; }),
         Fate::MovedAside, 0, "42 is no area type"},
        {"cash -1", edited([](auto& d) { d["Data"]["CashSavegame"]["Cash"] = -1.0; }), Fate::RepairedWithCopy, 0,
         ""},
        {"experience -1", edited([](auto& d) { d["Data"]["StarsSavegame"]["GainedExperience"] = -1; }),
         Fate::RepairedWithCopy, 0, ""},
        {"staff count INT_MAX", edited([](auto& d) {
             d["Data"]["AllAreaStaffSavegame"]["AllAreaStaffSavegames"][0]["CurrentStaffCount"] = INT_MAX;
         }),
         Fate::RepairedWithCopy, 0, ""},
        {"an empty Id", edited([](auto& d) { d["Id"] = ""; }), Fate::RepairedWithCopy, 0, ""},
        {"a component the design dropped", edited([&rooms](auto& d) {
             // The nested braces make one JSON object with two keys, added to the components of
             // the third room.
             rooms(d)[2]["AllUpgradeableComponentSavegames"].push_back({{"ComponentId", 99}, {"Level", 0}});
         }),
         Fate::RepairedWithCopy, 0, ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // New for each case, because the files moved aside or copied are counted below.
        foundation::savegame::testing::TempDirectory directory;
        const auto file = directory.Path() / "savegame.json";
        testCase.prepare(file);
        // symlink_status looks at the entry itself, so the link is judged as a link and /dev/zero,
        // which has no end, is not read.
        const bool regular = std::filesystem::is_regular_file(std::filesystem::symlink_status(file));
        // Stays empty where there is no regular file; the Kept branch does not use it.
        const std::string before =
            regular ? platform::engine::FileSystem::ReadAllText(file, std::string::npos).Value() : std::string();

        const GameRun run = RunGame("--headless --data-dir " + Quoted(directory.Path()) + " --quit-after 1");

        EXPECT_EQ(run.status, testCase.status) << run.output.substr(0, 4000);
        EXPECT_THAT(run.output, HasSubstr(testCase.message)) << run.output.substr(0, 4000);
        // The largest input has 1.6 million characters, so quoting it whole would pass this limit
        // 25 times over.
        EXPECT_LT(run.output.size(), 64'000u) << "no file is quoted whole";
        // An error message that quotes the text around the break in the large case would carry its
        // escape byte, unless the game takes it out.
        EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << "no raw escape reaches the terminal";
        const auto moved = NamesStartingWith(directory.Path(), "savegame.json.unreadable-");
        const auto copies = NamesStartingWith(directory.Path(), "savegame.json.before-repair-");
        switch (testCase.fate) {
            case Fate::Kept:
                EXPECT_TRUE(moved.empty());
                EXPECT_TRUE(copies.empty());
                // A regular file here would mean that the final save had replaced the directory or
                // the link.
                EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)))
                    << "the file is left as it was";
                EXPECT_THAT(run.output, HasSubstr(file.string()));
                break;
            case Fate::MovedAside:
                // The size must be asserted before the element is used, here and in the next
                // branch.
                ASSERT_EQ(moved.size(), 1u);
                EXPECT_EQ(platform::engine::FileSystem::ReadAllText(directory.Path() / moved[0], std::string::npos)
                              .Value(),
                          before);
                EXPECT_THAT(run.output, HasSubstr("a new game starts"));
                break;
            case Fate::RepairedWithCopy:
                EXPECT_TRUE(moved.empty());
                ASSERT_EQ(copies.size(), 1u);
                EXPECT_EQ(platform::engine::FileSystem::ReadAllText(directory.Path() / copies[0]).Value(), before);
                // Checked after every repair, not just that of the cash, as a sign that the file
                // was saved again with usable values.
                EXPECT_EQ(ReadJson(file).at("Data").at("CashSavegame").at("Cash").get<double>() >= 0, true);
                // That case overwrites the Id before the run, so the valid one is not there to be
                // kept. Making a std::string compares the text instead of two pointers.
                if (testCase.name != std::string("an empty Id")) {
                    EXPECT_EQ(ReadJson(file).at("Id"), valid.at("Id")) << "the player's game goes on";
                }
                break;
        }
        // Taking an error_code keeps a failed removal from throwing. remove_all also clears a
        // directory with content, and of a link it removes the link, not its target.
        std::error_code ignored;
        std::filesystem::remove_all(file, ignored);
    }
}

TEST_F(ExecutableTest, TheFileOfAnInterruptedSaveIsRemovedAtTheNextStart) {
    ASSERT_EQ(RunGame(ShortRun()).status, 0);
    // Asks the file system code for the name, so the test follows if the naming of staged files
    // changes.
    const auto staged = platform::engine::FileSystem::TemporaryPathFor(Savegame());
    // Cut off on purpose: if the game took this file for the savegame, the check of the version
    // below would fail.
    ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(staged, "{\"Id\": \"cut short"));
    const GameRun run = RunGame(ShortRun());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(platform::engine::FileSystem::Exists(staged));
    EXPECT_EQ(ReadJson(Savegame()).at("Version"), 1) << "the savegame itself stays";
}

TEST_F(ExecutableTest, SighupSavesAndQuitsLikeSigterm) {
    // The game runs without a time limit; once it tells how the restaurant does (its first status
    // line comes when the game scene runs, after the signal handlers are in place), it gets SIGHUP.
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    const std::string dataDirectory = directory_.Path().string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child becomes the game directly, without a shell, so the signal sent to its process id
    // reaches the game. Both output streams go into the pipe.
    if (child == 0) {
        ::dup2(output[1], STDERR_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        ::execl(CORVALLA_EXECUTABLE, CORVALLA_EXECUTABLE, "--headless", "--data-dir", dataDirectory.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(output[1]);
    std::string text;
    std::array<char, 4096> buffer{};
    bool signalled = false;
    while (true) {
        const ssize_t got = ::read(output[0], buffer.data(), buffer.size());
        // 0 means that the game has closed its end, usually by exiting; an error ends the loop
        // too. Reading until then also lets the game write its last lines without blocking.
        if (got <= 0) {
            break;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
        // Looks in all the text so far, since the words may be split over two reads. The flag
        // keeps the signal to one, although the words stay in the text.
        if (!signalled && text.find("Day 1, ") != std::string::npos) {
            ::kill(child, SIGHUP);
            signalled = true;
        }
    }
    ::close(output[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A game that ended before its first status line got no signal; its output is then the
    // message.
    ASSERT_TRUE(signalled) << text;
    // The default action of SIGHUP ends a process, and WIFEXITED is false for such a death.
    ASSERT_TRUE(WIFEXITED(status)) << "the signal did not kill it: " << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_THAT(text, HasSubstr("Corvalla quit on SIGHUP after its final save."));
    EXPECT_THAT(RecordNames(ReadJson(Savegame())), ::testing::ElementsAreArray(kRecords)) << "the final save";
}

// Without a display the game says it runs headless and how to stop it, tells how the restaurant
// does, refuses a second game on its data directory, and saves when stopped by a signal.
TEST_F(ExecutableTest, AHeadlessGameSaysHowToStopItRefusesASecondGameAndSavesOnASignal) {
    RunningGame first("--data-dir " + Quoted(directory_.Path()));
    // The waits must follow the order in which the game prints: each one uses up the lines it
    // passes, so waiting for the later line first would leave this one behind and block.
    ASSERT_TRUE(first.WaitForLine("running headless")) << first.output;
    EXPECT_THAT(first.output, HasSubstr("No display"));
    EXPECT_THAT(first.output, HasSubstr("Stop it with Ctrl-C"));
    // A status line shows that the game is playing, so its data directory is in use when the
    // second one starts.
    ASSERT_TRUE(first.WaitForLine("Day 1, ")) << first.output;
    EXPECT_THAT(first.output, ::testing::ContainsRegex("Day 1, [0-9][0-9]:[0-9][0-9], cash [0-9]"));

    const GameRun second = RunGame(ShortRun());
    EXPECT_EQ(second.status, 1) << second.output;
    // The process number differs from run to run, so the message is checked in two parts around
    // it.
    EXPECT_THAT(second.output, ::testing::StartsWith("Another Corvalla (process "));
    EXPECT_THAT(second.output, HasSubstr(") is already playing from " + directory_.Path().string() + ": "));
    EXPECT_EQ(Lines(second.output), 1) << second.output;

    // SIGTERM left to its default action would give 143 here.
    EXPECT_EQ(first.Stop(SIGTERM), 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("Game saved to " + Savegame().string()));
    EXPECT_THAT(RecordNames(ReadJson(Savegame())), ::testing::ElementsAreArray(kRecords));
}

std::string ReadBytes(const std::filesystem::path& file) {
    return platform::engine::FileSystem::ReadAllText(file).Value();
}

// Root writes through permission bits, so a folder the game cannot write is made two ways that
// hold for root too: a path through a regular file (ENOTDIR), and a read-only folder with an old
// savegame in it played by a user without rights there (when the test runs as root, the game
// runs as nobody through setpriv).
TEST_F(ExecutableTest, AFolderTheGameCannotWriteIsRefusedAtStartAndTheSavegameKept) {
    ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(directory_.Path() / "plain-file", "x"));
    const auto throughAFile = directory_.Path() / "plain-file" / "data";
    const GameRun notADirectory = RunGame("--headless --quit-after 1 --data-dir " + Quoted(throughAFile));
    EXPECT_EQ(notADirectory.status, 1) << notADirectory.output;
    EXPECT_THAT(notADirectory.output,
                ::testing::StartsWith("Cannot create the folder " + throughAFile.string() +
                                      ": Not a directory. Corvalla does not play where it cannot save: "));
    EXPECT_THAT(notADirectory.output, ::testing::EndsWith("--data-dir DIR.\n"));
    // One line means that the refusal comes alone, without log lines around it.
    EXPECT_EQ(Lines(notADirectory.output), 1) << notADirectory.output;

    // A folder with an old savegame, readable but not writable.
    const GameRun played = RunGame(ShortRun());
    ASSERT_EQ(played.status, 0) << played.output;
    const std::string before = ReadBytes(Savegame());
    // The user the game may run as needs read and search rights on the outer directory, or it
    // could not reach the folder inside it.
    std::filesystem::permissions(
        directory_.Path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                               std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                               std::filesystem::perms::others_exec);
    const auto readOnly = directory_.Path() / "old";
    std::filesystem::create_directory(readOnly);
    // Moved in while the folder is still writable; once the write bit is gone, an ordinary user
    // could not add an entry.
    std::filesystem::rename(Savegame(), readOnly / "savegame.json");
    std::filesystem::permissions(
        readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                      std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                      std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // An ordinary user is already stopped by the missing owner write bit, so the prefix is then
    // empty.
    const GameRun refused =
        RunGame("--headless --quit-after 1 --data-dir " + Quoted(readOnly),
                ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "");
    // Given back before the checks, so that the folder can be emptied again even when one of them
    // fails.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_THAT(refused.output,
                HasSubstr("Cannot write in the folder " + readOnly.string() + ": Permission denied."));
    EXPECT_EQ(ReadBytes(readOnly / "savegame.json"), before) << "the old savegame is untouched";
    // Counts the entries of the folder: 1 is the savegame alone, with no preferences or staged
    // file beside it.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(readOnly), std::filesystem::directory_iterator()),
        1)
        << "nothing was written beside it";
}

TEST_F(ExecutableTest, AScreenshotThatCannotBeWrittenIsAnErrorWithANonZeroExit) {
    ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(directory_.Path() / "plain-file", "x"));
    struct Case {
        std::filesystem::path file;
        int status;
        const char* message;
    };
    // A path that fails on the disk gives 1, and a name the option does not accept gives 2, like
    // other bad arguments. The first case also shows that a missing folder is not created for a
    // screenshot.
    for (const Case& c : {Case{directory_.Path() / "missing" / "shot.png", 1, "No such file or directory"},
                          Case{directory_.Path() / "plain-file" / "shot.png", 1, "Not a directory"},
                          Case{directory_.Path() / "shot.jpg", 2, "its name must end in .png"}}) {
        const GameRun run = RunGame(ShortRun() + " --screenshot " + Quoted(c.file));
        EXPECT_EQ(run.status, c.status) << c.file << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.file;
        EXPECT_FALSE(platform::engine::FileSystem::Exists(c.file)) << c.file;
    }
    // Each run had the options of a short run, which saves when it quits, so a missing savegame
    // shows that the refusal came before play.
    EXPECT_FALSE(platform::engine::FileSystem::Exists(Savegame())) << "the game was not played";
}

}  // namespace
}  // namespace corvalla::app
