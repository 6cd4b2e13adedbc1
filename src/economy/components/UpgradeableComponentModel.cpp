/*
 * Runs one component's level: buying the next one, resetting it, and deriving price, values and
 * power needs from the design data. The stored level is the source; Refresh recomputes most
 * derived values from it, while subscriptions made in SetUp keep affordability, upgradeability and
 * ownership in step. A command changes the level first and calls Refresh last, so in between the
 * derived values still describe the old level.
 */
#include "economy/components/UpgradeableComponentModel.h"

#include "platform/core/Errors.h"
#include "platform/rx/Observable.h"

namespace corvalla::economy::components {

namespace rx = platform::rx;

namespace {

// Runs in the constructor's initializer list, before its body. Null is tested apart from the cast,
// because casting a null pointer also gives null and would report the wrong error.
std::shared_ptr<world::area_data::IExperienceGainData> ExperienceOf(
    const std::shared_ptr<world::area_data::IUpgradeableComponentsData>& data) {
    if (!data) {
        throw platform::core::ArgumentNullError("data");
    }
    auto experience = std::dynamic_pointer_cast<world::area_data::IExperienceGainData>(data);
    if (!experience) {
        throw platform::core::ArgumentError("The component data gives no experience (IExperienceGainData)");
    }
    return experience;
}

}  // namespace

UpgradeableComponentModel::UpgradeableComponentModel(
    world::AreaType areaType, std::shared_ptr<IUpgradeableComponentPersistence> persistence,
    std::shared_ptr<Data> data, std::shared_ptr<stars::IStarsModifier> starsModifier,
    std::shared_ptr<cash::ICashProvider> cashProvider, std::shared_ptr<cash::ICashModifier> cashModifier,
    std::shared_ptr<world::power::IPowerConsumptionProvider> powerConsumptionProvider)
    : persistence_(std::move(persistence)),
      data_(std::move(data)),
      experienceData_(ExperienceOf(data_)),
      starsModifier_(std::move(starsModifier)),
      cashProvider_(std::move(cashProvider)),
      cashModifier_(std::move(cashModifier)),
      powerConsumptionProvider_(std::move(powerConsumptionProvider)),
      areaId_(areaType) {
    // Must come before SetUp, which reads the level through this pointer.
    if (!persistence_) {
        throw platform::core::ArgumentNullError("persistence");
    }
    // Three loops, because properties of double, int and bool are different types and cannot share
    // one list.
    for (auto* property : {&upgradeCost_, &currentValue_, &nextLevelValue_}) {
        disposer_->Add(property->AsDisposable());
    }
    for (auto* property : {&nextLevel_, &nextLevelPowerRequirement_, &currentPowerRequirement_}) {
        disposer_->Add(property->AsDisposable());
    }
    for (auto* property : {&isMaxLevel_, &canAfford_, &canUpgrade_, &isUnlocked_}) {
        disposer_->Add(property->AsDisposable());
    }
    // Subscriptions come first so that they see the values Refresh publishes; Refresh does not
    // itself call RefreshCanAfford or RefreshCanUpgrade.
    SetUp();
    RefreshIsMaxLevel();
    Refresh();
}

void UpgradeableComponentModel::SetUp() {
    requiresPower_ = data_->RequiresPower(areaId_);
    disposer_->Add(rx::Merge(upgradeCost_.AsUnit(), cashProvider_->Amount().AsUnit()).Subscribe([this] {
        RefreshCanAfford();
    }));
    disposer_->Add(persistence_->Level().Subscribe([this] { RefreshIsUnlocked(); }));
    // Every input of RefreshCanUpgrade is merged here; a new condition there needs its source
    // added to this list.
    disposer_->Add(rx::Merge(canAfford_.AsUnit(), isMaxLevel_.AsUnit(), persistence_->Level().AsUnit(),
                             nextLevelPowerRequirement_.AsUnit(), currentPowerRequirement_.AsUnit(),
                             powerConsumptionProvider_->MaxPowerConsumption().AsUnit(),
                             powerConsumptionProvider_->PowerConsumption().AsUnit())
                       .Subscribe([this] { RefreshCanUpgrade(); }));
}

// Both conditions are recomputed here, so a purchase does not rely on flags published earlier.
void UpgradeableComponentModel::IncrementLevel() {
    RefreshIsMaxLevel();
    if (isMaxLevel_.Value()) {
        return;
    }
    RefreshCanAfford();
    if (!canAfford_.Value()) {
        return;
    }
    auto& level = persistence_->Level();
    // No Refresh may run between this line and the deduction. Going from level 2 to 3,
    // upgradeCost_ still holds the price of level 3; after Refresh it holds that of level 4.
    level.SetValue(level.Value() + 1);
    // The price of the level just reached; CanAfford made sure the cash covers it.
    cashModifier_->TryDeduct(upgradeCost_.Value());
    starsModifier_->GainExperience(
        experienceData_->ExperienceGainForComponentAtLevel(ComponentId(), level.Value()));
    Refresh();
}

// Cash is left alone: what was paid for the levels is not returned.
void UpgradeableComponentModel::Reset() {
    auto& level = persistence_->Level();
    const int oldLevel = level.Value();
    const int startLevel = data_->GetStartLevel(ComponentId());
    level.SetValue(startLevel);
    for (int removed = startLevel; removed <= oldLevel; ++removed) {
        starsModifier_->GainExperience(
            -experienceData_->ExperienceGainForComponentAtLevel(ComponentId(), removed));
    }
    Refresh();
}

bool UpgradeableComponentModel::EnoughPowerToUpgrade() const {
    if (!requiresPower_) {
        return true;
    }
    // Only the extra need counts: with 15 now and 22 at the next level, the budget is asked for 7.
    return powerConsumptionProvider_->EnoughPowerLeft(nextLevelPowerRequirement_.Value() -
                                                      currentPowerRequirement_.Value());
}

int UpgradeableComponentModel::GetPowerRequirementAtLevel(int level) const {
    return data_->GetPowerConsumption(ComponentId(), level);
}

void UpgradeableComponentModel::Refresh() {
    RefreshIsMaxLevel();
    const int level = persistence_->Level().Value();
    const bool isMaxLevel = isMaxLevel_.Value();
    // Level + 1 has no row at the maximum, so the data is not asked for its price there.
    upgradeCost_.SetValue(isMaxLevel ? MaxLevelUpgradeCost : data_->GetUpgradeCost(ComponentId(), level + 1));
    currentValue_.SetValue(data_->GetValueAtLevel(ComponentId(), level));
    nextLevel_.SetValue(isMaxLevel ? level : level + 1);
    // Reads nextLevel_, so it has to follow the line that sets it. At the maximum both are the
    // current level.
    nextLevelValue_.SetValue(data_->GetValueAtLevel(ComponentId(), nextLevel_.Value()));
    nextLevelPowerRequirement_.SetValueAndForceNotify(
        data_->GetPowerConsumption(ComponentId(), nextLevel_.Value()));
    // Set after the next level's need, so CanUpgrade may briefly use a new and an old number. If
    // the needs are 10, 15 and 22, an upgrade to the second level first compares 22 with 10, then
    // 22 with 15; the forced notification brings the final check.
    currentPowerRequirement_.SetValueAndForceNotify(data_->GetPowerConsumption(ComponentId(), level));
}

void UpgradeableComponentModel::RefreshIsMaxLevel() {
    // The maximum is not a stored number: it is reached when the data has no row for the following
    // level.
    isMaxLevel_.SetValue(!data_->HasLevel(ComponentId(), persistence_->Level().Value() + 1));
}

void UpgradeableComponentModel::RefreshCanAfford() {
    canAfford_.SetValue(cashProvider_->Amount().Value() >= upgradeCost_.Value());
}

void UpgradeableComponentModel::RefreshCanUpgrade() {
    // The power budget is asked last, and only for a component that is affordable and below its
    // maximum.
    canUpgrade_.SetValue(canAfford_.Value() && !isMaxLevel_.Value() && EnoughPowerToUpgrade());
}

void UpgradeableComponentModel::RefreshIsUnlocked() {
    isUnlocked_.SetValue(persistence_->Level().Value() > 0);
}

}  // namespace corvalla::economy::components
