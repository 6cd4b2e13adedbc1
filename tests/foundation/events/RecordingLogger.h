/*
 * A logger for tests that stores lines in memory instead of printing them. Log flattens the
 * message and any exception into one text, and Texts reads the stored lines back by level.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/logging/ILogger.h"

namespace corvalla::foundation::testing {

// Keeps every logged line with its level; an attached exception's message follows " | ".
class RecordingLogger final : public logging::ILogger {
public:
    struct Line {
        logging::LogLevel level;
        std::string text;
    };

    void Log(logging::LogLevel level, std::string_view message, std::exception_ptr exception,
             std::string_view) override {
        std::string text(message);
        if (exception) {
            try {
                // An exception_ptr cannot be read directly, so it is thrown again and caught to
                // reach its message.
                std::rethrow_exception(exception);
            } catch (const std::exception& e) {
                text += std::string(" | ") + e.what();
            }
        }
        lines.push_back({level, text});
    }
    // Reports each level as enabled, so callers that ask first still log.
    bool LogEnabled(logging::LogLevel) const override { return true; }
    void SetLogLevel(logging::LogLevel) override {}

    // Matches the level exactly, without the more severe ones, and keeps the logging order.
    std::vector<std::string> Texts(logging::LogLevel level) const {
        std::vector<std::string> texts;
        for (const Line& line : lines) {
            if (line.level == level) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }

    std::vector<Line> lines;
};

}  // namespace corvalla::foundation::testing
