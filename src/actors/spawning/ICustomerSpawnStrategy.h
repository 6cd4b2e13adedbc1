#pragma once

#include "platform/rx/Observable.h"
#include "world/dining_room/TableType.h"

namespace corvalla::actors::spawning {

// The active spawn strategy of guest groups.
class ICustomerSpawnStrategy {
public:
    virtual ~ICustomerSpawnStrategy() = default;

    // The group sizes to create, one per group.
    virtual platform::rx::Observable<int> OnSpawnEntityCount() const = 0;
    // The current draw weight of a table type (relative, not normalised).
    virtual double GetWeight(world::dining_room::TableType tableType) const = 0;
};

}  // namespace corvalla::actors::spawning
