#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/components/IUpgradeableComponentEffectModifier.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"

namespace corvalla::economy::components {

// Keeps an area's effect equal to the sum of its components' current values: on every report of
// any component's CurrentValue (once per component when made, then each change) the receiver gets
// the whole sum again, in dictionary order. An area makes one, right after its components, with
// itself as both arguments.
class UpgradeableComponentsEffectModel final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<IAreaUpgradeableComponentsCollectionProvider>>,
                           platform::di::Arg<std::shared_ptr<IUpgradeableComponentEffectModifier>>>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    UpgradeableComponentsEffectModel(std::shared_ptr<IAreaUpgradeableComponentsCollectionProvider> collection,
                                     std::shared_ptr<IUpgradeableComponentEffectModifier> receiver);

    using Factory = platform::di::Factory<UpgradeableComponentsEffectModel,
                                          std::shared_ptr<IAreaUpgradeableComponentsCollectionProvider>,
                                          std::shared_ptr<IUpgradeableComponentEffectModifier>>;

private:
    void SendSum();

    // Not owned: the area owns this model and is both arguments (it may pass itself without
    // ownership); the subscription ends with this model, so neither is reached after the area.
    IAreaUpgradeableComponentsCollectionProvider* collection_;
    IUpgradeableComponentEffectModifier* receiver_;
};

}  // namespace corvalla::economy::components
