#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/components/IUpgradeableComponentEffectModifier.h"
#include "economy/components/IUpgradeableComponentPersistence.h"
#include "economy/components/UpgradeableComponentDictionary.h"
#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentsEffectModel.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "world/AreaInformationType.h"
#include "world/AreaType.h"
#include "world/area_data/IUpgradeableComponentsData.h"

namespace corvalla::world::rooms {

// The upgradeable components of one area (a room with components or a dining table) and what
// every such area derives from them. The area owns one and runs its steps in its own order:
//   MakeComponents       one component model per saved component record, keyed by id
//   MakeEffectModel      pushes the components' summed value into the area, at once and on change
//   TrackUpgradePercentage  sum of levels / total levels, on every level change
//   TrackAreaEffects     the effect lines, cleared and refilled whenever an input changes
// Everything it subscribes ends with the bag it was made with.
class AreaComponents {
public:
    using Persistences = std::vector<std::shared_ptr<economy::components::IUpgradeableComponentPersistence>>;
    using EffectLines = std::vector<std::pair<AreaInformationType, double>>;
    using Effects = platform::rx::ReactiveDictionary<AreaInformationType, double>;

    AreaComponents(world::AreaType areaType, platform::rx::CompositeDisposable& disposer);

    // Two records with one component id throw ArgumentError.
    void MakeComponents(const Persistences& persistences,
                        const std::shared_ptr<area_data::IUpgradeableComponentsData>& data,
                        economy::components::UpgradeableComponentModel::Factory& componentFactory);
    // The area passes itself; the effect model holds it without owning it and ends first.
    void MakeEffectModel(economy::components::UpgradeableComponentsEffectModel::Factory& effectFactory,
                         economy::components::IAreaUpgradeableComponentsCollectionProvider& collection,
                         economy::components::IUpgradeableComponentEffectModifier& receiver);
    // With no levels in the data the percentage is 0.
    void TrackUpgradePercentage(int totalLevels);
    // Rebuilds the lines from lines() on every element of the triggers: the components' levels and
    // power requirements (unless left out) and the area's own inputs.
    void TrackAreaEffects(std::vector<platform::rx::Observable<platform::rx::Unit>> areaTriggers,
                          std::function<EffectLines()> lines, bool componentTriggers = true);

    int SumOfPowerRequirements() const;
    int SumOfLevels() const;

    world::AreaType AreaType() const { return areaType_; }
    const economy::components::UpgradeableComponentDictionary& Components() const { return components_; }
    const platform::rx::IReadOnlyReactiveDictionary<AreaInformationType, double>& AreaEffects() const {
        return *areaEffects_;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& UpgradePercentage() const {
        return upgradePercentage_;
    }

private:
    std::vector<platform::rx::Observable<platform::rx::Unit>> LevelStreams() const;
    std::vector<platform::rx::Observable<platform::rx::Unit>> PowerStreams() const;
    void RebuildEffects(const EffectLines& lines);

    world::AreaType areaType_;
    platform::rx::CompositeDisposable& disposer_;
    economy::components::UpgradeableComponentDictionary components_;
    std::shared_ptr<economy::components::UpgradeableComponentsEffectModel> effectModel_;
    std::shared_ptr<Effects> areaEffects_ = std::make_shared<Effects>();
    platform::rx::ReactiveProperty<double> upgradePercentage_{0.0};
};

}  // namespace corvalla::world::rooms
