/*
 * Answers each question about the device by asking the engine's DeviceInfo at the moment of the
 * call, so no device value is kept here. The application id is the exception: it is handed in at
 * construction and returned unchanged. The network state comes through a function that the creator
 * supplies.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "outside/telemetry/IDeviceMetadata.h"
#include "platform/engine/DeviceInfo.h"
#include "platform/engine/NetworkReachability.h"

namespace corvalla::outside::telemetry {

// The device's values from the engine; the language is the derived class's. The device id is
// the installation's persisted random id, never a hardware identifier.
class DefaultDeviceMetadata : public IDeviceMetadata {
public:
    using Reachability = std::function<platform::engine::NetworkReachability()>;

    DefaultDeviceMetadata(std::shared_ptr<platform::engine::DeviceInfo> device, std::string applicationId,
                          Reachability reachability)
        : device_(std::move(device)),
          applicationId_(std::move(applicationId)),
          reachability_(std::move(reachability)) {}

    std::string BundleIdentifier() const override { return applicationId_; }
    std::string OperatingSystem() const override { return device_->OperatingSystem(); }
    std::string OperatingSystemVersion() const override { return device_->OperatingSystemVersion(); }
    // Width comes first, both taken from one reading of the screen: 1920 by 1080 gives
    // "1920x1080".
    std::string Resolution() const override {
        const auto screen = device_->Screen();
        return std::to_string(screen.width) + "x" + std::to_string(screen.height);
    }
    std::int64_t RamSizeMb() const override { return device_->SystemMemoryMegabytes(); }
    std::string DeviceId() const override { return device_->InstallId(); }
    std::string DeviceModel() const override { return device_->Model(); }
    // An empty function counts as not on wifi, since calling an empty std::function would throw.
    bool OnWifi() const override {
        return reachability_ &&
               reachability_() == platform::engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    }

private:
    // Must not be null, because the getters dereference it without a check.
    std::shared_ptr<platform::engine::DeviceInfo> device_;
    std::string applicationId_;
    Reachability reachability_;
};

}  // namespace corvalla::outside::telemetry
