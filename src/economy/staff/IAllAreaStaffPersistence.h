#pragma once

#include <memory>
#include <vector>

#include "economy/staff/IAreaStaffPersistence.h"

namespace corvalla::economy::staff {

// Every staff type's stored head count, in the savegame's order.
class IAllAreaStaffPersistence {
public:
    virtual ~IAllAreaStaffPersistence() = default;
    virtual const std::vector<std::shared_ptr<IAreaStaffPersistence>>& AllAreaStaffPersistences() const = 0;
};

}  // namespace corvalla::economy::staff
