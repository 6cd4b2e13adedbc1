#pragma once

#include <map>
#include <memory>
#include <vector>

#include "world/dining_room/TableBundle.h"
#include "world/dining_room/TableType.h"

namespace corvalla::world::dining_room {

// The dining tables of the game scene.
class IDiningRoomProvider {
public:
    virtual ~IDiningRoomProvider() = default;

    // Every table, in savegame record order.
    virtual const std::vector<std::shared_ptr<TableBundle>>& TableBundles() const = 0;
    // The tables grouped by type, each in record order; a type without tables has no entry.
    virtual const std::map<TableType, std::vector<std::shared_ptr<TableBundle>>>& TableBundlesByType()
        const = 0;
    // Unlocked tables per type, kept current before anyone else hears of an unlock.
    virtual const std::map<TableType, int>& UnlockedTableCounts() const = 0;

    // The read side of every table, in savegame record order.
    std::vector<std::shared_ptr<ITableProvider>> TableProviders() const {
        std::vector<std::shared_ptr<ITableProvider>> tables;
        for (const auto& bundle : TableBundles()) {
            tables.push_back(bundle->Provider());
        }
        return tables;
    }
};

}  // namespace corvalla::world::dining_room
