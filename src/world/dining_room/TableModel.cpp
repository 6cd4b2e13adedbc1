/*
 * Wires up the numbers of one dining table. The constructor reads the values that stay fixed, such
 * as the duration and the level total, and looks up the waiter staff and the income, but makes no
 * components. Initialize then makes those, gives them an effect model that works back on this
 * table, and sets up the upgrade percentage and the effect lines.
 */
#include "world/dining_room/TableModel.h"

#include "economy/staff/StaffType.h"

namespace corvalla::world::dining_room {

TableModel::TableModel(
    std::shared_ptr<IDiningTablePersistence> tablePersistence,
    std::shared_ptr<area_data::IUpgradeableComponentsData> componentData,
    std::shared_ptr<area_data::ITableData> tableData,
    const std::shared_ptr<area_data::IAreaBaseValuesData>& areaBaseValues,
    std::shared_ptr<economy::components::UpgradeableComponentModel::Factory> componentFactory,
    std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory> effectFactory,
    const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection,
    const std::shared_ptr<economy::boost::IIncomeBoostCollectionProvider>& incomeBoost,
    const std::shared_ptr<economy::boost::BoostableValue::Factory>& incomeFactory)
    : tablePersistence_(std::move(tablePersistence)),
      componentData_(std::move(componentData)),
      tableData_(std::move(tableData)),
      componentFactory_(std::move(componentFactory)),
      effectFactory_(std::move(effectFactory)),
      durationSeconds_(areaBaseValues->GetBaseDurationSeconds(world::AreaType::Dining)),
      components_(world::AreaType::Dining, *disposer_),
      totalLevels_(componentData_->GetTotalLevels()),
      waiterStaff_(
          staffCollection->AreaStaffBundlesByStaffType().at(economy::staff::StaffType::Waiter)->Provider()),
      income_(incomeFactory->Create(incomeBoost->ForTable(tablePersistence_->DiningTableType()))) {}

void TableModel::Initialize() {
    // The components come first because the steps below work on them.
    components_.MakeComponents(tablePersistence_->AllUpgradeableComponentPersistences(), componentData_,
                               *componentFactory_);
    // The table is passed twice, once for each role it implements: as the collection of components
    // and as the modifier that takes the resulting value through SetValueFromUpgrades.
    components_.MakeEffectModel(*effectFactory_, *this, *this);
    components_.TrackUpgradePercentage(totalLevels_);
    // Both streams are reduced to bare signals, since EffectLines reads the current values itself.
    components_.TrackAreaEffects({income_->TotalValue().AsUnit(), waiterStaff_->HiredStaff().AsUnit()},
                                 [this] { return EffectLines(); });
}

// Builds the lines anew on each call and caches nothing. The lines carry doubles, hence the casts.
rooms::AreaComponents::EffectLines TableModel::EffectLines() const {
    return {
        {AreaInformationType::Cash, income_->TotalValue().Value()},
        {AreaInformationType::Power, static_cast<double>(components_.SumOfPowerRequirements())},
        {AreaInformationType::Customers, static_cast<double>(tableData_->GetMaxSlots(DiningTableType()))}};
}

}  // namespace corvalla::world::dining_room
