#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace corvalla::outside::telemetry {

// An event's payload: its name and its JSON form (members by name, in declared order).
class IDataPlatformPayload {
public:
    virtual ~IDataPlatformPayload() = default;
    virtual std::string GetEventName() const = 0;
    virtual nlohmann::ordered_json ToJson() const = 0;
};

}  // namespace corvalla::outside::telemetry
