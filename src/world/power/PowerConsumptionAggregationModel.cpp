/*
 * Adds up the power needs of the components in unlocked rooms and hands the total to the power
 * budget. The constructor gathers the component and unlock streams into one trigger, and Recompute
 * builds the sum anew on its signals.
 */
#include "world/power/PowerConsumptionAggregationModel.h"

#include <algorithm>
#include <utility>

#include "platform/rx/Observable.h"

namespace corvalla::world::power {

namespace rx = platform::rx;

PowerConsumptionAggregationModel::PowerConsumptionAggregationModel(
    std::vector<std::shared_ptr<economy::components::IAreaUpgradeableComponentsCollectionProvider>>
        collections,
    std::shared_ptr<IPowerConsumptionModifier> powerConsumptionModifier,
    std::shared_ptr<rooms::IRoomCollectionProvider> roomCollection)
    : collections_(std::move(collections)),
      powerConsumptionModifier_(std::move(powerConsumptionModifier)),
      roomCollection_(std::move(roomCollection)) {
    std::vector<rx::Observable<rx::Unit>> triggers;
    std::vector<AreaType> areas;
    for (const auto& collection : collections_) {
        for (const auto& [id, component] : collection->UpgradeableComponents()) {
            // The set of streams is fixed here, so a component added to a collection later would
            // not trigger a new sum.
            triggers.push_back(rx::AsObservable(component->Provider()->CurrentPowerRequirement()).AsUnit());
        }
        // Collections may share an area; its unlock stream is then added once, while Recompute
        // still counts the components of both.
        if (std::find(areas.begin(), areas.end(), collection->AreaType()) == areas.end()) {
            areas.push_back(collection->AreaType());
        }
    }
    for (AreaType area : areas) {
        triggers.push_back(rx::AsObservable(roomCollection_->GetRoomProvider(area)->IsUnlocked()).AsUnit());
    }
    disposer_->Add(rx::Merge(std::move(triggers)).Subscribe([this](rx::Unit) { Recompute(); }));
}

void PowerConsumptionAggregationModel::Recompute() {
    int used = 0;
    for (const auto& collection : collections_) {
        // A locked room adds nothing: with needs of 3 and 4 in an unlocked room and 5 in a locked
        // one, the total is 7, and unlocking the second makes it 12.
        if (!roomCollection_->GetRoomProvider(collection->AreaType())->IsUnlocked().Value()) {
            continue;
        }
        for (const auto& [id, component] : collection->UpgradeableComponents()) {
            used += component->Provider()->CurrentPowerRequirement().Value();
        }
    }
    powerConsumptionModifier_->SetPowerConsumption(used);
}

}  // namespace corvalla::world::power
