#pragma once

#include <string>

#include "outside/telemetry/IDataPlatformPayload.h"
#include "world/dining_room/TableType.h"

namespace corvalla::outside::analytics {

// A table bought, by its type as a number (small 0, big 1).
struct TableUnlockedEventPayload final : telemetry::IDataPlatformPayload {
    explicit TableUnlockedEventPayload(world::dining_room::TableType tableType) : TableType(tableType) {}

    world::dining_room::TableType TableType;

    std::string GetEventName() const override { return "TableUnlocked"; }
    nlohmann::ordered_json ToJson() const override {
        return nlohmann::ordered_json{{"TableType", static_cast<int>(TableType)}};
    }
};

}  // namespace corvalla::outside::analytics
