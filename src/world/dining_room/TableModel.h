/*
 * Puts one table behind several narrow interfaces, so that code which reads it, unlocks it or
 * upgrades it sees just the part it needs. Little state lies in the class itself: the type and the
 * unlock flag are in the persistence record, the income is in a boostable value, and the
 * components with their effect lines are in AreaComponents. A value worked out from upgrades comes
 * in through SetValueFromUpgrades as the new income base, and readers follow the result through
 * IncomeAmount. Initialize has to run before the component getters are of use.
 */
#pragma once

#include <memory>
#include <optional>

#include "economy/boost/BoostableValue.h"
#include "economy/boost/IIncomeBoostCollectionProvider.h"
#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/components/IUpgradeableComponentEffectModifier.h"
#include "economy/components/UpgradeableComponentModel.h"
#include "economy/components/UpgradeableComponentsEffectModel.h"
#include "economy/staff/IAreaStaffCollectionProvider.h"
#include "economy/staff/IAreaStaffProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "world/area_data/IAreaBaseValuesData.h"
#include "world/area_data/ITableData.h"
#include "world/area_data/IUpgradeableComponentsData.h"
#include "world/dining_room/IDiningTablePersistence.h"
#include "world/dining_room/ITableModifier.h"
#include "world/dining_room/ITableProvider.h"
#include "world/rooms/AreaComponents.h"

namespace corvalla::world::dining_room {

// One dining table: its type, unlock flag, its own components, its income per served group (the
// components' summed value times the boost) and its eating time. Made by the dining room, which
// calls Initialize right after; the table's service machine is a separate object.
class TableModel final : public foundation::lifetime::AbstractDisposableFeature,
                         public ITableProvider,
                         public ITableModifier,
                         public economy::components::IAreaUpgradeableComponentsCollectionProvider,
                         public economy::components::IUpgradeableComponentEffectModifier {
public:
    using Dependencies = platform::di::Deps<
        platform::di::Arg<std::shared_ptr<IDiningTablePersistence>>,
        platform::di::Arg<std::shared_ptr<area_data::IUpgradeableComponentsData>>, area_data::ITableData,
        area_data::IAreaBaseValuesData, economy::components::UpgradeableComponentModel::Factory,
        economy::components::UpgradeableComponentsEffectModel::Factory,
        economy::staff::IAreaStaffCollectionProvider, economy::boost::IIncomeBoostCollectionProvider,
        economy::boost::BoostableValue::Factory>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // The first two arguments differ from table to table and are the ones the Factory below takes
    // at run time; the others are dependencies for the container to supply.
    TableModel(std::shared_ptr<IDiningTablePersistence> tablePersistence,
               std::shared_ptr<area_data::IUpgradeableComponentsData> componentData,
               std::shared_ptr<area_data::ITableData> tableData,
               const std::shared_ptr<area_data::IAreaBaseValuesData>& areaBaseValues,
               std::shared_ptr<economy::components::UpgradeableComponentModel::Factory> componentFactory,
               std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory> effectFactory,
               const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection,
               const std::shared_ptr<economy::boost::IIncomeBoostCollectionProvider>& incomeBoost,
               const std::shared_ptr<economy::boost::BoostableValue::Factory>& incomeFactory);
    using Factory = platform::di::Factory<TableModel, std::shared_ptr<IDiningTablePersistence>,
                                          std::shared_ptr<area_data::IUpgradeableComponentsData>>;

    // Makes the components, the effect model and the subscriptions of the percentage and the
    // effect lines. Two component records with one id throw ArgumentError.
    void Initialize();

    // ITableProvider
    TableType DiningTableType() const override { return tablePersistence_->DiningTableType(); }
    // The reference points into income_, so it must not be kept longer than the table.
    const platform::rx::IReadOnlyReactiveProperty<double>& IncomeAmount() const override {
        return income_->TotalValue();
    }
    // A plain number, not a reactive one: it is read from the area's base values once, in the
    // constructor.
    double DurationSeconds() const override { return durationSeconds_; }
    // The flag is that of the persistence record, the same one SetIsUnlocked writes, so there is
    // no second copy to keep in step.
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUnlocked() const override {
        return tablePersistence_->IsUnlocked();
    }
    // The base is what SetValueFromUpgrades last stored, while IncomeAmount gives the total.
    double BaseIncomeAmount() const override { return income_->BaseValue(); }

    // ITableModifier
    void SetIsUnlocked(bool value) override { tablePersistence_->IsUnlocked().SetValue(value); }
    // Sets the flag and nothing else: no cash is taken and OnTableUnlocked of TablesUnlockModel
    // does not fire. A purchase has to go through TablesUnlockModel::UnlockTable.
    void Unlock() override { SetIsUnlocked(true); }

    // IAreaUpgradeableComponentsCollectionProvider
    world::AreaType AreaType() const override { return world::AreaType::Dining; }
    // Filled by Initialize.
    const economy::components::UpgradeableComponentDictionary& UpgradeableComponents() const override {
        return components_.Components();
    }
    const platform::rx::IReadOnlyReactiveDictionary<AreaInformationType, double>& AreaEffects()
        const override {
        return components_.AreaEffects();
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& UpgradePercentage() const override {
        return components_.UpgradePercentage();
    }

    // IUpgradeableComponentEffectModifier
    void SetValueFromUpgrades(double value) override { income_->SetBaseValue(value); }

private:
    // The current cash, power and customer lines, read afresh for the tracking set up in
    // Initialize.
    rooms::AreaComponents::EffectLines EffectLines() const;

    // Members are initialized in the order declared here, whatever the constructor's list says.
    // The constructor has moved its pointer arguments away by then, so totalLevels_ reads
    // componentData_ and income_ reads tablePersistence_; both must stay below the member they
    // read.
    std::shared_ptr<IDiningTablePersistence> tablePersistence_;
    std::shared_ptr<area_data::IUpgradeableComponentsData> componentData_;
    std::shared_ptr<area_data::ITableData> tableData_;
    std::shared_ptr<economy::components::UpgradeableComponentModel::Factory> componentFactory_;
    std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory> effectFactory_;
    double durationSeconds_;
    // Gets the disposer of the base class at construction.
    rooms::AreaComponents components_;
    // Total of the component data, taken once; Initialize passes it on for the upgrade percentage.
    int totalLevels_;
    // Looked up with at(), so the Waiter entry has to exist when the table is constructed.
    std::shared_ptr<economy::staff::IAreaStaffProvider> waiterStaff_;
    // Created for the boost that matches this table's type.
    std::shared_ptr<economy::boost::BoostableValue> income_;
};

}  // namespace corvalla::world::dining_room
