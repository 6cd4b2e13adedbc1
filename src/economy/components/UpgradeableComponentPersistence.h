#pragma once

#include <memory>

#include "economy/components/IUpgradeableComponentPersistence.h"
#include "platform/di/Factory.h"
#include "platform/rx/IDisposable.h"
#include "shell/savegame/UpgradeableComponentSavegame.h"

namespace corvalla::economy::components {

// One component's level around its UpgradeableComponentSavegame record (an entry of its room's or
// table's list); every value is written into the record at once, for as long as the persistence
// lives. The room and table persistences make one per record through the factory.
class UpgradeableComponentPersistence final : public IUpgradeableComponentPersistence {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<std::shared_ptr<shell::savegame::UpgradeableComponentSavegame>>>;
    explicit UpgradeableComponentPersistence(
        std::shared_ptr<shell::savegame::UpgradeableComponentSavegame> record);
    ~UpgradeableComponentPersistence() override;
    UpgradeableComponentPersistence(const UpgradeableComponentPersistence&) = delete;
    UpgradeableComponentPersistence& operator=(const UpgradeableComponentPersistence&) = delete;

    using Factory =
        platform::di::InterfaceFactory<IUpgradeableComponentPersistence, UpgradeableComponentPersistence,
                                       std::shared_ptr<shell::savegame::UpgradeableComponentSavegame>>;

    platform::rx::ReactiveProperty<int>& Level() override { return level_; }
    int ComponentId() const override { return componentId_; }

private:
    platform::rx::ReactiveProperty<int> level_;
    int componentId_;
    platform::rx::DisposablePtr recordWriter_;
};

}  // namespace corvalla::economy::components
