#pragma once

#include <memory>
#include <vector>

#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "platform/rx/SerialDisposable.h"
#include "presentation/tutorials/TutorialType.h"
#include "presentation/tutorials/dialog/ITutorialDialogModifier.h"
#include "presentation/tutorials/dialog/ITutorialDialogProvider.h"
#include "presentation/tutorials/steps/TutorialStepBase.h"

namespace corvalla::presentation::tutorials::steps {

// Shows its texts in the tutorial dialog, one after another as the player continues; done once
// the player has continued past the last one. A list without texts, or with an id the tutorial's
// text table lacks, is refused when the step is made (ArgumentError, ArgumentOutOfRangeError).
class DialogTutorialStep final : public TutorialStepBase {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<int>, platform::di::Arg<TutorialType>,
                                            platform::di::Arg<std::vector<int>>,
                                            dialog::ITutorialDialogProvider, dialog::ITutorialDialogModifier>;
    DialogTutorialStep(int stepIndex, TutorialType tutorialType, std::vector<int> dialogTextIds,
                       std::shared_ptr<dialog::ITutorialDialogProvider> tutorialDialogProvider,
                       std::shared_ptr<dialog::ITutorialDialogModifier> tutorialDialogModifier);

    using Factory = platform::di::Factory<DialogTutorialStep, int, TutorialType, std::vector<int>>;

    void Start() override;

    const std::vector<int>& DialogTextIds() const { return dialogTextIds_; }

private:
    TutorialType tutorialType_;
    std::vector<int> dialogTextIds_;
    std::shared_ptr<dialog::ITutorialDialogProvider> tutorialDialogProvider_;
    std::shared_ptr<dialog::ITutorialDialogModifier> tutorialDialogModifier_;
    std::shared_ptr<platform::rx::SerialDisposable> dialogDisposer_ =
        std::make_shared<platform::rx::SerialDisposable>();
};

}  // namespace corvalla::presentation::tutorials::steps
