#pragma once

#include <string_view>

namespace corvalla::platform::engine {

// Severity of an engine log line; the values match the game logger's levels.
enum class LogLevel : int {
    Trace = 0,
    Debug = 1,
    Information = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
};

namespace LogLevelExtensions {

constexpr std::string_view Name(LogLevel level) {
    switch (level) {
        case LogLevel::Trace:
            return "Trace";
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Information:
            return "Information";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Critical:
            return "Critical";
    }
    return "Unknown";
}

}  // namespace LogLevelExtensions

}  // namespace corvalla::platform::engine
