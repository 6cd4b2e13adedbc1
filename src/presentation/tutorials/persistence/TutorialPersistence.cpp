/*
 * Turns one stored record into two reactive properties and keeps the record in step with them.
 * Construction has a fixed order: the pointer is checked, both stored values are read with their
 * fallbacks, and then the writers are subscribed. The bag holds the writers and the properties'
 * disposables, and the destructor disposes it.
 */
#include "presentation/tutorials/persistence/TutorialPersistence.h"

#include <algorithm>

#include "foundation/extensions/EnumHelper.h"
#include "foundation/logging/LoggerExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::presentation::tutorials::persistence {

namespace {

using foundation::logging::LoggerExtensions;

// Called from the initialiser list ahead of the first read, so a null record ends construction
// with ArgumentNullError instead of being dereferenced.
const shell::savegame::TutorialSavegame& Required(
    const std::shared_ptr<shell::savegame::TutorialSavegame>& record) {
    if (!record) {
        throw platform::core::ArgumentNullError("tutorialSavegame");
    }
    return *record;
}

// An enum variable can hold a number that no enumerator has, so the value is looked up among the
// members instead of being taken as it is.
TutorialState StoredState(const shell::savegame::TutorialSavegame& record,
                          foundation::logging::ILogger& logger) {
    const auto& members = foundation::extensions::EnumHelper<TutorialState>::Iterator();
    if (std::find(members.begin(), members.end(), record.State) != members.end()) {
        return record.State;
    }
    LoggerExtensions::Error(logger, "Tutorial {0}: stored state {1} is no tutorial state, read as None",
                            static_cast<int>(record.TutorialId), static_cast<int>(record.State));
    return TutorialState::None;
}

// Only the lower bound is checked, as the number of steps is not known here: 7 stays 7, -2 becomes
// 0.
int StoredStepIndex(const shell::savegame::TutorialSavegame& record, foundation::logging::ILogger& logger) {
    if (record.CurrentStepIndex >= 0) {
        return record.CurrentStepIndex;
    }
    LoggerExtensions::Error(logger, "Tutorial {0}: stored step index {1} is no step, read as 0",
                            static_cast<int>(record.TutorialId), record.CurrentStepIndex);
    return 0;
}

}  // namespace

// Relies on the members' declaration order: the record is stored first, state_ then checks it
// through Required, and currentStepIndex_ can dereference it directly.
TutorialPersistence::TutorialPersistence(std::shared_ptr<shell::savegame::TutorialSavegame> tutorialSavegame,
                                         std::shared_ptr<foundation::logging::ILogger> logger)
    : tutorialSavegame_(std::move(tutorialSavegame)),
      state_(StoredState(Required(tutorialSavegame_), *logger)),
      currentStepIndex_(StoredStepIndex(*tutorialSavegame_, *logger)) {
    disposer_->Add(state_.AsDisposable());
    disposer_->Add(currentStepIndex_.AsDisposable());
    // The writers capture the bare pointer; tutorialSavegame_ keeps the record alive until the
    // destructor has ended them.
    auto* record = tutorialSavegame_.get();
    disposer_->Add(state_.Subscribe([record](TutorialState state) { record->State = state; }));
    disposer_->Add(currentStepIndex_.Subscribe([record](int index) { record->CurrentStepIndex = index; }));
}

TutorialPersistence::~TutorialPersistence() {
    // Ends the record writers while the properties still exist.
    disposer_->Dispose();
}

}  // namespace corvalla::presentation::tutorials::persistence
