/*
 * Credits a preset amount through the cash modifier and ends the step in the same call.
 */
#include "presentation/tutorials/steps/GiveCashTutorialStep.h"

#include <utility>

namespace corvalla::presentation::tutorials::steps {

GiveCashTutorialStep::GiveCashTutorialStep(int stepIndex, double amount,
                                           std::shared_ptr<economy::cash::ICashModifier> cashModifier)
    : TutorialStepBase(stepIndex), amount_(amount), cashModifier_(std::move(cashModifier)) {}

void GiveCashTutorialStep::Start() {
    // Nothing records that the amount was paid, so each Start adds it again.
    cashModifier_->Add(amount_);
    Complete();
}

}  // namespace corvalla::presentation::tutorials::steps
