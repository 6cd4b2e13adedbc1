/*
 * Supplies account, app and build strings, nearly all matching a field of the same name in
 * EventDto; AppBuildNumber has none. No getter returns an optional, so a missing value has no form
 * of its own.
 */
#pragma once

#include <string>

namespace corvalla::outside::telemetry {

// What the envelope tells of the game client.
class IClientMetadata {
public:
    virtual ~IClientMetadata() = default;
    virtual std::string PlayFabId() const = 0;
    virtual std::string SavegameId() const = 0;
    virtual std::string GooglePlayId() const = 0;
    virtual std::string AppleGameCenterId() const = 0;
    virtual std::string FacebookId() const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string AppBuildNumber() const = 0;
    virtual std::string BuildHash() const = 0;
    virtual std::string MobileAdvertiserId() const = 0;
};

}  // namespace corvalla::outside::telemetry
