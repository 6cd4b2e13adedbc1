#include "presentation/tutorials/steps/AbstractTutorialStep.h"

#include "platform/rx/Disposable.h"

namespace corvalla::presentation::tutorials::steps {

AbstractTutorialStep::AbstractTutorialStep(int stepIndex) : stepIndex_(stepIndex) {
    disposer_->Add(platform::rx::Disposable::Create([this] { onCompleted_.OnCompleted(); }));
}

AbstractTutorialStep::~AbstractTutorialStep() {
    // Ends the completion stream and the subclass's subscriptions while the members still exist.
    disposer_->Dispose();
}

}  // namespace corvalla::presentation::tutorials::steps
