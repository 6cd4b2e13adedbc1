/*
 * Gives each log level a set of static templates that all end in the private Write, which formats
 * the message when values are given and makes one ILogger::Log call. The overloads differ in
 * whether they carry an exception, a stack trace or both; what is absent goes on as null or empty.
 * Nothing is filtered here, so the logger alone decides what becomes of a level.
 */
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/logging/ILogger.h"
#include "foundation/logging/StackTrace.h"

namespace corvalla::foundation::logging {

// The game's way to log. Each call formats its message with the values ("{0}" placeholders) only
// when values are given, so a message with braces and no values passes unchanged.
struct LoggerExtensions {
    template <typename... Values>
    static void Trace(ILogger& logger, std::string_view message, const Values&... values) {
        Write(logger, LogLevel::Trace, message, nullptr, {}, values...);
    }
    // An std::exception_ptr after the message selects this overload, because it is more
    // specialized than the one taking only values. A bare nullptr matches the other overload
    // better and would count as a format value, so pass an empty std::exception_ptr to mean no
    // exception.
    template <typename... Values>
    static void Trace(ILogger& logger, std::string_view message, std::exception_ptr e,
                      const Values&... values) {
        Write(logger, LogLevel::Trace, message, e, {}, values...);
    }

    template <typename... Values>
    static void Debug(ILogger& logger, std::string_view message, const Values&... values) {
        Write(logger, LogLevel::Debug, message, nullptr, {}, values...);
    }
    template <typename... Values>
    static void Debug(ILogger& logger, std::string_view message, std::exception_ptr e,
                      const Values&... values) {
        Write(logger, LogLevel::Debug, message, e, {}, values...);
    }

    template <typename... Values>
    static void Info(ILogger& logger, std::string_view message, const Values&... values) {
        Write(logger, LogLevel::Information, message, nullptr, {}, values...);
    }
    template <typename... Values>
    static void Info(ILogger& logger, std::string_view message, std::exception_ptr e,
                     const Values&... values) {
        Write(logger, LogLevel::Information, message, e, {}, values...);
    }

    template <typename... Values>
    static void Warning(ILogger& logger, std::string_view message, const Values&... values) {
        Write(logger, LogLevel::Warning, message, nullptr, {}, values...);
    }
    template <typename... Values>
    static void Warning(ILogger& logger, std::string_view message, std::exception_ptr e,
                        const Values&... values) {
        Write(logger, LogLevel::Warning, message, e, {}, values...);
    }

    template <typename... Values>
    static void Error(ILogger& logger, std::string_view message, const Values&... values) {
        Write(logger, LogLevel::Error, message, nullptr, {}, values...);
    }
    // The exception takes no placeholder number: Error(logger, "Load {0} failed", e, 7) logs "Load
    // 7 failed" and hands e on separately.
    template <typename... Values>
    static void Error(ILogger& logger, std::string_view message, std::exception_ptr e,
                      const Values&... values) {
        Write(logger, LogLevel::Error, message, e, {}, values...);
    }

    template <typename... Values>
    static void Critical(ILogger& logger, std::string_view message, const Values&... values) {
        Write(logger, LogLevel::Critical, message, nullptr, {}, values...);
    }
    template <typename... Values>
    static void Critical(ILogger& logger, std::string_view message, std::exception_ptr e,
                         const Values&... values) {
        Write(logger, LogLevel::Critical, message, e, {}, values...);
    }
    // The StackTrace argument comes before the message and holds only a view, so its characters
    // must stay alive until the call returns.
    template <typename... Values>
    static void Critical(ILogger& logger, StackTrace stackTrace, std::string_view message,
                         const Values&... values) {
        Write(logger, LogLevel::Critical, message, nullptr, stackTrace.text, values...);
    }
    template <typename... Values>
    static void Critical(ILogger& logger, StackTrace stackTrace, std::string_view message,
                         std::exception_ptr e, const Values&... values) {
        Write(logger, LogLevel::Critical, message, e, stackTrace.text, values...);
    }

    // The message with "{0}", "{1}", ... filled in; unchanged without values. A message that does
    // not fit its values is kept as it is, with the reason appended, rather than lost.
    template <typename... Values>
    static std::string FormatMessage(std::string_view message, const Values&... values) {
        if constexpr (sizeof...(Values) == 0) {
            return std::string(message);
        } else {
            // With "{0} of {1}", the values 3 and 5 give "3 of 5". With 3 alone, vformat throws
            // for the absent argument 1, and the result is the raw message followed by the reason.
            // The format is checked at run time, as the message need not be a constant.
            try {
                return fmt::vformat(message, fmt::make_format_args(values...));
            } catch (const std::exception& e) {
                return FormatFailed(message, e);
            }
        }
    }

private:
    // Formatting comes before the logger sees the level, so a Trace call with values pays for it
    // even when Logger then drops the line.
    template <typename... Values>
    static void Write(ILogger& logger, LogLevel level, std::string_view message, std::exception_ptr e,
                      std::string_view stackTrace, const Values&... values) {
        if constexpr (sizeof...(Values) == 0) {
            logger.Log(level, message, std::move(e), stackTrace);
        } else {
            // The formatted string is a temporary that lives until Log returns; a logger that
            // keeps the message longer must copy it.
            logger.Log(level, FormatMessage(message, values...), std::move(e), stackTrace);
        }
    }

    // Called from within the catch block, while error still exists; the text of what() is copied
    // into the returned string.
    static std::string FormatFailed(std::string_view message, const std::exception& error) {
        return std::string(message) + " (could not format the message: " + error.what() + ")";
    }
};

}  // namespace corvalla::foundation::logging
