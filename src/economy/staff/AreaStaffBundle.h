#pragma once

#include <memory>

#include "economy/staff/AreaStaffModel.h"
#include "foundation/extensions/AbstractProviderModifierBundle.h"

namespace corvalla::economy::staff {

// The read and write sides of one staff type; rooms, spawners, panels and the tutorial reach
// staff through it.
class AreaStaffBundle final
    : public foundation::extensions::AbstractProviderModifierBundle<IAreaStaffProvider, IAreaStaffModifier,
                                                                    AreaStaffModel> {
public:
    explicit AreaStaffBundle(const std::shared_ptr<AreaStaffModel>& model)
        : AbstractProviderModifierBundle(model) {}
    AreaStaffBundle(std::shared_ptr<IAreaStaffProvider> provider, std::shared_ptr<IAreaStaffModifier> modifier)
        : AbstractProviderModifierBundle(std::move(provider), std::move(modifier)) {}
};

}  // namespace corvalla::economy::staff
