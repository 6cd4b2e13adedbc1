/*
 * Presents one room's savegame record to the rooms code as an area, a writable unlock flag and the
 * persistences of its upgradeable components. The accessors forward to a single RecordPersistence,
 * built from the record, the component factory and this object's disposer.
 */
#pragma once

#include <memory>

#include "economy/components/UpgradeableComponentPersistence.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/RoomSavegame.h"
#include "world/rooms/IRoomPersistence.h"
#include "world/rooms/RecordPersistence.h"

namespace corvalla::world::rooms {

class RoomPersistence final : public foundation::lifetime::AbstractDisposableFeature,
                              public IRoomPersistence {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<shell::savegame::RoomSavegame>>,
                                            economy::components::UpgradeableComponentPersistence::Factory>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // The base class is constructed before persistence_, so disposer_ can be used here already,
    // ahead of the injection listed in PostInject. The component factory must not be null, since
    // it is dereferenced at once.
    RoomPersistence(std::shared_ptr<shell::savegame::RoomSavegame> record,
                    const std::shared_ptr<economy::components::UpgradeableComponentPersistence::Factory>&
                        componentPersistenceFactory)
        : persistence_(std::move(record), *componentPersistenceFactory, *disposer_) {}
    using Factory = platform::di::Factory<RoomPersistence, std::shared_ptr<shell::savegame::RoomSavegame>>;

    world::AreaType AreaType() const override { return persistence_.Record().AreaType; }
    // Returns the property itself and not a copy of its value, which is how RoomModel both reads
    // the flag and sets it.
    platform::rx::ReactiveProperty<bool>& IsUnlocked() override { return persistence_.IsUnlocked(); }
    const RecordPersistence<shell::savegame::RoomSavegame>::ComponentPersistences&
    AllUpgradeableComponentPersistences() const override {
        return persistence_.Components();
    }

private:
    RecordPersistence<shell::savegame::RoomSavegame> persistence_;
};

}  // namespace corvalla::world::rooms
