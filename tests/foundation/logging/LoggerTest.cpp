/*
 * Checks the path of a message through Logger: the level filter, the formatting, then the log sink
 * and the crash reporter. Recording fakes stand in for both outputs and can be told to throw,
 * which shows that one failing output does not affect the other or the caller. Exceptions appear
 * as JSON in the log line, while the crash reporter gets the exception itself. The reporter is
 * used only between SetCrashReporterAvailable(true) and (false).
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/logging/Logger.h"
#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::logging {
namespace {

// With fail set, Error throws before recording, so a failed write leaves no entry behind.
struct RecordingSink : ILogSink {
    std::vector<std::string> infos;
    std::vector<std::string> errors;
    bool fail = false;
    void Info(std::string_view text) override { infos.emplace_back(text); }
    void Error(std::string_view text) override {
        if (fail) {
            throw std::runtime_error("sink down");
        }
        errors.emplace_back(text);
    }
};

// Keeps the message and the inner exception in parallel lists, so the same index in both belongs
// to one report.
struct RecordingCrashReporter : ICrashReporter {
    std::vector<std::string> messages;
    std::vector<std::exception_ptr> inners;
    bool fail = false;
    void ReportNonFatal(const LoggedError& error) override {
        if (fail) {
            throw std::runtime_error("reporter down");
        }
        messages.emplace_back(error.what());
        inners.push_back(error.InnerException());
    }
};

class LoggerTest : public testing::Test {
protected:
    std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
    std::shared_ptr<RecordingCrashReporter> reporter_ = std::make_shared<RecordingCrashReporter>();
    // Members are built in the order of declaration, so the logger has to come after the two fakes
    // it receives.
    Logger logger_{sink_, reporter_};
};

// Levels below Error are dropped even when they carry an exception, and None is accepted but
// writes nothing. Critical lines get a coloured FATAL tag, and the stack trace passed in does not
// show up in the text.
TEST_F(LoggerTest, WritesOnlyErrorsAndCriticals) {
    LoggerExtensions::Trace(logger_, "t");
    LoggerExtensions::Debug(logger_, "d");
    LoggerExtensions::Info(logger_, "i");
    LoggerExtensions::Warning(logger_, "w", std::make_exception_ptr(std::runtime_error("x")));
    logger_.Log(LogLevel::None, "n", nullptr, {});
    EXPECT_TRUE(sink_->errors.empty());
    EXPECT_TRUE(sink_->infos.empty());

    LoggerExtensions::Error(logger_, "broken");
    LoggerExtensions::Critical(logger_, "gone");
    LoggerExtensions::Critical(logger_, StackTrace{"at main"}, "again");
    EXPECT_EQ(sink_->errors, (std::vector<std::string>{"broken", "[<color=#fa2e39>FATAL</color>] gone",
                                                       "[<color=#fa2e39>FATAL</color>] again"}));
}

TEST_F(LoggerTest, UnknownLevelIsTheOnlyError) {
    // The values lie on both sides of the known levels, and the message must contain the number
    // that was refused.
    for (int value : {-1, 7}) {
        try {
            logger_.Log(static_cast<LogLevel>(value), "x", nullptr, {});
            FAIL() << value;
        } catch (const platform::core::ArgumentOutOfRangeError& e) {
            EXPECT_EQ(e.ParamName(), "level");
            EXPECT_NE(std::string(e.what()).find(std::to_string(value)), std::string::npos);
        }
    }
    EXPECT_THROW(logger_.LogEnabled(static_cast<LogLevel>(9)), platform::core::ArgumentOutOfRangeError);
    EXPECT_FALSE(logger_.LogEnabled(LogLevel::Warning));
    EXPECT_FALSE(logger_.LogEnabled(LogLevel::None));
    EXPECT_TRUE(logger_.LogEnabled(LogLevel::Error));
    EXPECT_TRUE(logger_.LogEnabled(LogLevel::Critical));
}

// Without values the text is kept as it is, braces included, so messages holding raw braces are
// not damaged. With values, a placeholder without a match must not throw: the original text is
// logged with the reason behind it.
TEST_F(LoggerTest, FormatsOnlyWithValues) {
    LoggerExtensions::Error(logger_, "keep {0} and {{");
    LoggerExtensions::Error(logger_, "filled {0}/{1}", 3, "x");
    LoggerExtensions::Error(logger_, "missing {1}", 3);
    ASSERT_EQ(sink_->errors.size(), 3u);
    EXPECT_EQ(sink_->errors[0], "keep {0} and {{");
    EXPECT_EQ(sink_->errors[1], "filled 3/x");
    EXPECT_TRUE(sink_->errors[2].starts_with("missing {1} (could not format the message: "))
        << sink_->errors[2];
}

TEST_F(LoggerTest, ExceptionGoesAsJsonToTheLogAndAsInnerToTheCrashReporter) {
    logger_.SetCrashReporterAvailable(true);
    auto error = std::make_exception_ptr(platform::core::ArgumentNullError("config"));
    // The exception comes before the format values, so {0} is filled with "data" and not with the
    // error.
    LoggerExtensions::Error(logger_, "Load {0} failed", error, "data");

    ASSERT_EQ(sink_->errors.size(), 1u);
    const std::string& line = sink_->errors[0];
    // The formatted message takes the first line and the JSON starts right after the line break,
    // so cutting off the head leaves text that parses.
    const std::string head = "Load data failed\n";
    ASSERT_TRUE(line.starts_with(head)) << line;
    auto json = nlohmann::ordered_json::parse(line.substr(head.size()));
    EXPECT_EQ(json["Type"], "corvalla::platform::core::ArgumentNullError");
    EXPECT_EQ(json["Message"], "Value cannot be null. (Parameter 'config')");
    EXPECT_EQ(json["ParamName"], "config");
    EXPECT_TRUE(json["InnerException"].is_null());
    EXPECT_NE(line.find("\n  \"Type\""), std::string::npos) << "indented";

    // The report carries the message without the JSON, since the exception travels beside it.
    EXPECT_EQ(reporter_->messages, (std::vector<std::string>{"Load data failed"}));
    // Equal exception pointers refer to the same exception object, so this proves that it was
    // passed on and not rebuilt.
    EXPECT_EQ(reporter_->inners, (std::vector<std::exception_ptr>{error}));
}

TEST_F(LoggerTest, CrashReporterOnlyWhileAvailable) {
    LoggerExtensions::Error(logger_, "before");
    logger_.SetCrashReporterAvailable(true);
    LoggerExtensions::Critical(logger_, "during");
    logger_.SetCrashReporterAvailable(false);
    LoggerExtensions::Error(logger_, "after");
    // The report marks a critical message with a plain FATAL tag, while the log line uses the
    // coloured one.
    EXPECT_EQ(reporter_->messages, (std::vector<std::string>{"[FATAL] during"}));
    EXPECT_EQ(reporter_->inners, (std::vector<std::exception_ptr>{nullptr}));
    // The log sink gets the three messages whether or not the reporter is available.
    EXPECT_EQ(sink_->errors.size(), 3u);
}

// The outputs fail in turn. "one" reaches the log although the reporter throws, and "two" reaches
// the reporter although the sink throws.
TEST_F(LoggerTest, FailingSinkOrCrashReporterIsIgnored) {
    logger_.SetCrashReporterAvailable(true);
    reporter_->fail = true;
    EXPECT_NO_THROW(LoggerExtensions::Error(logger_, "one"));
    EXPECT_EQ(sink_->errors.size(), 1u);

    sink_->fail = true;
    reporter_->fail = false;
    EXPECT_NO_THROW(LoggerExtensions::Error(logger_, "two"));
    EXPECT_EQ(reporter_->messages, (std::vector<std::string>{"two"}));
}

TEST_F(LoggerTest, OddExceptionsStillProduceJson) {
    std::exception_ptr nested;
    try {
        try {
            throw std::runtime_error("inner");
        } catch (...) {
            // Adds two difficulties at once: a nested exception, and a byte that is not valid
            // UTF-8, which a JSON writer may refuse. The line must still parse.
            std::throw_with_nested(std::logic_error("bad \xff byte"));
        }
    } catch (...) {
        nested = std::current_exception();
    }
    LoggerExtensions::Error(logger_, "nested", nested);
    // A thrown int has no type name or message to read through std::exception, so it gets a
    // general type name.
    LoggerExtensions::Error(logger_, "int", std::make_exception_ptr(42));
    ASSERT_EQ(sink_->errors.size(), 2u);

    auto json = nlohmann::ordered_json::parse(sink_->errors[0].substr(std::string("nested\n").size()));
    EXPECT_EQ(json["InnerException"]["Message"], "inner");
    EXPECT_EQ(json["InnerException"]["Type"], "std::runtime_error");
    auto unknown = nlohmann::ordered_json::parse(sink_->errors[1].substr(std::string("int\n").size()));
    EXPECT_EQ(unknown["Type"], "unknown exception");
}

}  // namespace
}  // namespace corvalla::foundation::logging
