/*
 * Supplies the device values that EventDto has fields for, as read-only getters returning by
 * value.
 */
#pragma once

#include <cstdint>
#include <string>

namespace corvalla::outside::telemetry {

// What the envelope tells of the device.
class IDeviceMetadata {
public:
    virtual ~IDeviceMetadata() = default;
    virtual std::string BundleIdentifier() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string OperatingSystemVersion() const = 0;
    virtual std::string Resolution() const = 0;
    // Counted in megabytes like EventDto's RamSizeMegabytes, so 2 GiB is 2048 here, not a number
    // of bytes.
    virtual std::int64_t RamSizeMb() const = 0;
    virtual std::string DeviceId() const = 0;
    virtual std::string DeviceLanguage() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual bool OnWifi() const = 0;
};

}  // namespace corvalla::outside::telemetry
