/*
 * Runs the loader service on real files in a temporary directory and checks the savegame returned,
 * what lies in the directory and what was logged. A file whose contents do not load is moved aside
 * and a new game starts; a file that cannot be read stops the load with an exception; a savegame
 * that merely disagrees with the design is repaired in memory and a copy of the file is kept.
 * LoaderScene wires up the objects around one fixed clock and one logger, so file names and log
 * lines can be foretold.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/RecordingLogger.h"
#include "foundation/extensions/Guid.h"
#include "foundation/savegame/LocalSavegameFetcher.h"
#include "foundation/savegame/MigrationObjectCreator.h"
#include "foundation/savegame/MigrationService.h"
#include "foundation/savegame/SavegameFetcherUtility.h"
#include "foundation/savegame/SavegameLoader.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "foundation/savegame/TextSavegameFetcher.h"
#include "platform/engine/FileSystem.h"
#include "platform/time/TimeSpan.h"
#include "shell/ShellTestSupport.h"
#include "shell/savegame/CurrentSavegameVersionProvider.h"
#include "shell/savegame/SavegameBinding.h"
#include "shell/savegame/SavegameFactory.h"
#include "shell/savegame/SavegameFileUnreadableError.h"
#include "shell/savegame/SavegameJsonParser.h"
#include "shell/savegame/SavegameLoaderService.h"
#include "shell/savegame/ShippedDesignData.h"
#include "shell/savegame/UnreadableSavegameArchive.h"
#include "shell/savegame/json/DebugJsonSerializerSettingsProvider.h"
#include "shell/savegame/json/JsonConvertersProvider.h"
#include "shell/savegame/json/JsonSerializerSettingsProvider.h"
#include "shell/services/time/ApplicationTimeSavegameFactory.h"
#include "shell/services/time/TimeService.h"

namespace corvalla::shell::savegame {
namespace {

namespace fs = std::filesystem;
using foundation::logging::LogLevel;
using platform::time::DateTime;
using platform::time::DateTimeKind;
using Json = nlohmann::ordered_json;

// The scheduler stands at this moment, so the stamp in the name of a moved or copied file is
// known: 20250601T120000Z.
const DateTime Now(2025, 6, 1, 12, 0, 0, DateTimeKind::Utc);
// Made of the savegame's file name, the reason and the stamp of Now; a change to Now has to be
// made here and in the before-repair name further down too.
constexpr const char* MovedName = "savegame.json.unreadable-20250601T120000Z";

// The whole load road on a real directory: the framework's chain, the game's factory and archive.
struct LoaderScene {
    // Declared first because paths is initialized from it, and members are set up in the order of
    // declaration; it is also destroyed last, after the objects that use the directory.
    foundation::savegame::testing::TempDirectory directory;
    std::shared_ptr<foundation::savegame::testing::FixedPathProvider> paths =
        std::make_shared<foundation::savegame::testing::FixedPathProvider>(directory.Path());
    // One logger for the service, the time service and the archive, so their lines end up in one
    // list in the order they were logged.
    std::shared_ptr<foundation::testing::RecordingLogger> logger =
        std::make_shared<foundation::testing::RecordingLogger>();
    // A manual clock: time stands still between two loads in one test, which is what makes two
    // files claim the same name.
    std::shared_ptr<platform::rx::ManualScheduler> scheduler = shell::testing::SchedulerAt(Now);
    // The scene refers to the design without owning it; tests ask it for expected values, such as
    // the start cash, instead of writing the numbers down.
    const testing::ShippedDesignData& design = testing::Shipped();
    std::shared_ptr<json::IJsonSerializerSettingsProvider> settings;
    std::shared_ptr<SavegameJsonParser> parser;
    std::shared_ptr<SavegameFactory> factory;
    std::shared_ptr<SavegameLoaderService> service;

    // Builds from the inside out: settings, parser, factory, service. debugBuild picks the strict
    // settings, under which an unknown key is an error; nothing else is chosen by it.
    explicit LoaderScene(bool debugBuild = false) {
        const auto converters = std::make_shared<json::JsonConvertersProvider>();
        if (debugBuild) {
            settings = std::make_shared<json::DebugJsonSerializerSettingsProvider>(converters);
        } else {
            settings = std::make_shared<json::JsonSerializerSettingsProvider>(converters);
        }
        parser = std::make_shared<SavegameJsonParser>(settings);
        // Shared by the factory, the loader and the migration service, so they agree on the
        // current version, which the expected messages give as 1.
        const auto version = std::make_shared<CurrentSavegameVersionProvider>();
        factory = std::make_shared<SavegameFactory>(
            version, std::make_shared<services::time::ApplicationTimeSavegameFactory>(scheduler), parser,
            design.restaurant, design.staff, design.rooms, design.diningRoom, design.cleaning, design.kitchen,
            design.lobby, design.power, design.bathroom);
        const auto utility = std::make_shared<foundation::savegame::SavegameFetcherUtility>();
        // The list of migrations is empty, so nothing leads from an older version to the current
        // one; the row with version -1 relies on that. The fetcher and the service get the same
        // paths object, so the file that is moved is the one that was read.
        service = std::make_shared<SavegameLoaderService>(
            std::make_shared<foundation::savegame::SavegameLoader>(
                version, std::make_shared<foundation::savegame::MigrationObjectCreator>(),
                std::make_shared<foundation::savegame::MigrationService>(
                    std::vector<std::shared_ptr<foundation::savegame::IMigration>>{}, version)),
            std::make_shared<foundation::savegame::LocalSavegameFetcher>(utility, paths),
            std::make_shared<foundation::savegame::TextSavegameFetcher>(utility), factory, logger, paths,
            std::make_shared<UnreadableSavegameArchive>(
                std::make_shared<services::time::TimeService>(logger, scheduler), logger));
    }

    fs::path File() const { return paths->GetCompleteInternalPath(); }
    // ASSERT_TRUE leaves this function and not the calling test, so after a failed write the
    // failure is recorded but the test runs on.
    void Write(const std::string& text) const {
        ASSERT_TRUE(platform::engine::FileSystem::WriteAllTextAtomic(File(), text));
    }
    std::string Read(const fs::path& file) const {
        return platform::engine::FileSystem::ReadAllText(file).Value();
    }
    // A valid savegame, as its document.
    Json ValidDocument() const { return Json::parse(parser->ToJson(*factory->CreateNew())); }
    std::vector<std::string> Errors() const { return logger->Texts(LogLevel::Error); }
};

struct UnreadableCase {
    const char* name;
    std::function<void(LoaderScene&)> prepare;
    const char* logStart;  // the reason's name and the beginning of the error's text
};

// Returns a reference into the document, so assigning to it or erasing from it edits the document
// itself.
Json& Rooms(Json& document) {
    return document["Data"]["AllRoomsSavegame"]["AllRooms"];
}

// Writes the valid document after changing it.
std::function<void(LoaderScene&)> Edited(std::function<void(Json&)> edit) {
    // Holds its own copy of edit: the returned function runs long after the argument is gone.
    return [edit](LoaderScene& scene) {
        Json document = scene.ValidDocument();
        edit(document);
        scene.Write(document.dump());
    };
}

std::function<void(LoaderScene&)> Text(std::string text) {
    return [text](LoaderScene& scene) { scene.Write(text); };
}

TEST(SavegameLoaderServiceTest, AFileThatDoesNotLoadIsMovedAsideAndANewGameStarts) {
    // The rows follow the stages of a load: reading, parsing, version, migration, records. The
    // start of the log line names the reason, so a row shows which stage refused the file and not
    // merely that it was refused. A missing record is an error here although the serializer by
    // itself leaves the values of missing members alone.
    const std::vector<UnreadableCase> cases = {
        {"too large", Text(std::string(foundation::savegame::LocalSavegameFetcher::MaxBytes + 1, ' ')),
         "Unknown Error when reading the local file:"},
        {"empty", Text(""), "JsonParsing Error when parsing JSON string: "},
        {"not JSON", Text("{\"Id\":"), "JsonParsing Error when parsing JSON string: "},
        {"a JSON array", Text("[1,2]"), "JsonParsing Error when parsing JSON string: "},
        {"no version", Edited([](Json& d) { d.erase("Version"); }), "NoVersion "},
        {"version zero", Edited([](Json& d) { d["Version"] = 0; }), "NoVersion "},
        {"version not a number", Edited([](Json& d) { d["Version"] = "one"; }), "NoVersion "},
        {"a newer version", Edited([](Json& d) { d["Version"] = 2; }),
         "SavegameVersionTooHigh Savegame version 2 is too high to migrate. Max version: 1.\r\n"},
        {"a failed migration", Edited([](Json& d) { d["Version"] = -1; }),
         "MigrationError Migration failed while migrating from version -1 to 1."},
        {"no Data", Edited([](Json& d) { d.erase("Data"); }), "MigrationError "},
        {"a missing record", Edited([](Json& d) { d["Data"].erase("CashSavegame"); }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a null record", Edited([](Json& d) { d["Data"]["StarsSavegame"] = nullptr; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a null list", Edited([](Json& d) { Rooms(d) = nullptr; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a null component list",
         Edited([](Json& d) { Rooms(d)[0]["AllUpgradeableComponentSavegames"] = nullptr; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a table too few",
         Edited([](Json& d) { d["Data"]["AllDiningTablesSavegame"]["AllDiningTables"].erase(5); }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a table too many", Edited([](Json& d) {
             auto& tables = d["Data"]["AllDiningTablesSavegame"]["AllDiningTables"];
             // A copy of the first table, making one more than a new game has. The copied element
             // lies in the array that grows, which push_back of a vector allows for.
             tables.push_back(tables[0]);
         }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a room missing", Edited([](Json& d) { Rooms(d).erase(3); }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a room twice", Edited([](Json& d) { Rooms(d)[3]["AreaType"] = 3; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"an unknown area", Edited([](Json& d) { Rooms(d)[8]["AreaType"] = 42; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a component twice",
         Edited([](Json& d) { Rooms(d)[2]["AllUpgradeableComponentSavegames"][1]["ComponentId"] = 1; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a negative level",
         Edited([](Json& d) { Rooms(d)[2]["AllUpgradeableComponentSavegames"][0]["Level"] = -1; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a staff type missing",
         Edited([](Json& d) { d["Data"]["AllAreaStaffSavegame"]["AllAreaStaffSavegames"].erase(0); }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a tutorial state out of range",
         Edited([](Json& d) { d["Data"]["TutorialCollectionSavegame"]["TutorialSavegames"][0]["State"] = 99; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a negative step", Edited([](Json& d) {
             d["Data"]["TutorialCollectionSavegame"]["TutorialSavegames"][0]["CurrentStepIndex"] = -1;
         }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"game time INT64_MAX",
         Edited([](Json& d) { d["Data"]["GameTimeSavegame"]["GameTimeTicks"] = INT64_MAX; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"game time INT64_MIN",
         Edited([](Json& d) { d["Data"]["GameTimeSavegame"]["GameTimeTicks"] = INT64_MIN; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"game time of a whole day", Edited([](Json& d) {
             // Exactly one day is already too much: the time has to stay below a full day.
             d["Data"]["GameTimeSavegame"]["GameTimeTicks"] = platform::time::TimeSpan::FromDays(1).Ticks();
         }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"cash 1e308", Edited([](Json& d) { d["Data"]["CashSavegame"]["Cash"] = 1e308; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"cash 1e309 (a number overflow)",
         [](LoaderScene& scene) {
             Json document = scene.ValidDocument();
             // A double cannot hold 1e309, so the document cannot carry it. A marker goes in
             // instead, and its 8 characters are replaced in the text afterwards. The marker must
             // not occur earlier in the text, as find() returns the first match. The JSON parser
             // itself rejects the number, so the reason is JsonParsing, while 1e308 still fits a
             // double and is refused later, with the records.
             document["Data"]["CashSavegame"]["Cash"] = 123456.5;
             std::string text = document.dump();
             text.replace(text.find("123456.5"), 8, "1e309");
             scene.Write(text);
         },
         "JsonParsing Error when parsing JSON string: "},
        {"a session start before the calendar", Edited([](Json& d) {
             d["Data"]["SessionSavegame"]["SessionStartTimestampTicks"] = -1;
         }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a save time after the calendar", Edited([](Json& d) {
             d["Data"]["ApplicationTimeSavegame"]["LastSavedTimeStamp"]["Serialized"] = INT64_MAX;
         }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"offline seconds INT64_MAX",
         Edited([](Json& d) { d["Data"]["IdleSavegame"]["OfflineSeconds"] = INT64_MAX; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"play time INT64_MAX",
         Edited([](Json& d) { d["Data"]["SessionSavegame"]["OverallPlayTimeTicks"] = INT64_MAX; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"days played INT_MAX",
         Edited([](Json& d) { d["Data"]["SessionSavegame"]["UniqueDaysPlayed"] = INT_MAX; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
        {"a value of the wrong type", Edited([](Json& d) { d["Data"]["CashSavegame"]["Cash"] = "lots"; }),
         "SavegameCreationError The savegame does not fit the game's records.\r\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new directory and log per row: otherwise the moved file would get a suffix and the
        // count of log lines would grow from row to row.
        LoaderScene scene;
        testCase.prepare(scene);
        // Kept for the comparison after the move. The first row is one byte over MaxBytes, so this
        // call passes npos where Read() leaves the argument out.
        const std::string original =
            platform::engine::FileSystem::ReadAllText(scene.File(), std::string::npos).Value();

        const auto savegame = scene.service->LoadLocal();

        // The player gets a new game and sees nothing of this.
        ASSERT_TRUE(savegame);
        EXPECT_EQ(savegame->Data.CashSavegame.Cash, scene.design.restaurant->StartCashAmount());
        // The file is kept as it was, beside the place the next save writes to.
        const fs::path moved = scene.directory.Path() / MovedName;
        EXPECT_FALSE(fs::exists(scene.File()));
        ASSERT_TRUE(fs::exists(moved));
        EXPECT_EQ(platform::engine::FileSystem::ReadAllText(moved, std::string::npos).Value(), original);
        // Two lines: why it failed, and where the file went.
        const auto errors = scene.Errors();
        // ASSERT, not EXPECT, as the lines below index into the list.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_TRUE(errors[0].starts_with(testCase.logStart)) << errors[0];
        EXPECT_NE(errors[1].find(moved.string()), std::string::npos) << errors[1];
    }
}

// Here the contents are unknown, not bad, so they may well be a good savegame. Going on with a new
// game would let its next save take the place of that file; the exception stops that, and no copy
// or log line is made either.
TEST(SavegameLoaderServiceTest, AFileThatCannotBeReadStopsTheLoadAndIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(LoaderScene&)> prepare;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a directory in its place",
         [](LoaderScene& scene) { fs::create_directories(scene.File() / "inside"); }, "not a regular file"},
        {"a link to a device",
         [](LoaderScene& scene) { fs::create_symlink("/dev/zero", scene.File()); }, "not a regular file"},
        {"no permission",
         [](LoaderScene& scene) {
             scene.Write("{}");
             fs::permissions(scene.File(), fs::perms::none);
         },
         "Permission denied"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        LoaderScene scene;
        testCase.prepare(scene);
        // std::string makes this a comparison of text; == on two char pointers would compare
        // addresses.
        if (std::string(testCase.reason) == "Permission denied" && ::geteuid() == 0) {
            continue;  // the superuser reads anything
        }
        try {
            scene.service->LoadLocal();
            ADD_FAILURE() << "the load went on";
        } catch (const SavegameFileUnreadableError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(scene.File().string()), std::string::npos) << message;
            EXPECT_NE(message.find(testCase.reason), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        // Nothing moved, nothing written, nothing else logged.
        EXPECT_TRUE(fs::exists(fs::symlink_status(scene.File())));
        // Counts the top level alone, so the directory called inside is not included; the one
        // entry is the thing that was prepared.
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scene.directory.Path())) {
            ++entries;
        }
        EXPECT_EQ(entries, 1u);
        EXPECT_TRUE(scene.Errors().empty());
        // Gives the owner access again to the file that lost its permissions. symlink_status does
        // not follow links, so the link to /dev/zero is passed over and the device's permissions
        // are left alone.
        if (fs::is_regular_file(fs::symlink_status(scene.File()))) {
            fs::permissions(scene.File(), fs::perms::owner_all, fs::perm_options::add);
        }
    }
}

// These files fit the records but hold values that the design or the game's rules do not allow.
// The repair is made in the returned savegame; the file itself stays as it was, and a copy of it
// is put aside under another name.
TEST(SavegameLoaderServiceTest, ASavegameThatOnlyDisagreesWithTheDesignIsRepairedAndKeptAsItWas) {
    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        const char* warning;  // a part of the one Warning
        // May be null where the warning is proof enough. Gets the scene for the design's own
        // numbers.
        std::function<void(const Savegame&, const LoaderScene&)> check;
    };
    // AllRooms[2] is the kitchen in a new game, as the expected warnings show, so the rows that
    // edit it compare with design.kitchen. The first staff entry is the waiter in the same way.
    const std::vector<Case> cases = {
        {"an unknown component id",
         [](Json& d) {
             // Both inner pairs begin with a string, so the library builds an object from them and
             // not an array of arrays.
             Rooms(d)[2]["AllUpgradeableComponentSavegames"].push_back({{"ComponentId", 99}, {"Level", 1}});
         },
         "Data.AllRoomsSavegame.AllRooms[2] (Kitchen): component 99 is not in the design any more",
         [](const Savegame& s, const LoaderScene& scene) {
             EXPECT_EQ(static_cast<int>(s.Data.AllRoomsSavegame.AllRooms[2].AllUpgradeableComponentSavegames.size()),
                       scene.design.kitchen->AmountOfComponents());
         }},
        {"a component missing", [](Json& d) { Rooms(d)[2]["AllUpgradeableComponentSavegames"].erase(0); },
         "Data.AllRoomsSavegame.AllRooms[2] (Kitchen): component 1 is new in the design; it was added at its "
         "start level",
         [](const Savegame& s, const LoaderScene& scene) {
             // The added component stands at the front, where the erased one was, and not at the
             // end of the list.
             const auto& first = s.Data.AllRoomsSavegame.AllRooms[2].AllUpgradeableComponentSavegames.at(0);
             EXPECT_EQ(first.ComponentId, 1);
             EXPECT_EQ(first.Level, scene.design.kitchen->GetStartLevel(1));
         }},
        {"a level above the top", [](Json& d) { Rooms(d)[2]["AllUpgradeableComponentSavegames"][0]["Level"] = 999; },
         "component 1 stood at level 999, above the design's top level",
         [](const Savegame& s, const LoaderScene& scene) {
             const int level = s.Data.AllRoomsSavegame.AllRooms[2].AllUpgradeableComponentSavegames[0].Level;
             // Finds the top level without naming it: this level exists and the next one does not.
             // The 999 was lowered to that.
             EXPECT_TRUE(scene.design.kitchen->HasLevel(1, level));
             EXPECT_FALSE(scene.design.kitchen->HasLevel(1, level + 1));
         }},
        {"a table component missing",
         [](Json& d) {
             d["Data"]["AllDiningTablesSavegame"]["AllDiningTables"][0]["AllUpgradeableComponentSavegames"].erase(0);
         },
         "Data.AllDiningTablesSavegame.AllDiningTables[0] (Small): component 1 is new in the design", nullptr},
        {"staff INT_MAX",
         [](Json& d) { d["Data"]["AllAreaStaffSavegame"]["AllAreaStaffSavegames"][0]["CurrentStaffCount"] = INT_MAX; },
         "Data.AllAreaStaffSavegame.AllAreaStaffSavegames[0] (Waiter): 2147483647 staff",
         [](const Savegame& s, const LoaderScene& scene) {
             EXPECT_EQ(s.Data.AllAreaStaffSavegame.AllAreaStaffSavegames[0].CurrentStaffCount,
                       scene.design.staff->MaxStaff(economy::staff::StaffType::Waiter));
         }},
        {"staff below the minimum",
         [](Json& d) { d["Data"]["AllAreaStaffSavegame"]["AllAreaStaffSavegames"][0]["CurrentStaffCount"] = -5; },
         "(Waiter): -5 staff",
         [](const Savegame& s, const LoaderScene& scene) {
             EXPECT_EQ(s.Data.AllAreaStaffSavegame.AllAreaStaffSavegames[0].CurrentStaffCount,
                       scene.design.staff->MinStaff(economy::staff::StaffType::Waiter));
         }},
        {"cash -1", [](Json& d) { d["Data"]["CashSavegame"]["Cash"] = -1.0; }, "Data.CashSavegame.Cash was -1",
         [](const Savegame& s, const LoaderScene&) { EXPECT_EQ(s.Data.CashSavegame.Cash, 0.0); }},
        {"experience -1", [](Json& d) { d["Data"]["StarsSavegame"]["GainedExperience"] = -1; },
         "Data.StarsSavegame.GainedExperience was -1",
         [](const Savegame& s, const LoaderScene&) { EXPECT_EQ(s.Data.StarsSavegame.GainedExperience, 0); }},
        {"a negative play time", [](Json& d) { d["Data"]["SessionSavegame"]["OverallPlayTimeTicks"] = -7; },
         "Data.SessionSavegame.OverallPlayTimeTicks was -7", nullptr},
        {"an empty Id", [](Json& d) { d["Id"] = ""; }, "Id \"\" is no GUID",
         [](const Savegame& s, const LoaderScene&) {
             // An empty Id cannot be kept, so a new one is made; its value is not known
             // beforehand, so its form is checked.
             EXPECT_TRUE(foundation::extensions::Guid::Parse(s.Id).has_value());
         }},
        {"an Id in capitals", [](Json& d) { d["Id"] = "0A0B0C0D-0000-4000-8000-00000000000E"; },
         "is now written as 0a0b0c0d-0000-4000-8000-00000000000e",
         [](const Savegame& s, const LoaderScene&) { EXPECT_EQ(s.Id, "0a0b0c0d-0000-4000-8000-00000000000e"); }},
    };
    const fs::path kept = fs::path("savegame.json.before-repair-20250601T120000Z");
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        LoaderScene scene;
        Json document = scene.ValidDocument();
        testCase.edit(document);
        scene.Write(document.dump());
        const std::string original = scene.Read(scene.File());

        const auto savegame = scene.service->LoadLocal();

        ASSERT_TRUE(savegame);
        // An empty Id does not parse, so there would be no value behind the arrow. In the other
        // rows the Id survives the repair in the form ToString() gives it, which turns the
        // capitals in the last row into small letters.
        if (testCase.name != std::string("an empty Id")) {
            EXPECT_EQ(savegame->Id, foundation::extensions::Guid::Parse(document["Id"].get<std::string>())->ToString());
        }
        const auto warnings = scene.logger->Texts(LogLevel::Warning);
        // The copy is reported first, then the repair, and the single edit of a row leads to a
        // single repair line.
        ASSERT_EQ(warnings.size(), 2u) << "the kept copy and the repair";
        EXPECT_NE(warnings[0].find(kept.string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[1].find(testCase.warning), std::string::npos) << warnings[1];
        EXPECT_TRUE(scene.Errors().empty());
        EXPECT_EQ(scene.Read(scene.File()), original) << "the file changes with the next save only";
        EXPECT_EQ(scene.Read(scene.directory.Path() / kept), original);
        if (testCase.check) {
            testCase.check(*savegame, scene);
        }
        // Loading the same file again keeps no second copy.
        scene.service->LoadLocal();
        // The savegame and one copy. The second load has the same repair to make, since the file
        // was not changed, yet the copy already there is enough.
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scene.directory.Path())) {
            ++entries;
        }
        EXPECT_EQ(entries, 2u);
    }
}

TEST(SavegameLoaderServiceTest, AValidFileLoadsAsItIsWithoutALogLine) {
    LoaderScene scene;
    const auto saved = scene.factory->CreateNew();
    // Changed by hand, so the loaded savegame is not just what CreateNew() would give again.
    saved->Data.CashSavegame.Cash = 987.25;
    scene.Write(scene.parser->ToJson(*saved));
    const auto loaded = scene.service->LoadLocal();
    EXPECT_EQ(*loaded, *saved);
    // Covers all levels, not just errors: a valid file leaves no trace in the log.
    EXPECT_TRUE(scene.logger->lines.empty());
    EXPECT_TRUE(fs::exists(scene.File()));
}

TEST(SavegameLoaderServiceTest, NoFileIsAFirstStart) {
    LoaderScene scene;
    const auto savegame = scene.service->LoadLocal();
    ASSERT_TRUE(savegame);
    EXPECT_TRUE(scene.Errors().empty()) << "a missing savegame is no error, only a new game";
    EXPECT_THAT(
        scene.logger->Texts(LogLevel::Information),
        ::testing::ElementsAre("No savegame at \"" + scene.File().string() + "\" yet: a new game starts."));
    EXPECT_TRUE(fs::is_empty(scene.directory.Path()));
}

TEST(SavegameLoaderServiceTest, AnExtraKeyFailsOnlyInDebugBuilds) {
    for (const bool debugBuild : {false, true}) {
        SCOPED_TRACE(debugBuild);
        LoaderScene scene(debugBuild);
        Json document = scene.ValidDocument();
        document["Data"]["CashSavegame"]["Bonus"] = 1;
        scene.Write(document.dump());
        const auto loaded = scene.service->LoadLocal();
        // A new game has an Id of its own, so an equal Id means the file was loaded. Release
        // ignores Bonus and keeps the file in place; debug moves it aside and starts anew.
        EXPECT_EQ(loaded->Id == document["Id"].get<std::string>(), !debugBuild);
        EXPECT_EQ(fs::exists(scene.File()), !debugBuild);
    }
}

TEST(SavegameLoaderServiceTest, ASecondFailureInTheSameSecondKeepsBothFiles) {
    LoaderScene scene;
    scene.Write("first");
    scene.service->LoadLocal();
    // The first file has been moved away, so the place is free again. The clock has not moved, so
    // both failures ask for the same name and the second gets -2 appended; without that the two
    // files could not both be kept.
    scene.Write("second");
    scene.service->LoadLocal();
    EXPECT_EQ(scene.Read(scene.directory.Path() / MovedName), "first");
    EXPECT_EQ(scene.Read(scene.directory.Path() / (std::string(MovedName) + "-2")), "second");
}

TEST(SavegameLoaderServiceTest, ATextThatDoesNotLoadGivesANewGameAndTouchesNoFile) {
    LoaderScene scene;
    scene.Write("kept");
    const auto savegame = scene.service->LoadFromText(R"({"Version":2,"Data":{}})");
    ASSERT_TRUE(savegame);
    // One line, not two: with no file involved there is no move to report. The file on disk would
    // not load either, so looking at it would have added errors.
    ASSERT_EQ(scene.Errors().size(), 1u);
    EXPECT_TRUE(scene.Errors()[0].starts_with("SavegameVersionTooHigh Savegame version 2 is too high"));
    EXPECT_EQ(scene.Read(scene.File()), "kept");
}

// Remembers the savegame Id and nothing else; the remaining getters give fixed answers and their
// setters drop the value, which is enough for what the binding is tested on here.
class RecordingPreferences final : public services::preferences::IPreferences {
public:
    bool GdprConsentProvided() const override { return false; }
    void SetGdprConsentProvided(bool) override {}
    std::optional<std::string> SavegameId() const override { return savegameId; }
    void SetSavegameId(const std::string& value) override { savegameId = value; }
    bool MusicMuted() const override { return false; }
    void SetMusicMuted(bool) override {}
    bool SoundMuted() const override { return false; }
    void SetSoundMuted(bool) override {}
    std::string AdvertisingId() const override { return {}; }
    void SetAdvertisingId(const std::string&) override {}
    std::optional<std::string> Organic() const override { return std::nullopt; }
    void SetOrganic(const std::string&) override {}
    std::string PushNotificationCache() const override { return {}; }
    void SetPushNotificationCache(const std::string&) override {}
    void LogAllPreferences() override {}

    std::optional<std::string> savegameId;
};

TEST(SavegameLoaderServiceTest, TheBoundSavegamesIdIsStoredInThePreferences) {
    LoaderScene scene;
    RecordingPreferences preferences;
    // No file exists yet, so this is the Id of a new game, stored on the way.
    const auto fresh = SavegameBinding::BindSavegame(*scene.service, preferences);
    EXPECT_EQ(preferences.savegameId, fresh->Id);

    // Puts the new game on disk, so the second binding finds a file and has to give back its Id
    // instead of making another.
    scene.Write(scene.parser->ToJson(*fresh));
    // Cleared so that the last check sees a new write and not the value left from the first
    // binding.
    preferences.savegameId.reset();
    EXPECT_EQ(SavegameBinding::BindSavegame(*scene.service, preferences)->Id, fresh->Id);
    EXPECT_EQ(preferences.savegameId, fresh->Id);
}

}  // namespace
}  // namespace corvalla::shell::savegame
