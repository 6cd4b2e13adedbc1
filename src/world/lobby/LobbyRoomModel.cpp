/*
 * Assembles the lobby room from its base values, components, hosts and income boost. The
 * constructor sets the starting figures, creates the components and their effect model, and then
 * registers what the area information shows. EffectLines supplies those lines from the current
 * values whenever it is called.
 */
#include "world/lobby/LobbyRoomModel.h"

#include "economy/staff/StaffType.h"

namespace corvalla::world::lobby {

// The welcome time starts at the unshortened base, and baseDurationSeconds_ has to be declared
// before duration_ because members are initialised in declaration order. The staff collection must
// already hold a Host bundle.
LobbyRoomModel::LobbyRoomModel(
    const std::shared_ptr<rooms::IAllRoomsPersistence>& allRoomsPersistence,
    const std::shared_ptr<rooms::IRoomUnlockData>& roomUnlockData,
    const std::shared_ptr<area_data::ILobbyData>& lobbyData,
    const std::shared_ptr<area_data::IAreaBaseValuesData>& areaBaseValues,
    const std::shared_ptr<economy::components::UpgradeableComponentModel::Factory>& componentFactory,
    const std::shared_ptr<economy::components::UpgradeableComponentsEffectModel::Factory>& effectFactory,
    const std::shared_ptr<economy::staff::IAreaStaffCollectionProvider>& staffCollection,
    const std::shared_ptr<economy::boost::IIncomeBoostCollectionProvider>& incomeBoost,
    const std::shared_ptr<economy::boost::BoostableValue::Factory>& incomeFactory)
    : ComponentRoomModel(world::AreaType::Lobby, allRoomsPersistence, roomUnlockData),
      baseDurationSeconds_(areaBaseValues->GetBaseDurationSeconds(world::AreaType::Lobby)),
      duration_(baseDurationSeconds_),
      income_(incomeFactory->Create(incomeBoost->ForArea(world::AreaType::Lobby))),
      hostStaff_(
          staffCollection->AreaStaffBundlesByStaffType().at(economy::staff::StaffType::Host)->Provider()) {
    disposer_->Add(duration_.AsDisposable());
    income_->SetBaseValue(areaBaseValues->GetBaseIncomeAmount(world::AreaType::Lobby));
    // The components are made before the calls below that read them, such as the sum of power
    // requirements.
    MakeComponents(lobbyData, *componentFactory);
    MakeEffectModel(*effectFactory);
    Components().TrackUpgradePercentage(lobbyData->GetTotalLevels());
    // Welcome time and hired hosts both appear in the lines, so their change streams are passed
    // along with the callback that builds them.
    Components().TrackAreaEffects({duration_.AsUnit(), hostStaff_->HiredStaff().AsUnit()},
                                  [this] { return EffectLines(); });
    SetRequiredPower(Components().SumOfPowerRequirements());
}

rooms::AreaComponents::EffectLines LobbyRoomModel::EffectLines() const {
    // The Customers line shows the number of hired hosts. Braces reject an implicit conversion
    // from a run-time integer to double, hence the casts.
    return {{AreaInformationType::Time, duration_.Value()},
            {AreaInformationType::Power, static_cast<double>(Components().SumOfPowerRequirements())},
            {AreaInformationType::Customers, static_cast<double>(hostStaff_->HiredStaff().Value())}};
}

}  // namespace corvalla::world::lobby
