/*
 * Feeds the sum of an area's component values to its receiver. The constructor merges the
 * components' value streams into one subscription, and whichever stream reports, SendSum reads all
 * the values afresh, so there is no running total that could drift. The subscription is handed to
 * disposer_, which ends it.
 */
#include "economy/components/UpgradeableComponentsEffectModel.h"

#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/Observable.h"

namespace corvalla::economy::components {

namespace rx = platform::rx;

UpgradeableComponentsEffectModel::UpgradeableComponentsEffectModel(
    std::shared_ptr<IAreaUpgradeableComponentsCollectionProvider> collection,
    std::shared_ptr<IUpgradeableComponentEffectModifier> receiver)
    : collection_(collection.get()), receiver_(receiver.get()) {
    if (!collection) {
        throw platform::core::ArgumentNullError("collection");
    }
    if (!receiver) {
        throw platform::core::ArgumentNullError("receiver");
    }
    std::vector<rx::Observable<rx::Unit>> values;
    for (const auto& [id, bundle] : collection->UpgradeableComponents()) {
        values.push_back(bundle->Provider()->CurrentValue().AsUnit());
    }
    // With no components there is nothing to merge, so this model never calls the receiver, not
    // even with 0.
    if (!values.empty()) {
        disposer_->Add(rx::Merge(std::move(values)).Subscribe([this] { SendSum(); }));
    }
}

void UpgradeableComponentsEffectModel::SendSum() {
    double sum = 0.0;
    for (const auto& [id, bundle] : collection_->UpgradeableComponents()) {
        sum += bundle->Provider()->CurrentValue().Value();
    }
    receiver_->SetValueFromUpgrades(sum);
}

}  // namespace corvalla::economy::components
