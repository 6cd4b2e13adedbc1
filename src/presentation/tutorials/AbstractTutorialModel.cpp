/*
 * Runs a sorted list of steps one at a time, keeping the position and the state in the
 * persistence. Setup checks the steps, builds the state machine on the stored state and calls
 * StartCurrentStep, which subscribes to the step at the stored position and starts it. A report
 * arrives in HandleCompletion, which moves the state machine and then either starts the next step
 * itself or, when the report came from inside Start, sets a flag for the loop in StartCurrentStep.
 * No step runs before Setup.
 */
#include "presentation/tutorials/AbstractTutorialModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <typeinfo>
#include <utility>

#include "foundation/logging/LoggerExtensions.h"
#include "foundation/reactive/StateMachineBuilder.h"
#include "platform/core/Errors.h"
#include "platform/di/TypeName.h"
#include "platform/rx/Disposable.h"

namespace corvalla::presentation::tutorials {

using foundation::logging::LoggerExtensions;

AbstractTutorialModel::AbstractTutorialModel(std::shared_ptr<foundation::logging::ILogger> logger,
                                             std::shared_ptr<persistence::ITutorialPersistence> persistence)
    : logger_(std::move(logger)),
      persistence_(platform::core::RequireNotNull(std::move(persistence), "persistence")) {
    disposer_->Add(stepDisposer_);
    disposer_->Add(platform::rx::Disposable::Create([this] { onStepCompleted_.OnCompleted(); }));
    // The steps may hold what holds this tutorial (the tutorial guests wait for its steps), so
    // they are let go when the context ends. They go last, after the members are let go of: this
    // tutorial may go with them.
    disposer_->Add(platform::rx::Disposable::Create([this] {
        const auto steps = std::move(tutorialSteps_);
        const auto current = std::move(currentStep_);
        tutorialSteps_.clear();
    }));
}

AbstractTutorialModel::~AbstractTutorialModel() {
    // Ends the step subscription and the streams while the members still exist.
    disposer_->Dispose();
}

// A reference taken before Setup stays on the stored property, which goes on following the state
// machine through the subscription made in Setup.
const platform::rx::IReadOnlyReactiveProperty<TutorialState>& AbstractTutorialModel::State() const {
    if (stateMachine_) {
        return stateMachine_->State();
    }
    return persistence_->State();
}

void AbstractTutorialModel::Setup(std::vector<std::shared_ptr<ITutorialStep>> tutorialSteps,
                                  bool restartRunningTutorial) {
    if (isSetUp_) {
        throw platform::core::InvalidOperationError(Error("Setup runs once"));
    }
    if (IsCompleted()) {
        return;
    }
    // Set before the checks, so after a Setup that threw on its steps a second call throws as
    // well.
    isSetUp_ = true;
    if (restartRunningTutorial) {
        // Reset before the state machine is built, because Default below takes the stored state.
        persistence_->State().SetValue(TutorialState::None);
        persistence_->CurrentStepIndex().SetValue(0);
    }
    if (std::any_of(tutorialSteps.begin(), tutorialSteps.end(), [](const auto& step) { return !step; })) {
        throw platform::core::ArgumentNullError("tutorialSteps");
    }
    // Progress is stored as a position in this order, not as a StepIndex: indices 0, 2 and 5 pass
    // Validate and sit at positions 0, 1 and 2.
    std::stable_sort(tutorialSteps.begin(), tutorialSteps.end(),
                     [](const auto& a, const auto& b) { return a->StepIndex() < b->StepIndex(); });
    tutorialSteps_ = std::move(tutorialSteps);
    Validate();

    const int stored = persistence_->CurrentStepIndex().Value();
    if (stored < 0 || static_cast<std::size_t>(stored) >= tutorialSteps_.size()) {
        LoggerExtensions::Error(*logger_,
                                Error(fmt::format("stored step position {} is outside the {} steps, "
                                                  "starting at 0",
                                                  stored, tutorialSteps_.size())));
        persistence_->CurrentStepIndex().SetValue(0);
    }

    stateMachine_ = foundation::reactive::StateMachineBuilder<TutorialState>(logger_)
                        .Default(persistence_->State().Value())
                        .Allow(TutorialState::None, TutorialState::Running)
                        .Allow(TutorialState::Running, TutorialState::Completed)
                        .ThrowOnBadTransitionAttempt(false)
                        .Build();
    disposer_->Add(stateMachine_);
    // IsCompleted reads the persistence, so it turns true through this copy of the machine's
    // state.
    disposer_->Add(stateMachine_->State().Subscribe(
        [persistence = persistence_.get()](TutorialState state) { persistence->State().SetValue(state); }));
    StartCurrentStep();
}

// typeid(*this) gives the concrete class at run time, and everything up to the last "::" is cut,
// as in "[StartGameTutorialModel] Setup runs once".
std::string AbstractTutorialModel::Error(std::string_view text) const {
    std::string name = platform::di::Demangle(typeid(*this).name());
    if (const auto colons = name.rfind("::"); colons != std::string::npos) {
        name = name.substr(colons + 2);
    }
    return "[" + name + "] " + std::string(text);
}

void AbstractTutorialModel::Validate() const {
    if (tutorialSteps_.empty()) {
        throw platform::core::ArgumentError(Error("TutorialSteps cannot be empty"));
    }
    // The set drops duplicates and sorts: 0, 1, 1 leaves two entries for three steps, and begin()
    // is the smallest index.
    std::set<int> indices;
    for (const auto& step : tutorialSteps_) {
        indices.insert(step->StepIndex());
    }
    if (indices.size() != tutorialSteps_.size()) {
        throw platform::core::ArgumentError(Error("TutorialStep indices must be unique"));
    }
    if (*indices.begin() != 0) {
        throw platform::core::ArgumentError(
            Error(fmt::format("Indices must start at 0, but was {}", *indices.begin())));
    }
}

void AbstractTutorialModel::StartCurrentStep() {
    for (;;) {
        const int position = persistence_->CurrentStepIndex().Value();
        // The copy keeps the step alive through its own Start, even if the context ends inside it.
        const std::shared_ptr<ITutorialStep> step = tutorialSteps_[static_cast<std::size_t>(position)];
        currentStep_ = step;
        completionAccepted_ = false;
        advanceAfterStart_ = false;
        const ITutorialStep* subscribed = step.get();
        // Subscribed before Start, or the report of a step that is done inside Start would be
        // missed.
        stepDisposer_->Set(step->OnCompleted().Subscribe(
            [this, subscribed](ITutorialStep*) { HandleCompletion(subscribed); }));
        startingStep_ = true;
        try {
            step->Start();
        } catch (...) {
            // Left true, it would make a later report wait for a loop that has already been left.
            startingStep_ = false;
            throw;
        }
        startingStep_ = false;
        if (!advanceAfterStart_) {
            return;
        }
        persistence_->CurrentStepIndex().SetValue(position + 1);
    }
}

void AbstractTutorialModel::HandleCompletion(const ITutorialStep* step) {
    if (step != currentStep_.get() || completionAccepted_) {
        LoggerExtensions::Warning(
            *logger_,
            Error(fmt::format("step {} reported done again or out of turn; ignored", step->StepIndex())));
        return;
    }
    // Set before the observers run, so a second report that they cause is rejected.
    completionAccepted_ = true;
    stepDisposer_->Clear();
    const int stepIndex = step->StepIndex();
    onStepCompleted_.OnNext(stepIndex);
    // The machine does not allow None to Completed, so a tutorial with a single step goes to
    // Running here and to Completed just below.
    if (stepIndex == 0) {
        stateMachine_->To(TutorialState::Running);
    }
    const int position = persistence_->CurrentStepIndex().Value();
    // With 48 steps, position 47 gives 48 >= 48 and ends here; the stored position stays 47.
    if (static_cast<std::size_t>(position) + 1 >= tutorialSteps_.size()) {
        stateMachine_->To(TutorialState::Completed);
        return;
    }
    if (startingStep_) {
        advanceAfterStart_ = true;
        return;
    }
    persistence_->CurrentStepIndex().SetValue(position + 1);
    StartCurrentStep();
}

}  // namespace corvalla::presentation::tutorials
