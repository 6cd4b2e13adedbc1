/*
 * Records log calls for tests: messages at Error or above go to one list with their exception,
 * those at exactly Warning to another as text alone, and lower ones are dropped.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/logging/ILogger.h"

namespace corvalla::outside::testing {

// Keeps every message logged at Error or above, with its exception; warnings apart.
class RecordingLogger final : public foundation::logging::ILogger {
public:
    struct Entry {
        std::string message;
        // Kept as a pointer rather than as text, so a test can rethrow it and check its type.
        std::exception_ptr exception;
    };

    void Log(foundation::logging::LogLevel level, std::string_view message, std::exception_ptr exception,
             std::string_view) override {
        if (level >= foundation::logging::LogLevel::Error) {
            errors.push_back({std::string(message), exception});
        } else if (level == foundation::logging::LogLevel::Warning) {
            warnings.emplace_back(message);
        }
    }
    // Agrees with what Log keeps; SetLogLevel does not change the answer.
    bool LogEnabled(foundation::logging::LogLevel level) const override {
        return level >= foundation::logging::LogLevel::Warning;
    }
    void SetLogLevel(foundation::logging::LogLevel) override {}

    std::vector<Entry> errors;
    std::vector<std::string> warnings;
};

}  // namespace corvalla::outside::testing
