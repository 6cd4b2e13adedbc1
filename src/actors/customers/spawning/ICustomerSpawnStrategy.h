#pragma once

#include <string>

#include "foundation/extensions/ITogglableFeature.h"
#include "platform/rx/Observable.h"
#include "world/dining_room/TableType.h"

namespace corvalla::actors::customers::spawning {

// Decides how large the next guest group is, and when. Switched off (SetIsEnabled), no group comes.
class ICustomerSpawnStrategy : public virtual foundation::extensions::ITogglableFeature {
public:
    virtual platform::rx::Observable<int> OnSpawnEntityCount() const = 0;
    // The current weight of a table type in the draw.
    virtual double GetWeight(world::dining_room::TableType tableType) const = 0;
};

// Cheats: a group now, whatever the hour, and the strategy's state as text.
class IDebugCustomerSpawnStrategy {
public:
    virtual ~IDebugCustomerSpawnStrategy() = default;

    virtual void Spawn(world::dining_room::TableType tableType) = 0;
    virtual std::string LogDebugInfo() const = 0;
};

}  // namespace corvalla::actors::customers::spawning
