/*
 * Keeps error messages in memory for a test to compare, and drops the lower levels.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/logging/ILogger.h"

namespace corvalla::economy::testing {

// Keeps every message logged at Error or above.
class RecordingLogger final : public foundation::logging::ILogger {
public:
    void Log(foundation::logging::LogLevel level, std::string_view message, std::exception_ptr,
             std::string_view) override {
        // The comparison relies on the levels being declared in rising severity; LogEnabled uses
        // the same limit.
        if (level >= foundation::logging::LogLevel::Error) {
            errors.emplace_back(message);
        }
    }
    bool LogEnabled(foundation::logging::LogLevel level) const override {
        return level >= foundation::logging::LogLevel::Error;
    }
    // Ignored, so the limit stays at Error whatever the code under test asks for.
    void SetLogLevel(foundation::logging::LogLevel) override {}

    std::vector<std::string> errors;
};

}  // namespace corvalla::economy::testing
