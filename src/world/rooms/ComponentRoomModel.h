#pragma once

#include <memory>

#include "economy/components/IAreaUpgradeableComponentsCollectionProvider.h"
#include "economy/components/IUpgradeableComponentEffectModifier.h"
#include "world/rooms/AreaComponents.h"
#include "world/rooms/RoomModel.h"

namespace corvalla::world::rooms {

// A room with upgradeable components (kitchen, lobby, restroom, cleaning room, power room): the
// room base and the area's components, made from the room's own savegame record. The subclass
// runs the set-up steps of its components in its own order.
class ComponentRoomModel : public RoomModel,
                           public economy::components::IAreaUpgradeableComponentsCollectionProvider,
                           public economy::components::IUpgradeableComponentEffectModifier {
public:
    world::AreaType AreaType() const final { return RoomModel::AreaType(); }
    const economy::components::UpgradeableComponentDictionary& UpgradeableComponents() const final {
        return components_.Components();
    }
    const platform::rx::IReadOnlyReactiveDictionary<AreaInformationType, double>& AreaEffects() const final {
        return components_.AreaEffects();
    }
    const platform::rx::IReadOnlyReactiveProperty<double>& UpgradePercentage() const final {
        return components_.UpgradePercentage();
    }

protected:
    ComponentRoomModel(world::AreaType areaType,
                       const std::shared_ptr<IAllRoomsPersistence>& allRoomsPersistence,
                       const std::shared_ptr<IRoomUnlockData>& roomUnlockData)
        : RoomModel(areaType, allRoomsPersistence, roomUnlockData), components_(areaType, *disposer_) {}

    // One component model per component record of the room, in record order.
    void MakeComponents(const std::shared_ptr<area_data::IUpgradeableComponentsData>& data,
                        economy::components::UpgradeableComponentModel::Factory& componentFactory) {
        components_.MakeComponents(RoomPersistence().AllUpgradeableComponentPersistences(), data,
                                   componentFactory);
    }
    // The effect model over this room, which pushes the components' sum into SetValueFromUpgrades.
    void MakeEffectModel(economy::components::UpgradeableComponentsEffectModel::Factory& effectFactory) {
        components_.MakeEffectModel(effectFactory, *this, *this);
    }

    AreaComponents& Components() { return components_; }
    const AreaComponents& Components() const { return components_; }

private:
    AreaComponents components_;
};

}  // namespace corvalla::world::rooms
