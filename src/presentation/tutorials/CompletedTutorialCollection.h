/*
 * Answers every lookup with one shared tutorial that is created with the collection and already
 * completed. Its state and step index keep their initial values, and callers reach them through
 * the read-only provider interface.
 */
#pragma once

#include <memory>

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "presentation/tutorials/ITutorialCollectionProvider.h"

namespace corvalla::presentation::tutorials {

// Stands in for the tutorials until they are built: every tutorial reads as completed, so
// nothing in the world waits for one.
class CompletedTutorialCollection final : public ITutorialCollectionProvider {
public:
    // The requested type is ignored, so the TutorialId of the result is StartGameTutorial
    // whichever type was asked for.
    std::shared_ptr<ITutorialProvider> Item(TutorialType) const override { return tutorial_; }

private:
    class CompletedTutorial final : public ITutorialProvider {
    public:
        TutorialType TutorialId() const override { return TutorialType::StartGameTutorial; }
        const platform::rx::IReadOnlyReactiveProperty<TutorialState>& State() const override {
            return state_;
        }
        const platform::rx::IReadOnlyReactiveProperty<int>& StepIndex() const override { return stepIndex_; }
        // Nothing in this class emits on the subject, so observers must go by the state and not
        // wait for a step.
        platform::rx::Observable<int> OnStepCompleted() const override {
            return stepCompleted_.AsObservable();
        }
        bool IsCompleted() const override { return true; }

    private:
        platform::rx::ReactiveProperty<TutorialState> state_{TutorialState::Completed};
        platform::rx::ReactiveProperty<int> stepIndex_{0};
        platform::rx::Subject<int> stepCompleted_;
    };

    std::shared_ptr<ITutorialProvider> tutorial_ = std::make_shared<CompletedTutorial>();
};

}  // namespace corvalla::presentation::tutorials
