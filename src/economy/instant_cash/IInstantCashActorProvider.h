#pragma once

#include "economy/instant_cash/InstantCashBubbleIconVariant.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace corvalla::economy::instant_cash {

// The VIP guest's visit as the spawner, its tree and the offer read it.
class IInstantCashActorProvider {
public:
    virtual ~IInstantCashActorProvider() = default;

    // True while a visit runs; the VIP spawner starts the guest when it turns true.
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsActive() const = 0;
    // The sum offered for watching a video.
    virtual const platform::rx::IReadOnlyReactiveProperty<double>& CashAmount() const = 0;
    // The guest's icon, set when it arrives at its spot.
    virtual const platform::rx::IReadOnlyReactiveProperty<InstantCashBubbleIconVariant>& IconVariant()
        const = 0;
    // One event each time the guest arrives at its spot.
    virtual platform::rx::Observable<platform::rx::Unit> OnActorArrived() const = 0;
};

}  // namespace corvalla::economy::instant_cash
