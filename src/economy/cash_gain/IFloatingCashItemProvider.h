#pragma once

#include "platform/core/Vector.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::economy::cash_gain {

// One floating cash text as its controller reads it.
class IFloatingCashItemProvider {
public:
    virtual ~IFloatingCashItemProvider() = default;

    // True while the text is showing; the pool hands out only inactive items.
    virtual bool IsActive() const = 0;
    virtual double Amount() const = 0;
    virtual const platform::core::Vector3& Position() const = 0;
    // One event per amount to show.
    virtual platform::rx::Observable<platform::rx::Unit> OnShowAmount() const = 0;
};

}  // namespace corvalla::economy::cash_gain
