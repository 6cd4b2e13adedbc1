#pragma once

#include <memory>

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::cash {

// The stored cash: every value it takes is written into the savegame record at once.
class ICashPersistence {
public:
    virtual ~ICashPersistence() = default;

    virtual platform::rx::ReactiveProperty<double>& Cash() = 0;
    // price <= cash, kept up to date with both; the property ends with the persistence.
    virtual std::shared_ptr<platform::rx::IReadOnlyReactiveProperty<bool>> CanBuy(
        const platform::rx::IReadOnlyReactiveProperty<double>& price) = 0;
};

}  // namespace corvalla::economy::cash
