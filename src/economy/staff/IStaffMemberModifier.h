#pragma once

namespace corvalla::economy::staff {

class IStaffMemberModifier {
public:
    virtual ~IStaffMemberModifier() = default;
    // Notifies only on a change.
    virtual void SetIsHired(bool isHired) = 0;
};

}  // namespace corvalla::economy::staff
