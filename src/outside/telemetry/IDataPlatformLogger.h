#pragma once

#include <exception>
#include <string_view>

namespace corvalla::outside::telemetry {

// The telemetry framework's log. Messages come formatted; Debug lines are built only when
// IsDebugEnabled says someone reads them. No message carries a token or key.
class IDataPlatformLogger {
public:
    virtual ~IDataPlatformLogger() = default;

    virtual bool IsDebugEnabled() const = 0;
    virtual void Trace(std::string_view message) = 0;
    virtual void Debug(std::string_view message) = 0;
    virtual void Error(std::string_view message, std::exception_ptr exception) = 0;
    virtual void Critical(std::string_view message, std::exception_ptr exception) = 0;
};

}  // namespace corvalla::outside::telemetry
