/*
 * Writes one held savegame through a list of savers, on application events, on replacement and on
 * timers. The public class checks its arguments, wires the subscriptions and forwards calls, while
 * State holds the data and does the work. Timer ticks go straight to State::Save for one saver;
 * everything else goes through State::SaveAll. Listener and saver exceptions are caught and logged
 * inside State, so one failure cannot cut a round short.
 */
#include "foundation/savegame/SavegameScheduler.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <utility>

#include "foundation/extensions/TypeNameExtensions.h"
#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"
#include "platform/rx/Subject.h"

namespace corvalla::foundation::savegame {

using logging::LoggerExtensions;
using platform::rx::Unit;

namespace {

// "LocalSaver" rather than "corvalla::foundation::savegame::LocalSaver".
std::string ShortTypeName(const ISavegameSaver& saver) {
    // typeid on the reference yields the concrete saver's type, not the interface.
    std::string name = extensions::TypeNameExtensions::Demangle(typeid(saver));
    const auto separator = name.rfind("::");
    // The 2 skips the separator itself: in "a::LocalSaver" it is found at 1, so the name starts at
    // 3.
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace

class SavegameScheduler::State {
public:
    State(std::vector<std::shared_ptr<ISavegameSaver>> savers, std::shared_ptr<ISavegame> savegame,
          std::shared_ptr<logging::ILogger> logger)
        : savers_(std::move(savers)), savegame_(std::move(savegame)), logger_(std::move(logger)) {}

    const std::vector<std::shared_ptr<ISavegameSaver>>& Savers() const { return savers_; }
    platform::rx::Observable<Unit> OnBeforeSaving() const {
        return platform::rx::AsObservable(onBeforeSaving_);
    }
    // Null is not checked here; ReplaceSavegame rejects it before calling.
    void Hold(std::shared_ptr<ISavegame> savegame) { savegame_ = std::move(savegame); }

    void SaveAll() {
        // The signal comes before savegame_ is read, so changes made by a listener, even a
        // replaced savegame, are part of this round.
        SignalBeforeSaving();
        for (const auto& saver : savers_) {
            Save(*saver);
        }
        // The application may be stopped or killed right after a pause or quit: wait for the disk.
        for (const auto& saver : savers_) {
            Flush(*saver);
        }
    }

    void Save(ISavegameSaver& saver) {
        // Held locally: a listener or saver may replace the savegame while this one is written.
        const std::shared_ptr<ISavegame> savegame = savegame_;
        // With no savegame held only the writing is skipped; SaveAll still signals and flushes.
        if (!savegame) {
            return;
        }
        // Caught for each saver, so the loop in SaveAll moves on to the next one.
        try {
            saver.Save(*savegame);
        } catch (...) {
            LoggerExtensions::Error(*logger_,
                                    "{0} couldn't save the savegame; the file keeps its last saved state.",
                                    std::current_exception(), ShortTypeName(saver));
        }
    }

private:
    void Flush(ISavegameSaver& saver) {
        try {
            saver.Flush();
        } catch (...) {
            LoggerExtensions::Error(*logger_, "{0} couldn't finish storing the savegame.",
                                    std::current_exception(), ShortTypeName(saver));
        }
    }

    void SignalBeforeSaving() {
        try {
            onBeforeSaving_.OnNext(Unit{});
        } catch (...) {
            LoggerExtensions::Error(*logger_,
                                    "A before-saving listener failed; the savegame is saved anyway.",
                                    std::current_exception());
        }
    }

    platform::rx::Subject<Unit> onBeforeSaving_;
    std::vector<std::shared_ptr<ISavegameSaver>> savers_;
    std::shared_ptr<ISavegame> savegame_;
    std::shared_ptr<logging::ILogger> logger_;
};

SavegameScheduler::SavegameScheduler(std::vector<std::shared_ptr<ISavegameSaver>> savers,
                                     std::shared_ptr<ISavegame> savegame,
                                     std::shared_ptr<events::IDispatcher> dispatcher,
                                     std::shared_ptr<lifetime::IDisposer> disposer,
                                     std::shared_ptr<platform::rx::IScheduler> scheduler,
                                     std::shared_ptr<logging::ILogger> logger) {
    // All savers are checked before anything is moved or subscribed, so a throw here leaves no
    // subscription behind.
    for (const auto& saver : savers) {
        if (!saver) {
            throw platform::core::ArgumentNullError("savers");
        }
        if (saver->Interval().Ticks() <= 0) {
            throw platform::core::ArgumentOutOfRangeError("savers", "A saver's interval must be positive");
        }
    }
    state_ = std::make_shared<State>(std::move(savers), std::move(savegame), std::move(logger));

    // The lambda copies the shared pointer instead of capturing this, so State and its savers live
    // as long as a subscription does.
    auto saveAll = [state = state_](const Unit&) { state->SaveAll(); };
    disposer->Add(dispatcher->OnPauseEnter().Subscribe(saveAll));
    disposer->Add(dispatcher->OnQuit().Subscribe(saveAll));
    // The savers parameter was moved from above, so the list is read back from State.
    for (const auto& saver : state_->Savers()) {
        disposer->Add(platform::rx::Interval(saver->Interval().ToChrono(), scheduler)
                          .Subscribe([state = state_, saver](std::int64_t) { state->Save(*saver); }));
    }
}

platform::rx::Observable<Unit> SavegameScheduler::OnBeforeSaving() const {
    return state_->OnBeforeSaving();
}

void SavegameScheduler::ReplaceSavegame(std::shared_ptr<ISavegame> savegame) {
    if (!savegame) {
        throw platform::core::ArgumentNullError("savegame");
    }
    // Held before saving, so this round writes the new savegame; the previous one gets no final
    // save.
    state_->Hold(std::move(savegame));
    state_->SaveAll();
}

void SavegameScheduler::SaveAll() {
    state_->SaveAll();
}

}  // namespace corvalla::foundation::savegame
