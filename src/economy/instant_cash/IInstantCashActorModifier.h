#pragma once

#include "economy/instant_cash/InstantCashBubbleIconVariant.h"
#include "foundation/extensions/ITogglableFeature.h"

namespace corvalla::economy::instant_cash {

// The VIP guest's visit as the offer and the guest's tree change it. Its switch (SetIsEnabled)
// lets visits start or not (off during the start-game tutorial).
class IInstantCashActorModifier : public virtual foundation::extensions::ITogglableFeature {
public:
    // Ends the running visit (the guest leaves); the sum stays until the next visit.
    virtual void Despawn() = 0;
    // While a visit runs: credits its sum (without a floating text), clears it and ends the
    // visit. Without a running visit it does nothing.
    virtual void Collect() = 0;
    // The guest has reached its spot: sets its icon, then announces the arrival.
    virtual void Arrive(InstantCashBubbleIconVariant iconVariant) = 0;
};

}  // namespace corvalla::economy::instant_cash
