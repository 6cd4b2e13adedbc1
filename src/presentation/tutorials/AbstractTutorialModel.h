#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/logging/ILogger.h"
#include "foundation/reactive/ReactiveStateMachine.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "presentation/tutorials/ITutorialProvider.h"
#include "presentation/tutorials/ITutorialStep.h"
#include "presentation/tutorials/persistence/ITutorialPersistence.h"

namespace corvalla::presentation::tutorials {

// Runs a tutorial's steps one after another and keeps its progress in its persistence: Setup
// orders the steps by index, checks them and starts the stored one; each step that reports done
// is followed by the next, until the last one makes the tutorial Completed for good.
//
// State goes None -> Running when step 0 is done and Running -> Completed when the last one is;
// other requests are ignored. Only the running step's first report counts: a step that reports
// twice, or a step that is not running, is ignored with a warning, so no step is ever skipped.
// Steps that are done inside their own Start follow one another in a loop, not by nesting calls.
// For each step done, observers see OnStepCompleted, then the state change, then the new
// StepIndex, then the next step's Start.
class AbstractTutorialModel : public foundation::lifetime::AbstractDisposableFeature,
                              public ITutorialProvider {
public:
    ~AbstractTutorialModel() override;

    TutorialType TutorialId() const override { return persistence_->TutorialId(); }
    // The state machine's state once Setup has built it; the stored state before that (and for
    // a completed tutorial, whose Setup builds nothing).
    const platform::rx::IReadOnlyReactiveProperty<TutorialState>& State() const override;
    const platform::rx::IReadOnlyReactiveProperty<int>& StepIndex() const override {
        return persistence_->CurrentStepIndex();
    }
    platform::rx::Observable<int> OnStepCompleted() const override { return onStepCompleted_.AsObservable(); }
    bool IsCompleted() const override { return persistence_->State().Value() == TutorialState::Completed; }

protected:
    AbstractTutorialModel(std::shared_ptr<foundation::logging::ILogger> logger,
                          std::shared_ptr<persistence::ITutorialPersistence> persistence);

    // Called once by the concrete model with its steps. Does nothing for a completed tutorial.
    // With restartRunningTutorial the stored progress goes back to None and step 0 first. An
    // empty list, two steps of one index or a smallest index other than 0 throw ArgumentError
    // ("[ModelName] TutorialSteps cannot be empty"); a stored position outside the list is read
    // as 0, with an error line.
    void Setup(std::vector<std::shared_ptr<ITutorialStep>> tutorialSteps, bool restartRunningTutorial);

private:
    std::string Error(std::string_view text) const;
    void Validate() const;
    // Starts the step at the stored position, and the ones after it while each is done at once.
    void StartCurrentStep();
    void HandleCompletion(const ITutorialStep* step);

    std::shared_ptr<foundation::logging::ILogger> logger_;
    std::shared_ptr<persistence::ITutorialPersistence> persistence_;
    std::shared_ptr<platform::rx::SerialDisposable> stepDisposer_ =
        std::make_shared<platform::rx::SerialDisposable>();
    std::shared_ptr<foundation::reactive::ReactiveStateMachine<TutorialState>> stateMachine_;
    std::vector<std::shared_ptr<ITutorialStep>> tutorialSteps_;
    std::shared_ptr<ITutorialStep> currentStep_;
    platform::rx::Subject<int> onStepCompleted_;

    bool isSetUp_ = false;
    // The running step's report was taken.
    bool completionAccepted_ = false;
    // Inside the running step's Start; a report then leaves the next start to the loop.
    bool startingStep_ = false;
    bool advanceAfterStart_ = false;
};

}  // namespace corvalla::presentation::tutorials
