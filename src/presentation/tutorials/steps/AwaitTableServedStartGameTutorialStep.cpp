/*
 * Completes the step when a table has been served, by watching the state streams of the tables the
 * resolver returns. Start chooses what to watch, one held table or else all of them, and gathers
 * the subscriptions in a composite; Done is the exit for both paths. The two share done_, since a
 * subscription may call Done before Start has stored the composite.
 */
#include "presentation/tutorials/steps/AwaitTableServedStartGameTutorialStep.h"

#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "world/interactions/TableInteractionState.h"

namespace corvalla::presentation::tutorials::steps {

using world::interactions::TableInteractionState;

AwaitTableServedStartGameTutorialStep::AwaitTableServedStartGameTutorialStep(
    int stepIndex, std::shared_ptr<world::dining_room::ITableInteractionResolver> tableInteractionResolver,
    std::shared_ptr<foundation::logging::ILogger> logger)
    : TutorialStepBase(stepIndex),
      tableInteractionResolver_(std::move(tableInteractionResolver)),
      logger_(std::move(logger)) {
    disposer_->Add(subDisposer_);
}

void AwaitTableServedStartGameTutorialStep::Start() {
    done_ = false;
    const auto& tables = tableInteractionResolver_->GetAllInteractions();
    auto watch = std::make_shared<platform::rx::CompositeDisposable>();
    bool held = false;
    for (const auto& table : tables) {
        if (!table->IsAvailable()) {
            held = true;
            // The comparison relies on the enum's order: a table already past Served also
            // completes the step.
            watch->Add(table->State()
                           .Where([](TableInteractionState state) {
                               return state > TableInteractionState::WaitingForMeal;
                           })
                           .Subscribe([this](TableInteractionState) { Done(); }));
            // Only the first held table in the resolver's order counts; later ones are not
            // watched.
            break;
        }
    }
    if (!held) {
        foundation::logging::LoggerExtensions::Warning(
            *logger_, "Tutorial step {0}: no guests hold a table; waiting for any table to be served",
            StepIndex());
        // No table is held, so none is served now (a Dirty or Cleaning table has had its guests).
        for (const auto& table : tables) {
            watch->Add(
                table->State()
                    .Where([](TableInteractionState state) { return state == TableInteractionState::Served; })
                    .Subscribe([this](TableInteractionState) { Done(); }));
        }
    }
    // Done already (the held table was served before Start): the tutorial has moved on.
    if (done_) {
        // Done cleared subDisposer_ before this composite could reach it, so the subscriptions
        // have to be ended here or they would live on.
        watch->Dispose();
    } else {
        subDisposer_->Set(watch);
    }
}

void AwaitTableServedStartGameTutorialStep::Done() {
    // Several tables may be watched at once, and each can report Served; only the first report
    // gets through.
    if (done_) {
        return;
    }
    done_ = true;
    subDisposer_->Clear();
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
