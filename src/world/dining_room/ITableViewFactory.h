#pragma once

#include <memory>

#include "world/dining_room/ITableView.h"
#include "world/dining_room/TableType.h"

namespace corvalla::world::dining_room {

// Makes a new instance of the small- or big-table view template, one per table controller.
class ITableViewFactory {
public:
    virtual ~ITableViewFactory() = default;
    virtual std::shared_ptr<ITableView> CreateTableView(TableType tableType) = 0;
};

}  // namespace corvalla::world::dining_room
