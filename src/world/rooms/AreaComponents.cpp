/*
 * Gives a room its components and the values derived from them. MakeComponents has to run first,
 * because the tracking methods collect their streams from the components present at that moment.
 * After that, level changes update the upgrade percentage, and the chosen triggers rebuild the
 * area's effect lines.
 */
#include "world/rooms/AreaComponents.h"

#include "world/DisposeHandles.h"

namespace corvalla::world::rooms {

namespace rx = platform::rx;
using economy::components::UpgradeableComponentBundle;

namespace {

// A pointer to an object someone else owns, for factories that take shared pointers.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    // Shares an empty owner, so the pointer is not null yet never deletes the object. The object
    // must outlive all copies.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace

AreaComponents::AreaComponents(world::AreaType areaType, rx::CompositeDisposable& disposer)
    : areaType_(areaType), disposer_(disposer) {
    disposer_.Add(DisposeHandles::DisposeWeakly(areaEffects_));
    disposer_.Add(upgradePercentage_.AsDisposable());
}

void AreaComponents::MakeComponents(
    const Persistences& persistences, const std::shared_ptr<area_data::IUpgradeableComponentsData>& data,
    economy::components::UpgradeableComponentModel::Factory& componentFactory) {
    for (const auto& persistence : persistences) {
        auto model = componentFactory.Create(areaType_, persistence, data);
        components_.Add(persistence->ComponentId(), std::make_shared<UpgradeableComponentBundle>(model));
    }
}

void AreaComponents::MakeEffectModel(
    economy::components::UpgradeableComponentsEffectModel::Factory& effectFactory,
    economy::components::IAreaUpgradeableComponentsCollectionProvider& collection,
    economy::components::IUpgradeableComponentEffectModifier& receiver) {
    // Both arguments are passed without ownership and must outlive the effect model. A room that
    // passes itself is therefore not kept alive by its own effect model.
    effectModel_ = effectFactory.Create(Unowned(collection), Unowned(receiver));
}

void AreaComponents::TrackUpgradePercentage(int totalLevels) {
    auto update = [this, totalLevels] {
        // A fraction, not a number out of 100: levels 2 and 3 out of 20 give 0.25. The cast
        // prevents integer division, and a total of 0 gives 0.0 instead of dividing by zero.
        upgradePercentage_.SetValue(totalLevels == 0 ? 0.0
                                                     : static_cast<double>(SumOfLevels()) / totalLevels);
    };
    auto levels = LevelStreams();
    // With no level to listen to, nothing would ever call update, so it is called once here.
    if (levels.empty()) {
        update();
        return;
    }
    disposer_.Add(rx::Merge(std::move(levels)).Subscribe([update](rx::Unit) { update(); }));
}

// Component triggers are optional, for areas whose lines do not depend on power needs or levels.
// The lines function runs again on each trigger, so it must read current values and whatever it
// captures must outlive the subscription.
void AreaComponents::TrackAreaEffects(std::vector<rx::Observable<rx::Unit>> areaTriggers,
                                      std::function<EffectLines()> lines, bool componentTriggers) {
    std::vector<rx::Observable<rx::Unit>> triggers;
    if (componentTriggers) {
        for (auto& stream : PowerStreams()) {
            triggers.push_back(std::move(stream));
        }
        for (auto& stream : LevelStreams()) {
            triggers.push_back(std::move(stream));
        }
    }
    for (auto& stream : areaTriggers) {
        triggers.push_back(std::move(stream));
    }
    disposer_.Add(rx::Merge(std::move(triggers)).Subscribe([this, lines = std::move(lines)](rx::Unit) {
        RebuildEffects(lines());
    }));
}

// Uses the requirement at the current level and takes no account of whether the room is unlocked.
int AreaComponents::SumOfPowerRequirements() const {
    int sum = 0;
    for (const auto& [id, bundle] : components_) {
        sum += bundle->Provider()->CurrentPowerRequirement().Value();
    }
    return sum;
}

int AreaComponents::SumOfLevels() const {
    int sum = 0;
    for (const auto& [id, bundle] : components_) {
        sum += bundle->Provider()->Level().Value();
    }
    return sum;
}

// A snapshot: a component added after this call has no stream in the result.
std::vector<rx::Observable<rx::Unit>> AreaComponents::LevelStreams() const {
    std::vector<rx::Observable<rx::Unit>> streams;
    for (const auto& [id, bundle] : components_) {
        streams.push_back(bundle->Provider()->Level().AsUnit());
    }
    return streams;
}

std::vector<rx::Observable<rx::Unit>> AreaComponents::PowerStreams() const {
    std::vector<rx::Observable<rx::Unit>> streams;
    for (const auto& [id, bundle] : components_) {
        streams.push_back(bundle->Provider()->CurrentPowerRequirement().AsUnit());
    }
    return streams;
}

void AreaComponents::RebuildEffects(const EffectLines& lines) {
    // Cleared first, so that a type missing from the new lines does not keep its old value.
    areaEffects_->Clear();
    for (const auto& [type, value] : lines) {
        areaEffects_->Set(type, value);
    }
}

}  // namespace corvalla::world::rooms
