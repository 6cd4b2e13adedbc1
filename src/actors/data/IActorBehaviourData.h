#pragma once

#include "foundation/extensions/Range.h"

namespace corvalla::actors::data {

// The behaviour trees' design values, from row 0 of ActorBehaviourEntity.
class IActorBehaviourData {
public:
    virtual ~IActorBehaviourData() = default;

    // Seconds a group stays at its table after paying.
    virtual double PostBillDelaySeconds() const = 0;
    // The percent chance (0 to 100) that a group visits the restroom after paying.
    virtual double ToiletDecisionSuccessChance() const = 0;
    // Seconds the manager spends at an office spot.
    virtual const foundation::extensions::Range<double>& ManagerIdleTimeRangeSeconds() const = 0;
};

}  // namespace corvalla::actors::data
