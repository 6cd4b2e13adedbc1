/*
 * Records telemetry log calls in one list, in call order, so that a test can count or search them
 * afterwards. Error and Critical turn their exception into text before the entry is added. The
 * class never clears the list, so counts add up over the life of the object.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "outside/telemetry/IDataPlatformLogger.h"

namespace corvalla::outside::testing {

// Keeps every line of the telemetry framework, Debug included, with its exception's text.
class RecordingDataPlatformLogger final : public telemetry::IDataPlatformLogger {
public:
    enum class Level : int { Trace = 0, Debug = 1, Error = 2, Critical = 3 };
    struct Entry {
        Level level;
        std::string message;
        std::string exceptionText;
    };

    // Answering true keeps a caller that asks first from skipping its debug lines.
    bool IsDebugEnabled() const override { return true; }
    void Trace(std::string_view message) override {
        entries.push_back({Level::Trace, std::string(message), {}});
    }
    void Debug(std::string_view message) override {
        entries.push_back({Level::Debug, std::string(message), {}});
    }
    void Error(std::string_view message, std::exception_ptr e) override {
        entries.push_back({Level::Error, std::string(message), Text(e)});
    }
    void Critical(std::string_view message, std::exception_ptr e) override {
        entries.push_back({Level::Critical, std::string(message), Text(e)});
    }

    std::size_t Count(Level level) const {
        std::size_t count = 0;
        for (const auto& entry : entries) {
            count += entry.level == level ? 1 : 0;
        }
        return count;
    }
    // Matches a case-sensitive part of the message; the exception text is not searched here.
    bool Contains(std::string_view text, Level level) const {
        for (const auto& entry : entries) {
            if (entry.level == level && entry.message.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Covers every level and the exception text as well, so a text that reached the log only
    // through what() is found too.
    bool Mentions(std::string_view text) const {
        for (const auto& entry : entries) {
            if (entry.message.find(text) != std::string::npos ||
                entry.exceptionText.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> entries;

private:
    static std::string Text(std::exception_ptr e) {
        // Rethrowing a null exception_ptr is undefined, so a call without an exception gets an
        // empty text.
        if (!e) {
            return {};
        }
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& error) {
            return error.what();
        } catch (...) {
            // Reached for a thrown object that does not derive from std::exception and so has no
            // what().
            return "unknown";
        }
    }
};

}  // namespace corvalla::outside::testing
