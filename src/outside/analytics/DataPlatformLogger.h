/*
 * Passes the telemetry framework's failures on to the game's logger at their own level and
 * discards its finer output.
 */
#pragma once

#include <memory>

#include "foundation/logging/ILogger.h"
#include "outside/telemetry/IDataPlatformLogger.h"
#include "platform/di/Dependencies.h"

namespace corvalla::outside::analytics {

// The telemetry framework's lines in the game log: Error and Critical with the prefix
// "[DataPlatform] "; Trace and Debug are dropped (they quote whole envelopes).
class DataPlatformLogger final : public telemetry::IDataPlatformLogger {
public:
    static constexpr std::string_view Prefix = "[DataPlatform] ";

    using Interfaces = platform::di::Interfaces<telemetry::IDataPlatformLogger>;
    using Dependencies = platform::di::Deps<foundation::logging::ILogger>;
    explicit DataPlatformLogger(std::shared_ptr<foundation::logging::ILogger> logger)
        : logger_(std::move(logger)) {}

    // A constant false matches the empty Trace and Debug below: a caller that asks first can skip
    // building text that would be dropped.
    bool IsDebugEnabled() const override { return false; }
    void Trace(std::string_view) override {}
    void Debug(std::string_view) override {}
    // Both views are copied into strings because string views cannot be joined with +. A message
    // "timeout" is logged as "[DataPlatform] timeout", and the exception travels beside the text,
    // not in it.
    void Error(std::string_view message, std::exception_ptr exception) override {
        logger_->Log(foundation::logging::LogLevel::Error, std::string(Prefix) + std::string(message),
                     exception, {});
    }
    void Critical(std::string_view message, std::exception_ptr exception) override {
        logger_->Log(foundation::logging::LogLevel::Critical, std::string(Prefix) + std::string(message),
                     exception, {});
    }

private:
    std::shared_ptr<foundation::logging::ILogger> logger_;
};

}  // namespace corvalla::outside::analytics
