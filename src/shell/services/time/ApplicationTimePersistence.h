#pragma once

#include <memory>

#include "foundation/lifetime/IDisposer.h"
#include "foundation/savegame/ISavegameScheduler.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"
#include "shell/savegame/ApplicationTimeSavegame.h"
#include "shell/services/time/IApplicationTimePersistence.h"

namespace corvalla::shell::services::time {

// Stamps the current UTC time into the savegame's ApplicationTimeSavegame just before every full
// save (pause, quit, replacement); the periodic saves leave the stamp alone. The record is held
// by an aliasing pointer into the loaded savegame.
class ApplicationTimePersistence final : public IApplicationTimePersistence,
                                         public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IApplicationTimePersistence>;
    using Dependencies =
        platform::di::Deps<savegame::ApplicationTimeSavegame, foundation::savegame::ISavegameScheduler,
                           platform::rx::IScheduler, foundation::lifetime::IDisposer>;
    ApplicationTimePersistence(std::shared_ptr<savegame::ApplicationTimeSavegame> record,
                               std::shared_ptr<foundation::savegame::ISavegameScheduler> savegameScheduler,
                               std::shared_ptr<platform::rx::IScheduler> scheduler,
                               std::shared_ptr<foundation::lifetime::IDisposer> disposer);

    // Starts stamping; the subscription lives in the savegame scene's bag.
    void Initialize() override;

    platform::time::DateTime LastSavedTimeStamp() const override;

private:
    std::shared_ptr<savegame::ApplicationTimeSavegame> record_;
    std::shared_ptr<foundation::savegame::ISavegameScheduler> savegameScheduler_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    std::shared_ptr<foundation::lifetime::IDisposer> disposer_;
};

}  // namespace corvalla::shell::services::time
