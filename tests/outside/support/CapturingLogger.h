/*
 * Collects log calls in memory so that a test can check what was logged, and above all what was
 * not. Log() turns each call into an entry in order of arrival; Count() and Mentions() search
 * those entries, and tests may also read or clear the list directly.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/logging/ILogger.h"
#include "foundation/logging/LogLevel.h"

namespace corvalla::outside::testing {

// Keeps every message at every level, with the level and the exception's text.
class CapturingLogger final : public foundation::logging::ILogger {
public:
    struct Entry {
        foundation::logging::LogLevel level;
        std::string message;
        std::string exceptionText;
    };

    // An exception_ptr can be read only by rethrowing it. No exception gives an empty text, one
    // not derived from std::exception gives "unknown". The last argument is not kept.
    void Log(foundation::logging::LogLevel level, std::string_view message, std::exception_ptr exception,
             std::string_view) override {
        std::string text;
        if (exception) {
            try {
                std::rethrow_exception(exception);
            } catch (const std::exception& e) {
                text = e.what();
            } catch (...) {
                text = "unknown";
            }
        }
        entries.push_back({level, std::string(message), text});
    }
    // True for each level, and SetLogLevel() changes nothing, so no message is lost to filtering.
    bool LogEnabled(foundation::logging::LogLevel) const override { return true; }
    void SetLogLevel(foundation::logging::LogLevel) override {}

    std::size_t Count(foundation::logging::LogLevel level) const {
        std::size_t count = 0;
        for (const auto& entry : entries) {
            count += entry.level == level ? 1 : 0;
        }
        return count;
    }
    // Whether any message or exception text holds the text.
    bool Mentions(std::string_view text) const {
        // An empty text is found in any entry, so the answer is then true as soon as something was
        // logged.
        for (const auto& entry : entries) {
            if (entry.message.find(text) != std::string::npos ||
                entry.exceptionText.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> entries;
};

}  // namespace corvalla::outside::testing
