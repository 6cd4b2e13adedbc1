#pragma once

#include <memory>
#include <vector>

#include "foundation/events/IDispatcher.h"
#include "foundation/lifetime/IDisposer.h"
#include "foundation/logging/ILogger.h"
#include "foundation/savegame/ISavegame.h"
#include "foundation/savegame/ISavegameReplacerService.h"
#include "foundation/savegame/ISavegameSaver.h"
#include "foundation/savegame/ISavegameScheduler.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/IScheduler.h"

namespace corvalla::foundation::savegame {

// Saves the held savegame through every saver:
// - on pause and on quit, and at once when the savegame is replaced: first the before-saving
//   signal, then each saver in order, then a wait (bounded by each saver) until all is stored;
// - each saver on its own timer, one Interval after construction and every Interval after that,
//   without the signal. The timers run on the scaled clock, so they rest while the game is paused.
// A saver that fails is logged at Error and the others still save; a failing before-saving
// listener is logged and the save goes ahead. No failure reaches the pause, quit or timer
// notification, so the timers keep going. The subscriptions live in the given bag.
class SavegameScheduler final : public ISavegameScheduler, public ISavegameReplacerService {
public:
    using Interfaces = platform::di::Interfaces<ISavegameScheduler, ISavegameReplacerService>;
    using Dependencies =
        platform::di::Deps<platform::di::List<ISavegameSaver>, ISavegame, events::IDispatcher,
                           lifetime::IDisposer, platform::rx::IScheduler, logging::ILogger>;

    // savegame may be null: nothing is written until one is given. Throws
    // core::ArgumentOutOfRangeError for a saver whose interval is not positive.
    SavegameScheduler(std::vector<std::shared_ptr<ISavegameSaver>> savers,
                      std::shared_ptr<ISavegame> savegame, std::shared_ptr<events::IDispatcher> dispatcher,
                      std::shared_ptr<lifetime::IDisposer> disposer,
                      std::shared_ptr<platform::rx::IScheduler> scheduler,
                      std::shared_ptr<logging::ILogger> logger);

    platform::rx::Observable<platform::rx::Unit> OnBeforeSaving() const override;
    void ReplaceSavegame(std::shared_ptr<ISavegame> savegame) override;

    // The before-saving signal, then every saver in order, then every saver's Flush.
    void SaveAll();

private:
    class State;

    // Shared with the subscriptions, so a tick can never reach a destroyed scheduler.
    std::shared_ptr<State> state_;
};

}  // namespace corvalla::foundation::savegame
