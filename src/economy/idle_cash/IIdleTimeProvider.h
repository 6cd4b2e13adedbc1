#pragma once

#include <cstdint>

#include "platform/rx/Observable.h"

namespace corvalla::economy::idle_cash {

// The time away as idle seconds waiting to be paid out.
class IIdleTimeProvider {
public:
    virtual ~IIdleTimeProvider() = default;

    virtual double MinIdleSeconds() const = 0;
    virtual double MaxIdleSeconds() const = 0;
    // The stored idle seconds after each accepted time away.
    virtual platform::rx::Observable<std::int64_t> TriggerIdleCashPanel() const = 0;
    virtual std::int64_t OfflineSeconds() const = 0;
    virtual void ResetIdleSeconds() = 0;
};

}  // namespace corvalla::economy::idle_cash
