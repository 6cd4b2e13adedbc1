/*
 * Joins the provider and modifier interfaces of a component in one object, so areas and the
 * upgrades tab can pass both around together. It adds only constructors; the behaviour comes from
 * the base template.
 */
#pragma once

#include <memory>

#include "economy/components/IUpgradeableComponentModifier.h"
#include "economy/components/IUpgradeableComponentProvider.h"
#include "economy/components/UpgradeableComponentModel.h"
#include "foundation/extensions/AbstractProviderModifierBundle.h"

namespace corvalla::economy::components {

// The read and write sides of one component; everything outside the component handles it as such.
class UpgradeableComponentBundle final
    : public foundation::extensions::AbstractProviderModifierBundle<
          IUpgradeableComponentProvider, IUpgradeableComponentModifier, UpgradeableComponentModel> {
public:
    // One model serves as both sides. Being explicit, it keeps a model pointer from turning into a
    // bundle unnoticed.
    explicit UpgradeableComponentBundle(const std::shared_ptr<UpgradeableComponentModel>& model)
        : AbstractProviderModifierBundle(model) {}
    // Takes the sides separately, so neither has to be an UpgradeableComponentModel.
    UpgradeableComponentBundle(std::shared_ptr<IUpgradeableComponentProvider> provider,
                               std::shared_ptr<IUpgradeableComponentModifier> modifier)
        : AbstractProviderModifierBundle(std::move(provider), std::move(modifier)) {}
};

}  // namespace corvalla::economy::components
