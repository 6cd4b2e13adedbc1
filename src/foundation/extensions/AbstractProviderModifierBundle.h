#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "foundation/extensions/IProviderModifierBundle.h"

namespace corvalla::foundation::extensions {

// Base of the bundles of the features (tables, staff members, area staff, upgradeable components).
// A subclass names its three types and passes its model on.
template <typename TProvider, typename TModifier, typename TConcrete>
class AbstractProviderModifierBundle : public IProviderModifierBundle<TProvider, TModifier> {
public:
    std::shared_ptr<TProvider> Provider() const override { return provider_; }
    std::shared_ptr<TModifier> Modifier() const override { return modifier_; }

protected:
    AbstractProviderModifierBundle(std::shared_ptr<TProvider> provider, std::shared_ptr<TModifier> modifier)
        : provider_(std::move(provider)), modifier_(std::move(modifier)) {}

    // One model seen through both interfaces. A model that lacks one of them throws std::bad_cast;
    // a null model gives null for both.
    explicit AbstractProviderModifierBundle(const std::shared_ptr<TConcrete>& concrete)
        : provider_(As<TProvider>(concrete)), modifier_(As<TModifier>(concrete)) {}

private:
    template <typename TView>
    static std::shared_ptr<TView> As(const std::shared_ptr<TConcrete>& concrete) {
        if constexpr (std::is_convertible_v<TConcrete*, TView*>) {
            return concrete;
        } else {
            static_assert(std::is_polymorphic_v<TConcrete>,
                          "the model type can never implement this interface");
            auto view = std::dynamic_pointer_cast<TView>(concrete);
            if (concrete && !view) {
                throw std::bad_cast();
            }
            return view;
        }
    }

    std::shared_ptr<TProvider> provider_;
    std::shared_ptr<TModifier> modifier_;
};

}  // namespace corvalla::foundation::extensions
