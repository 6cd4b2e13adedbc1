/*
 * Checks which JSON the design table reader accepts and how exactly it reports what it refuses.
 * Text goes straight into the parser for single tables, while the file tests go through a path or
 * a whole directory. Failures are turned into their message by MessageOf, so the tests can ask for
 * the file, the row and the column in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "shell/design/DesignTableErrors.h"
#include "shell/design/DesignTableReader.h"
#include "shell/design/DesignTables.h"
#include "shell/design/GameTimeDataSource.h"
#include "shell/design/RoomsEntity.h"

namespace corvalla::shell::design {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Returns the message of the expected error, or a marker text when nothing is thrown, so that a
// failed match shows what happened. An error of another type passes through and fails the test.
std::string MessageOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DesignTableError& error) {
        return error.what();
    }
    return "<no DesignTableError>";
}

TEST(DesignTableReaderTest, ReadsRowsWithTheirColumns) {
    auto rooms = DesignTableReader::ParseTable<RoomsEntity>(
        R"({"Params":[{"AreaId":3,"Cost":0,"StartUnlocked":true},{"AreaId":8,"Cost":75.5,"StartUnlocked":false}]})",
        "RoomsEntity.json");
    // Asserted, not just expected, because the next lines index into the rows.
    ASSERT_EQ(rooms.Params.size(), 2u);
    EXPECT_EQ(rooms.Params[1].AreaId, 8);
    EXPECT_DOUBLE_EQ(rooms.Params[1].Cost, 75.5);
    EXPECT_TRUE(rooms.Params[0].StartUnlocked);
    // An empty list is a valid table; a missing list is an error, as the bad cases below show.
    EXPECT_TRUE(DesignTableReader::ParseTable<RoomsEntity>(R"({"Params":[]})", "x").Params.empty());
    // A whole number written with a fraction still fills an int column.
    EXPECT_EQ(DesignTableReader::ParseTable<RoomsEntity>(
                  R"({"Params":[{"AreaId":2.0,"Cost":1,"StartUnlocked":false}]})", "x")
                  .Params[0]
                  .AreaId,
              2);
}

// One refused input with the fragments its message must hold. The fragments are matched one by
// one, so their order and the words between them are free.
struct BadTable {
    const char* text;
    std::vector<std::string> expected;
};

class DesignTableReaderErrorTest : public ::testing::TestWithParam<BadTable> {};

TEST_P(DesignTableReaderErrorTest, NamesFileRowAndProblem) {
    // The path is only a label for messages here: the parser gets the text itself and no file is
    // opened.
    const auto message = MessageOf(
        [] { DesignTableReader::ParseTable<RoomsEntity>(GetParam().text, "data/design/RoomsEntity.json"); });
    EXPECT_THAT(message, HasSubstr("data/design/RoomsEntity.json"));
    for (const auto& fragment : GetParam().expected) {
        EXPECT_THAT(message, HasSubstr(fragment));
    }
}

// Row numbers in the messages count from 0: in the first case the row with AreaId 1 is good and
// the second lacks its cost, hence Params[1]. The value 3000000000 is whole but above 2147483647,
// the largest 32-bit int, so it is refused like 1.5. The last five cases fail before a row is read
// and therefore name none.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignTableReaderErrorTest,
    ::testing::Values(
        BadTable{
            R"({"Params":[{"AreaId":1,"Cost":0,"StartUnlocked":true},{"AreaId":2,"StartUnlocked":true}]})",
            {"Params[1]", "missing column \"Cost\""}},
        BadTable{R"({"Params":[{"AreaId":1.5,"Cost":0,"StartUnlocked":true}]})",
                 {"Params[0]", "\"AreaId\" must be an int", "1.5"}},
        BadTable{R"({"Params":[{"AreaId":"x","Cost":0,"StartUnlocked":true}]})",
                 {"Params[0]", "\"AreaId\" must be an int"}},
        BadTable{R"({"Params":[{"AreaId":3000000000,"Cost":0,"StartUnlocked":true}]})",
                 {"Params[0]", "\"AreaId\" must be an int"}},
        BadTable{R"({"Params":[{"AreaId":1,"Cost":"cheap","StartUnlocked":true}]})",
                 {"Params[0]", "\"Cost\" must be a number"}},
        BadTable{R"({"Params":[{"AreaId":1,"Cost":0,"StartUnlocked":1}]})",
                 {"Params[0]", "\"StartUnlocked\" must be true or false"}},
        BadTable{R"({"Params":[{"AreaId":1,"Cost":0,"StartUnlocked":true,"Price":3}]})",
                 {"Params[0]", "unknown column \"Price\""}},
        BadTable{R"({"Params":[{"AreaId":1,"Cost":0,"StartUnlocked":true},[1,0,true]]})",
                 {"Params[1]", "must be an object"}},
        BadTable{R"({"Params":{"AreaId":1}})", {"\"Params\" must be a list"}},
        BadTable{R"({"Rows":[]})", {"unknown key \"Rows\""}}, BadTable{R"({})", {"missing \"Params\""}},
        BadTable{R"([])", {"must be an object holding \"Params\""}},
        BadTable{R"({"Params":[)", {"not valid JSON"}}));

TEST(DesignTableReaderTest, MissingFileNamesThePath) {
    const auto missing = std::filesystem::path(CORVALLA_SOURCE_DIR) / "data/design/NoSuchEntity.json";
    // An unreadable file must raise the same kind of error as bad content, since MessageOf catches
    // no other.
    EXPECT_THAT(MessageOf([&] { DesignTableReader::ReadTable<RoomsEntity>(missing); }),
                AllOf(HasSubstr("NoSuchEntity.json"), HasSubstr("cannot read the file")));
}

TEST(DesignTableReaderTest, GameTimeDataSourceIsReadStrictly) {
    auto source = GameTimeDataSource::Parse(
        R"({"TickIntervalSeconds":1.5,"GameTimeRanges":[{"Phase":5,"MinuteRange":{"From":0,"To":299}}]})",
        "g.json");
    EXPECT_FLOAT_EQ(source.TickIntervalSeconds(), 1.5f);
    ASSERT_EQ(source.GameTimeRanges().size(), 1u);
    // The file stores a phase as its number: 5 is Night, and the 6 used below is outside the enum
    // and refused.
    EXPECT_EQ(source.GameTimeRanges()[0].Phase(), GameTimePhase::Night);
    EXPECT_EQ(source.GameTimeRanges()[0].MinuteRange(), foundation::extensions::FloatRange(0, 299));

    auto message = [](const char* text) {
        return MessageOf([&] { GameTimeDataSource::Parse(text, "g.json"); });
    };
    EXPECT_THAT(
        message(
            R"({"TickIntervalSeconds":1,"GameTimeRanges":[{"Phase":6,"MinuteRange":{"From":0,"To":1}}]})"),
        AllOf(HasSubstr("g.json: GameTimeRanges[0]"), HasSubstr("GameTimePhase")));
    // The path in the message grows with the nesting, so a fault inside a range names the entry
    // and the object within it.
    EXPECT_THAT(
        message(R"({"TickIntervalSeconds":1,"GameTimeRanges":[{"Phase":1,"MinuteRange":{"From":0}}]})"),
        AllOf(HasSubstr("GameTimeRanges[0].MinuteRange"), HasSubstr("missing column \"To\"")));
    EXPECT_THAT(message(R"({"GameTimeRanges":[]})"), HasSubstr("missing column \"TickIntervalSeconds\""));
}

TEST(DesignTableReaderTest, LoadingAllTablesListsEveryFailingFile) {
    const auto directory = std::filesystem::temp_directory_path() / "corvalla-design-tables-test";
    // Clears what an interrupted earlier run may have left, so the directory holds one file only
    // and every other table is missing.
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    std::ofstream(directory / "RoomsEntity.json") << R"({"Params":[{"AreaId":1}]})";

    const auto message = MessageOf([&] { DesignTables::Load(directory); });
    // Loading must not stop at the first failure. Every table fails, RoomsEntity for its content
    // and the others because they have no file, and the game time source adds the one more.
    EXPECT_THAT(message, HasSubstr(std::to_string(DesignTables::TableCount + 1) + " design asset(s)"));
    EXPECT_THAT(message, AllOf(HasSubstr("RoomsEntity.json: Params[0]: missing column \"Cost\""),
                               HasSubstr("GameTimeDataSource.json: cannot read the file"),
                               HasSubstr("KitchenEntity.json: cannot read the file")));
    std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace corvalla::shell::design
