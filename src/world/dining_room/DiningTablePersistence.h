/*
 * Presents one saved dining table through IDiningTablePersistence by passing each getter on to a
 * shared RecordPersistence. The record is the only argument given to the factory at run time; the
 * component persistence factory is injected.
 */
#pragma once

#include <memory>

#include "economy/components/UpgradeableComponentPersistence.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Factory.h"
#include "platform/di/Dependencies.h"
#include "shell/savegame/DiningTableSavegame.h"
#include "world/dining_room/IDiningTablePersistence.h"
#include "world/rooms/RecordPersistence.h"

namespace corvalla::world::dining_room {

class DiningTablePersistence final : public foundation::lifetime::AbstractDisposableFeature,
                                     public IDiningTablePersistence {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<shell::savegame::DiningTableSavegame>>,
                           economy::components::UpgradeableComponentPersistence::Factory>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    // The disposer belongs to the base class, which is built before persistence_, so it can be
    // used in the initializer list; it must already be set by then.
    DiningTablePersistence(
        std::shared_ptr<shell::savegame::DiningTableSavegame> record,
        const std::shared_ptr<economy::components::UpgradeableComponentPersistence::Factory>&
            componentPersistenceFactory)
        : persistence_(std::move(record), *componentPersistenceFactory, *disposer_) {}
    using Factory =
        platform::di::Factory<DiningTablePersistence, std::shared_ptr<shell::savegame::DiningTableSavegame>>;

    // Read from the record on each call, so no second copy of the type has to be kept in step.
    TableType DiningTableType() const override { return persistence_.Record().DiningTableType; }
    platform::rx::ReactiveProperty<bool>& IsUnlocked() override { return persistence_.IsUnlocked(); }
    const rooms::RecordPersistence<shell::savegame::DiningTableSavegame>::ComponentPersistences&
    AllUpgradeableComponentPersistences() const override {
        return persistence_.Components();
    }

private:
    // The only state here: type, unlock flag and components all come from this one record.
    rooms::RecordPersistence<shell::savegame::DiningTableSavegame> persistence_;
};

}  // namespace corvalla::world::dining_room
