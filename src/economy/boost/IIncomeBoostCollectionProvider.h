#pragma once

#include <memory>

#include "economy/boost/IBoostFactorProvider.h"
#include "world/AreaType.h"
#include "world/dining_room/TableType.h"

namespace corvalla::economy::boost {

// The boost factor an area's or a table's incomes follow. Every key gives the one global factor.
class IIncomeBoostCollectionProvider {
public:
    virtual ~IIncomeBoostCollectionProvider() = default;
    virtual std::shared_ptr<IBoostFactorProvider> ForArea(world::AreaType areaType) const = 0;
    virtual std::shared_ptr<IBoostFactorProvider> ForTable(world::dining_room::TableType tableType) const = 0;
};

}  // namespace corvalla::economy::boost
