#pragma once

namespace corvalla::economy::staff {

class IAreaStaffModifier {
public:
    virtual ~IAreaStaffModifier() = default;

    // One more, paid with the hiring cost; false (nothing paid) at the maximum or without the cash.
    virtual bool TryHire() = 0;
    // One fewer, refunding nothing; false at the minimum.
    virtual bool TryFire() = 0;
    // Everyone, ignoring the minimum (the start-game tutorial).
    virtual void FireAll() = 0;
};

}  // namespace corvalla::economy::staff
