/*
 * Pairs a getter with a setter for the build number, country code and time of an installation.
 * Only the time can be explicitly absent, through its optional; the strings have no separate form
 * for a missing value.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/time/DateTime.h"

namespace corvalla::outside::telemetry {

// What telemetry recorded when it first ran on this installation.
class IInstallationMetadata {
public:
    virtual ~IInstallationMetadata() = default;
    virtual std::string AppBuildNumberAtInstall() const = 0;
    virtual void SetAppBuildNumberAtInstall(const std::string& value) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetCountryCode(const std::string& value) = 0;
    virtual std::optional<platform::time::DateTime> Time() const = 0;
    virtual void SetTime(std::optional<platform::time::DateTime> value) = 0;
};

}  // namespace corvalla::outside::telemetry
