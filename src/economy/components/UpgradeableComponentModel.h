#pragma once

#include <memory>

#include "economy/cash/ICashModifier.h"
#include "economy/cash/ICashProvider.h"
#include "economy/components/IUpgradeableComponentModifier.h"
#include "economy/components/IUpgradeableComponentPersistence.h"
#include "economy/components/IUpgradeableComponentProvider.h"
#include "economy/stars/IStarsModifier.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/AreaType.h"
#include "world/area_data/IExperienceGainData.h"
#include "world/area_data/IUpgradeableComponentsData.h"
#include "world/power/IPowerConsumptionProvider.h"

namespace corvalla::economy::components {

// One component of an area: its stored level, the values the design data gives at this level and
// the next, and the two commands. Every derived value is refreshed after construction, each
// upgrade and each reset, in this order: IsMaxLevel, UpgradeCost, CurrentValue, NextLevel,
// NextLevelValue, NextLevelPowerRequirement, CurrentPowerRequirement (the last two always
// published). CanAfford and CanUpgrade follow the cash, the power budget and the refresh as it
// runs.
//
// A component whose area draws no power (the generators) is never refused for lack of power, so a
// restaurant over its power budget can always buy its way out with a bigger generator.
//
// The design data object must also be the area's IExperienceGainData (every component reader is).
class UpgradeableComponentModel final : public foundation::lifetime::AbstractDisposableFeature,
                                        public IUpgradeableComponentProvider,
                                        public IUpgradeableComponentModifier {
public:
    using Data = world::area_data::IUpgradeableComponentsData;
    using Dependencies =
        platform::di::Deps<platform::di::Arg<world::AreaType>,
                           platform::di::Arg<std::shared_ptr<IUpgradeableComponentPersistence>>,
                           platform::di::Arg<std::shared_ptr<Data>>, stars::IStarsModifier,
                           cash::ICashProvider, cash::ICashModifier, world::power::IPowerConsumptionProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // Throws ArgumentOutOfRangeError naming "areaId" for an area type outside 1..9 and
    // ArgumentError when the data gives no experience; the data's KeyNotFoundError for an unknown
    // component id or a missing row at the current or next level.
    UpgradeableComponentModel(
        world::AreaType areaType, std::shared_ptr<IUpgradeableComponentPersistence> persistence,
        std::shared_ptr<Data> data, std::shared_ptr<stars::IStarsModifier> starsModifier,
        std::shared_ptr<cash::ICashProvider> cashProvider, std::shared_ptr<cash::ICashModifier> cashModifier,
        std::shared_ptr<world::power::IPowerConsumptionProvider> powerConsumptionProvider);

    // Areas make their components with it: (area type, persistence, the area's design data).
    using Factory =
        platform::di::Factory<UpgradeableComponentModel, world::AreaType,
                              std::shared_ptr<IUpgradeableComponentPersistence>, std::shared_ptr<Data>>;

    // The largest finite double: the price shown at the maximum level.
    static constexpr double MaxLevelUpgradeCost = 1.7976931348623157e308;

    void IncrementLevel() override;
    void Reset() override;

    const platform::rx::IReadOnlyReactiveProperty<double>& UpgradeCost() const override {
        return upgradeCost_;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override { return isUnlocked_; }
    int ComponentId() const override { return persistence_->ComponentId(); }
    world::AreaType AreaId() const override { return areaId_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanAfford() const override { return canAfford_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& CanUpgrade() const override { return canUpgrade_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsMaxLevel() const override { return isMaxLevel_; }
    const platform::rx::IReadOnlyReactiveProperty<int>& Level() const override {
        return persistence_->Level();
    }
    const platform::rx::IReadOnlyReactiveProperty<int>& NextLevel() const override { return nextLevel_; }
    const platform::rx::IReadOnlyReactiveProperty<int>& CurrentPowerRequirement() const override {
        return currentPowerRequirement_;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& CurrentValue() const override {
        return currentValue_;
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& NextLevelValue() const override {
        return nextLevelValue_;
    }
    const platform::rx::IReadOnlyReactiveProperty<int>& NextLevelPowerRequirement() const override {
        return nextLevelPowerRequirement_;
    }
    bool RequiresPower() const override { return requiresPower_; }
    bool EnoughPowerToUpgrade() const override;
    int GetPowerRequirementAtLevel(int level) const override;

private:
    void SetUp();
    void Refresh();
    void RefreshIsMaxLevel();
    void RefreshCanAfford();
    void RefreshCanUpgrade();
    void RefreshIsUnlocked();

    std::shared_ptr<IUpgradeableComponentPersistence> persistence_;
    std::shared_ptr<Data> data_;
    std::shared_ptr<world::area_data::IExperienceGainData> experienceData_;
    std::shared_ptr<stars::IStarsModifier> starsModifier_;
    std::shared_ptr<cash::ICashProvider> cashProvider_;
    std::shared_ptr<cash::ICashModifier> cashModifier_;
    std::shared_ptr<world::power::IPowerConsumptionProvider> powerConsumptionProvider_;
    world::AreaType areaId_;
    bool requiresPower_ = true;
    platform::rx::ReactiveProperty<double> upgradeCost_{0.0};
    platform::rx::ReactiveProperty<int> nextLevel_{0};
    platform::rx::ReactiveProperty<double> currentValue_{0.0};
    platform::rx::ReactiveProperty<double> nextLevelValue_{0.0};
    platform::rx::ReactiveProperty<int> nextLevelPowerRequirement_{0};
    platform::rx::ReactiveProperty<int> currentPowerRequirement_{0};
    platform::rx::ReactiveProperty<bool> isMaxLevel_{false};
    platform::rx::ReactiveProperty<bool> canUpgrade_{false};
    platform::rx::ReactiveProperty<bool> canAfford_{false};
    platform::rx::ReactiveProperty<bool> isUnlocked_{false};
};

}  // namespace corvalla::economy::components
