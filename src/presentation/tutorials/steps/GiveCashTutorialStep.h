#pragma once

#include <memory>

#include "economy/cash/ICashModifier.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Adds its amount, fixed when the step was made, to the cash and is done at once.
class GiveCashTutorialStep final : public TutorialStepBase {
public:
    using Dependencies =
        platform::di::Deps<platform::di::Arg<int>, platform::di::Arg<double>, economy::cash::ICashModifier>;
    GiveCashTutorialStep(int stepIndex, double amount,
                         std::shared_ptr<economy::cash::ICashModifier> cashModifier);

    using Factory = platform::di::Factory<GiveCashTutorialStep, int, double>;

    void Start() override;

    double Amount() const { return amount_; }

private:
    double amount_;
    std::shared_ptr<economy::cash::ICashModifier> cashModifier_;
};

}  // namespace corvalla::presentation::tutorials::steps
