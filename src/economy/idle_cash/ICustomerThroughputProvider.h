#pragma once

#include <map>

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/dining_room/TableType.h"

namespace corvalla::economy::idle_cash {

// The estimated guest throughput, in groups per real second.
class ICustomerThroughputProvider {
public:
    virtual ~ICustomerThroughputProvider() = default;

    // Groups the lobby can welcome per second.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& LobbyCustomersPerSecond() const = 0;
    // Groups the restaurant serves per second: the smaller of the lobby's and the tables' rate.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& CustomersPerSecond() const = 0;
    // Groups served per second at the tables of each type (every type has an entry).
    virtual const std::map<world::dining_room::TableType, double>& CustomersPerSecondByTable() const = 0;
};

}  // namespace corvalla::economy::idle_cash
