#pragma once

#include <memory>
#include <vector>

#include "economy/components/IUpgradeableComponentPersistence.h"
#include "economy/components/UpgradeableComponentPersistence.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/savegame/UpgradeableComponentSavegame.h"

namespace corvalla::world::rooms {

// What the room and the table persistences share: an unlock flag that writes every value into
// the record at once, and one component persistence per component record, in record order.
// TRecord is RoomSavegame or DiningTableSavegame.
template <class TRecord>
class RecordPersistence {
public:
    using ComponentPersistences =
        std::vector<std::shared_ptr<economy::components::IUpgradeableComponentPersistence>>;

    RecordPersistence(std::shared_ptr<TRecord> record,
                      economy::components::UpgradeableComponentPersistence::Factory& componentFactory,
                      platform::rx::CompositeDisposable& disposer)
        : record_(std::move(record)), isUnlocked_(record_->IsUnlocked) {
        disposer.Add(isUnlocked_.AsDisposable());
        disposer.Add(
            isUnlocked_.Subscribe([record = record_.get()](bool value) { record->IsUnlocked = value; }));
        for (auto& component : record_->AllUpgradeableComponentSavegames) {
            // Aliasing pointers: each keeps the whole savegame alive, like the record's own.
            components_.push_back(componentFactory.Create(
                std::shared_ptr<shell::savegame::UpgradeableComponentSavegame>(record_, &component)));
        }
    }

    const TRecord& Record() const { return *record_; }
    platform::rx::ReactiveProperty<bool>& IsUnlocked() { return isUnlocked_; }
    const ComponentPersistences& Components() const { return components_; }

private:
    std::shared_ptr<TRecord> record_;
    platform::rx::ReactiveProperty<bool> isUnlocked_;
    ComponentPersistences components_;
};

}  // namespace corvalla::world::rooms
