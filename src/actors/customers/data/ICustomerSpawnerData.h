#pragma once

#include "world/dining_room/TableType.h"

namespace corvalla::actors::customers::data {

// How guest groups are spawned.
class ICustomerSpawnerData {
public:
    virtual ~ICustomerSpawnerData() = default;

    virtual bool UseDynamicSpawning() const = 0;
    virtual double SpawnIntervalSeconds() const = 0;
    // Persons in a group for that table type; KeyNotFoundError for a type without a row.
    virtual int GetEntityCount(world::dining_room::TableType tableType) const = 0;
};

// The weights of the dynamic strategy never fall below MinWeight.
class IDynamicCustomerSpawnerData : public virtual ICustomerSpawnerData {
public:
    virtual double MinWeight() const = 0;
};

// The fixed weight of each table type; KeyNotFoundError for a type without a row.
class IStaticCustomerSpawnerData : public virtual ICustomerSpawnerData {
public:
    virtual double GetWeight(world::dining_room::TableType tableType) const = 0;
};

}  // namespace corvalla::actors::customers::data
