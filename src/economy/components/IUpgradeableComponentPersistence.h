#pragma once

#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::components {

// One component's stored level; every value it takes is written into its record at once.
class IUpgradeableComponentPersistence {
public:
    virtual ~IUpgradeableComponentPersistence() = default;

    virtual platform::rx::ReactiveProperty<int>& Level() = 0;
    virtual int ComponentId() const = 0;
};

}  // namespace corvalla::economy::components
