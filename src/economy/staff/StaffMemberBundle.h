/*
 * Gives one position's model to the base as provider and modifier at once, so a hired flag set
 * through the modifier side is the one readers see through the provider side.
 */
#pragma once

#include <memory>

#include "economy/staff/StaffMemberModel.h"
#include "foundation/extensions/AbstractProviderModifierBundle.h"

namespace corvalla::economy::staff {

// The read and write sides of one staff position.
class StaffMemberBundle final
    : public foundation::extensions::AbstractProviderModifierBundle<IStaffMemberProvider,
                                                                    IStaffMemberModifier, StaffMemberModel> {
public:
    explicit StaffMemberBundle(const std::shared_ptr<StaffMemberModel>& model)
        : AbstractProviderModifierBundle(model) {}
};

}  // namespace corvalla::economy::staff
