/*
 * Checks the path of a savegame from raw text to a current document: a fetcher supplies the text,
 * it is parsed and its version read, and migrations raise the data step by step to the current
 * version. Each outcome is a promise that yields either the savegame or a load error with a reason
 * and a text. LoadChain assembles these parts around a temporary directory, and Settle turns a
 * promise into a plain value. Later tests cover the error texts themselves, which must stay short
 * and free of control characters when they quote a savegame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/logging/Logger.h"
#include "foundation/savegame/LoadErrorLog.h"
#include "foundation/savegame/LoadErrorText.h"
#include "foundation/savegame/LocalSavegameFetcher.h"
#include "foundation/savegame/MigrationObjectCreator.h"
#include "foundation/savegame/MigrationService.h"
#include "foundation/savegame/SavegameFetcherUtility.h"
#include "foundation/savegame/SavegameLoader.h"
#include "foundation/savegame/SavegameTestSupport.h"
#include "foundation/savegame/TextSavegameFetcher.h"
#include "platform/core/Errors.h"
#include "platform/core/TextExcerpt.h"

namespace corvalla::foundation::savegame {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Json = nlohmann::ordered_json;

// Builds a migration from a function. The number is the version the step leads to, so number 2
// turns data of version 1 into version 2.
class LambdaMigration final : public IMigration {
public:
    using Step = std::function<JsonMigrationObject(JsonMigrationObject)>;
    LambdaMigration(int number, Step step) : number_(number), step_(std::move(step)) {}
    int Number() const override { return number_; }
    JsonMigrationObject Migrate(JsonMigrationObject savegameData) override {
        return step_(std::move(savegameData));
    }

private:
    int number_;
    Step step_;
};

// After settling, one of the two is set: the value on success, the error on rejection. Tests
// assert on the side they expect before reading it.
struct Outcome {
    std::optional<SavegameJsonObject> value;
    LoadErrorPtr error;
};

// Works only for promises that settle before Then returns. The handlers write to a local variable
// by reference, so the outcome must be complete when it is returned.
Outcome Settle(const LoadPromise<SavegameJsonObject>& promise) {
    Outcome outcome;
    promise->Then([&](const SavegameJsonObject& value) { outcome.value = value; },
                  [&](const LoadErrorPtr& error) { outcome.error = error; });
    return outcome;
}

// The whole load chain over a savegame file in a temporary directory.
struct LoadChain {
    explicit LoadChain(int currentVersion, std::vector<std::shared_ptr<IMigration>> migrations = {})
        : version(std::make_shared<testing::FixedVersionProvider>(currentVersion)),
          loader(version, std::make_shared<MigrationObjectCreator>(),
                 std::make_shared<MigrationService>(std::move(migrations), version)) {}

    // The fetcher reads from the same path provider, so a file written here is the one LoadLocal
    // finds.
    std::filesystem::path File() const { return paths->GetCompleteInternalPath(); }
    // Binary mode keeps the bytes exactly as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a load starts.
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }

    Outcome LoadLocal() { return Settle(loader.LoadSavegame(localFetcher)); }
    Outcome LoadText(const std::string& text) { return Settle(loader.LoadSavegame(textFetcher, text)); }

    // The order of these members matters: the paths need the directory, the fetchers need the
    // utility and the paths, and the loader is given the version provider declared just before it.
    testing::TempDirectory directory;
    std::shared_ptr<testing::FixedPathProvider> paths =
        std::make_shared<testing::FixedPathProvider>(directory.Path());
    std::shared_ptr<SavegameFetcherUtility> utility = std::make_shared<SavegameFetcherUtility>();
    LocalSavegameFetcher localFetcher{utility, paths};
    TextSavegameFetcher textFetcher{utility};
    std::shared_ptr<testing::FixedVersionProvider> version;
    SavegameLoader loader;
};

// Markers for the file column that stand for a state of the disk instead of file content. They are
// compared by text, so no case may use them as real content.
constexpr const char* kNoFile = "<no file>";
constexpr const char* kDirectory = "<a directory>";

struct FailureCase {
    // Becomes part of the GoogleTest name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* name;
    std::string file;
    LoadErrorReason reason;
    std::string textStart;
    std::string textHolds;  // "" when the text must equal textStart
};

// Puts the given number of nested arrays under "Data". Nested(70) is well past the limit of 64
// that the expected error names.
std::string Nested(int depth) {
    return R"({"Version":1,"Data":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Rows follow the load chain: reading, parsing, version check, migration. Version 0 counts as no
// version, while -1 passes that check and fails later because no migration leads to 0. The value
// 4294967297 is 2^32 + 1, which cut to 32 bits would be 1 and pass for the current version, so it
// has to be refused as out of range. A savegame without "Data" fails even at the current version,
// where no step would run.
const std::vector<FailureCase> kFailures = {
    {"MissingFile", kNoFile, LoadErrorReason::Unknown, "Error when reading the local file:\r\n",
     "No such file or directory"},
    {"Unreadable", kDirectory, LoadErrorReason::Unknown, "Error when reading the local file:\r\n",
     "SavegameFileError"},
    {"EmptyFile", "", LoadErrorReason::JsonParsing, "Error when parsing JSON string: \r\n", "parse_error"},
    {"NotJson", R"({"Version":1,)", LoadErrorReason::JsonParsing,
     "Error when parsing JSON string: {\"Version\":1,\r\n", "parse_error"},
    {"JsonArray", "[1,2]", LoadErrorReason::JsonParsing, "Error when parsing JSON string: [1,2]\r\n",
     "not JSON array"},
    {"NestedTooDeep", Nested(70), LoadErrorReason::JsonParsing,
     "Error when parsing JSON string: ", "deeper than 64"},
    {"NoVersion", R"({"Data":{}})", LoadErrorReason::NoVersion,
     "The parsed JSON object did not contain any valid version information: {\n  \"Data\": {}\n}", ""},
    {"VersionZero", R"({"Version":0})", LoadErrorReason::NoVersion,
     "The parsed JSON object did not contain any valid version information: {\n  \"Version\": 0\n}", ""},
    {"VersionText", R"({"Version":"one"})", LoadErrorReason::NoVersion,
     "The parsed JSON object did not contain any valid version information: {\n  \"Version\": \"one\"\n}\r\n",
     "not JSON string"},
    {"VersionFraction", R"({"Version":1.5})", LoadErrorReason::NoVersion,
     "The parsed JSON object did not contain any valid version information: {\n  \"Version\": 1.5\n}\r\n",
     "not 1.5"},
    {"VersionBeyond32Bits", R"({"Version":4294967297})", LoadErrorReason::NoVersion,
     "The parsed JSON object did not contain any valid version information: {\n  \"Version\": "
     "4294967297\n}\r\n",
     "whole number of 32 bits"},
    {"VersionTooHigh", R"({"Version":2,"Data":{}})", LoadErrorReason::SavegameVersionTooHigh,
     "Savegame version 2 is too high to migrate. Max version: 1.\r\n{\"Version\":2,\"Data\":{}}", ""},
    {"NoData", R"({"Version":1})", LoadErrorReason::MigrationError,
     "Migration failed while migrating from version 1 to 1.\r\nMigrationFailure: Can't find property "
     "\"Data\".\n",
     "\r\n{\n  \"Version\": 1\n}"},
    {"NegativeVersion", R"({"Version":-1,"Data":{}})", LoadErrorReason::MigrationError,
     "Migration failed while migrating from version -1 to 1.\r\n", "no savegame migration to version 0"},
};

class LoadFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Runs a case through the local file and, where there is real content, through the text fetcher
// too. Both ways must give the same reason and text.
TEST_P(LoadFailureTest, RejectsWithItsReasonAndText) {
    const FailureCase& failure = GetParam();
    LoadChain chain(1);
    if (failure.file == kDirectory) {
        // A directory in place of the file makes the path exist while reading it as a file fails,
        // which differs from a missing file.
        std::filesystem::create_directories(chain.File());
    } else if (failure.file != kNoFile) {
        chain.WriteFile(failure.file);
    }

    const Outcome local = chain.LoadLocal();
    // The message is evaluated only when the assertion fails, and a load without an error has a
    // value to print.
    ASSERT_TRUE(local.error) << "loaded " << local.value->JsonString();
    EXPECT_EQ(local.error->Reason(), failure.reason);
    // An empty second text asks for an exact match; otherwise the first text is a prefix and the
    // second may stand anywhere, which leaves room for details worded by the system or the JSON
    // library.
    if (failure.textHolds.empty()) {
        EXPECT_EQ(local.error->Text(), failure.textStart);
    } else {
        EXPECT_THAT(local.error->Text(), StartsWith(failure.textStart));
        EXPECT_THAT(local.error->Text(), HasSubstr(failure.textHolds));
    }
    EXPECT_EQ(local.error->CrashReportText(), local.error->Text());  // short texts are not cut

    if (failure.file != kNoFile && failure.file != kDirectory) {
        const Outcome text = chain.LoadText(failure.file);
        ASSERT_TRUE(text.error);
        EXPECT_EQ(text.error->Reason(), failure.reason);
        EXPECT_EQ(text.error->Text(), local.error->Text());
    }
}

INSTANTIATE_TEST_SUITE_P(Savegame, LoadFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavegameLoaderTest, ACurrentSavegameIsRewrittenIndentedWithoutMigrating) {
    LoadChain chain(1);
    chain.WriteFile(R"({"Id":"a","Version":1,"Data":{"Cash":5}})");
    const Outcome outcome = chain.LoadLocal();
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->Version(), 1);
    // Parsing into ordered JSON keeps the members in written order, so this compares order and
    // indentation as well as content.
    EXPECT_EQ(outcome.value->JsonString(),
              Json::parse(R"({"Id":"a","Version":1,"Data":{"Cash":5}})").dump(2));
}

// Version 2 renames "Cash" to "Money" (a new node); version 3 doubles it (in place).
struct MigrationChain {
    // The migrations capture this object to record their runs, so it must stay in place and
    // outlive the loads that use them. Step 3 is listed before step 2, so the run order has to
    // come from the numbers and not from the list.
    explicit MigrationChain(std::function<void()> failInThree = nullptr) {
        migrations.push_back(
            std::make_shared<LambdaMigration>(3, [this, failInThree](JsonMigrationObject data) {
                ran.push_back(3);
                // The hook runs before the data is touched, so a failure in step 3 leaves the
                // result of step 2 as it was.
                if (failInThree) {
                    failInThree();
                }
                // Set replaces existing members only, so this step relies on "Money" being there
                // already, from step 2 or from the savegame.
                data.Set("Money", data.Get<int>("Money") * 2);
                return data;
            }));
        migrations.push_back(std::make_shared<LambdaMigration>(2, [this](JsonMigrationObject data) {
            ran.push_back(2);
            return JsonMigrationObject(Json{{"Money", data.Get<int>("Cash")}});
        }));
    }

    std::vector<std::shared_ptr<IMigration>> migrations;
    std::vector<int> ran;
};

TEST(SavegameLoaderTest, MigratesStepByStepUpToTheCurrentVersion) {
    MigrationChain fromOne;
    LoadChain chain(3, fromOne.migrations);
    const Outcome outcome = chain.LoadText(R"({"Id":"a","Version":1,"Data":{"Cash":5}})");
    ASSERT_TRUE(outcome.value) << outcome.error->Text();
    // Cash 5 becomes Money 5 in step 2 and 10 in step 3. The version in the document rises along
    // with it to 3.
    EXPECT_THAT(fromOne.ran, ::testing::ElementsAre(2, 3));
    EXPECT_EQ(outcome.value->Version(), 3);
    EXPECT_EQ(outcome.value->JsonString(),
              Json::parse(R"({"Id":"a","Version":3,"Data":{"Money":10}})").dump(2));

    MigrationChain fromTwo;
    LoadChain later(3, fromTwo.migrations);
    ASSERT_TRUE(later.LoadText(R"({"Id":"a","Version":2,"Data":{"Money":4}})").value);
    // A savegame that is already at version 2 skips step 2 and runs only the step to 3.
    EXPECT_THAT(fromTwo.ran, ::testing::ElementsAre(3));
}

TEST(SavegameLoaderTest, AFailingMigrationShowsItsErrorAndTheDocumentAtTheFailure) {
    // Step 2 succeeds and step 3 throws, so the failure falls in the middle of the chain.
    MigrationChain plain([] { throw std::runtime_error("Money went missing"); });
    LoadChain chain(3, plain.migrations);
    const Outcome outcome = chain.LoadText(R"({"Id":"a","Version":1,"Data":{"Cash":5}})");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->Reason(), LoadErrorReason::MigrationError);
    EXPECT_THAT(outcome.error->Text(),
                StartsWith("Migration failed while migrating from version 1 to 3.\r\n{"));
    EXPECT_THAT(outcome.error->Text(), HasSubstr("Money went missing"));
    // The document as it stood: version 2 reached, its "Data" not yet put back.
    EXPECT_THAT(outcome.error->Text(),
                EndsWith("\r\n" + Json::parse(R"({"Id":"a","Version":2,"Data":{"Cash":5}})").dump(2)));

    // With an inner error, that error alone is shown.
    MigrationChain nested([] {
        try {
            throw std::out_of_range("the inner cause");
        } catch (...) {
            // Attaches the exception being handled to the new one as its inner error.
            std::throw_with_nested(std::runtime_error("the outer wrapper"));
        }
    });
    LoadChain nestedChain(3, nested.migrations);
    const Outcome wrapped = nestedChain.LoadText(R"({"Id":"a","Version":1,"Data":{"Cash":5}})");
    ASSERT_TRUE(wrapped.error);
    EXPECT_THAT(wrapped.error->Text(), HasSubstr("the inner cause"));
    EXPECT_THAT(wrapped.error->Text(), Not(HasSubstr("the outer wrapper")));
    // The document is left out as well when an inner error is shown.
    EXPECT_THAT(wrapped.error->Text(), Not(HasSubstr("\"Cash\"")));
}

// Current version 3 needs the steps to 2 and 3; nothing leads to version 1, where savegames begin.
// The constructor checks this, so a wrong set is found before any load.
TEST(SavegameLoaderTest, TheMigrationServiceNeedsOneMigrationPerVersion) {
    auto version = std::make_shared<testing::FixedVersionProvider>(3);
    auto keep = [](JsonMigrationObject data) { return data; };
    std::vector<std::shared_ptr<IMigration>> onlyTwo{std::make_shared<LambdaMigration>(2, keep)};
    try {
        MigrationService service(onlyTwo, version);
        FAIL() << "built without migration 3";
    } catch (const platform::core::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Not all Migration scripts where provided for the current version missing 3");
    }
    std::vector<std::shared_ptr<IMigration>> twice{std::make_shared<LambdaMigration>(2, keep),
                                                   std::make_shared<LambdaMigration>(2, keep)};
    // Number 2 is all that version 2 needs, so it is the duplicate alone that gets refused here.
    EXPECT_THROW(MigrationService(twice, std::make_shared<testing::FixedVersionProvider>(2)),
                 platform::core::InvalidOperationError);
}

TEST(SavegameLoaderTest, StepsThatFailOutsideTheChainStillReject) {
    // Only reachable when a step is used on its own: the chain has parsed the text already.
    Outcome created;
    // An array parses as JSON but cannot become a migration object. The creator turns that failure
    // into a rejection with its own reason and does not let it escape as an exception.
    MigrationObjectCreator()
        .Create(SavegameJsonObject(1, "[]"))
        ->Then([](const MigrationObject&) {}, [&](const LoadErrorPtr& e) { created.error = e; });
    ASSERT_TRUE(created.error);
    EXPECT_EQ(created.error->Reason(), LoadErrorReason::JsonMigrationObjectCreation);
    EXPECT_EQ(created.error->Text(),
              "Tried to migrate a savegame, but the JsonMigrationObject could not get created.");

    // A fetcher that throws instead of rejecting.
    struct ThrowingFetcher final : ISavegameFetcher {
        LoadPromise<SavegameJsonObject> Fetch() override { throw std::runtime_error("disk on fire"); }
    } throwing;
    LoadChain chain(1);
    // The loader catches what the fetcher throws and rejects with it, so callers need only the
    // error handler. The exception's message is kept after the heading.
    const Outcome outcome = Settle(chain.loader.LoadSavegame(throwing));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->Reason(), LoadErrorReason::Unknown);
    EXPECT_THAT(outcome.error->Text(), StartsWith("Unhandled error while loading the savegame:\r\n"));
    EXPECT_THAT(outcome.error->Text(), HasSubstr("disk on fire"));
}

TEST(SavegameLoaderTest, ErrorTextsQuoteOnlyAnEscapedExcerptOfTheSavegame) {
    // Puts a raw escape byte into a JSON string, followed by 10000 letters. The version is too
    // high as well, but parsing fails first and decides the reason.
    const std::string savegame =
        R"({"Version":2,"Data":{"Notes":")" + std::string("\x1b[31m") + std::string(10000, 'x') + R"("}})";
    LoadChain chain(1);
    const Outcome outcome = chain.LoadText(savegame);
    ASSERT_TRUE(outcome.error);
    const ILoadError& error = *outcome.error;

    // In a raw literal \x1b is four ordinary characters, which is the escaped form expected in
    // place of the single byte.
    const std::string excerpt = R"({"Version":2,"Data":{"Notes":"\x1b[31m)";
    // A raw control character is no valid JSON: the parse error quotes the file.
    EXPECT_THAT(error.Text(), StartsWith("Error when parsing JSON string: " + excerpt));
    // The marker shows that the quote was cut and how much is missing.
    EXPECT_THAT(error.Text(), HasSubstr("[... "));
    EXPECT_EQ(error.Text().find('\x1b'), std::string::npos) << "no raw escape byte";
    EXPECT_LT(error.Text().size(), 3 * LoadErrorText::MaxQuoteBytes) << "the file and the parser's message";
    EXPECT_EQ(error.CrashReportText(), error.Text());
    EXPECT_EQ(LoadErrorLog::LogLine(error), "JsonParsing " + error.Text());

    // The log line and the crash report carry the same bounded text.
    struct Sink : logging::ILogSink {
        std::vector<std::string> errors;
        void Info(std::string_view) override {}
        void Error(std::string_view text) override { errors.emplace_back(text); }
    };
    struct Reporter : logging::ICrashReporter {
        std::vector<std::string> messages;
        void ReportNonFatal(const logging::LoggedError& e) override { messages.emplace_back(e.what()); }
    };
    auto sink = std::make_shared<Sink>();
    auto reporter = std::make_shared<Reporter>();
    logging::Logger logger(sink, reporter);
    // Set before the write, after which one message is expected at the crash reporter as well as
    // one in the log.
    logger.SetCrashReporterAvailable(true);
    LoadErrorLog::Write(logger, error);
    ASSERT_EQ(sink->errors.size(), 1U);
    // The savegame is over 10000 bytes long, so a bound of 1000 shows that the log line carries
    // only the excerpt.
    EXPECT_LT(sink->errors[0].size(), 1000U);
    ASSERT_EQ(reporter->messages.size(), 1U);
    EXPECT_EQ(reporter->messages[0], LoadErrorLog::CrashReportLine(error));

    // The cut never splits a UTF-8 sequence: "é" would straddle the last byte.
    const std::size_t max = LoadErrorText::MaxQuoteBytes;
    // The two bytes of "é" are number max and max + 1, so a cut at max would fall between them.
    // The excerpt stops one byte earlier, which leaves 2 + 100 = 102 bytes to report.
    const std::string accented = std::string(max - 1, 'a') + "\xC3\xA9" + std::string(100, 'b');
    EXPECT_EQ(LoadErrorText::Excerpt(accented), std::string(max - 1, 'a') + "[... 102 more bytes]");
}

TEST(TextExcerptTest, EscapesWhatCouldDriveATerminal) {
    using platform::core::TextExcerpt;
    // Tab and line feed stay as they are, since the quoted texts span several lines.
    EXPECT_EQ(TextExcerpt::Escaped("a\tb\nc"), "a\tb\nc");
    // The length of 7 is given because the literal contains a zero byte, at which a plain C string
    // would end. Carriage return is escaped, unlike line feed.
    EXPECT_EQ(TextExcerpt::Escaped(std::string("\x1b[2J\r\x00\x7f", 7)), "\\x1b[2J\\x0d\\x00\\x7f");
    // These two bytes are valid UTF-8 for U+009B, so the escape names the code point and not the
    // bytes.
    EXPECT_EQ(TextExcerpt::Escaped("\xC2\x9B"), "\\u009b") << "a C1 control";
    EXPECT_EQ(TextExcerpt::Escaped("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xC3\xA9 \xE2\x82\xAC") << "UTF-8 stays";
    // 0xFF can never occur in UTF-8, and 0xC3 opens a sequence that the end of the text cuts off.
    // Both are shown byte by byte.
    EXPECT_EQ(TextExcerpt::Escaped("\xFF\xC3"), "\\xff\\xc3") << "bytes that are no UTF-8";
    // The limit counts bytes of the input: 3 are kept and 6 - 3 = 3 are reported.
    EXPECT_EQ(TextExcerpt::Of("abcdef", 3), "abc[... 3 more bytes]");
}

}  // namespace
}  // namespace corvalla::foundation::savegame
