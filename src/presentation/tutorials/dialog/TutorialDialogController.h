/*
 * Declares the link between the dialog's state and its view. The four constructor arguments match
 * Dependencies, while the disposer is named separately in PostInject, which is why subscribing
 * waits for Initialize. The subscriptions and the tween share fade_ and canContinue_ as their
 * state.
 */
#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/tween/TweenRunner.h"
#include "presentation/tutorials/config/TutorialDialogConfig.h"
#include "presentation/tutorials/dialog/ITutorialDialogProvider.h"
#include "presentation/tutorials/dialog/ITutorialDialogView.h"

namespace corvalla::presentation::tutorials::dialog {

// Shows the dialog's state on its view: each new text fades in over the configured seconds, and
// the Continue button is taken only once the text showing has faded in (presses before are lost).
class TutorialDialogController final : public foundation::lifetime::AbstractDisposableFeature,
                                       public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Dependencies = platform::di::Deps<ITutorialDialogView, ITutorialDialogProvider,
                                            config::TutorialDialogConfig, platform::tween::TweenRunner>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    // Only stores its arguments; nothing is shown or listened to until Initialize.
    TutorialDialogController(std::shared_ptr<ITutorialDialogView> tutorialDialogView,
                             std::shared_ptr<ITutorialDialogProvider> tutorialDialogProvider,
                             std::shared_ptr<config::TutorialDialogConfig> tutorialDialogConfig,
                             std::shared_ptr<platform::tween::TweenRunner> tweens);
    ~TutorialDialogController() override;

    // Needs disposer_ to be set, and is meant for one call: a second would subscribe everything
    // again.
    void Initialize() override;

    // Turns false again with each new text, until that text's fade completes.
    bool CanContinue() const { return canContinue_; }

private:
    void ShowText(int dialogTextId);

    std::shared_ptr<ITutorialDialogView> tutorialDialogView_;
    std::shared_ptr<ITutorialDialogProvider> tutorialDialogProvider_;
    std::shared_ptr<config::TutorialDialogConfig> tutorialDialogConfig_;
    std::shared_ptr<platform::tween::TweenRunner> tweens_;
    // The fade started last, kept so that a new text or disposal can kill it. Null before the
    // first text; it is not cleared on completion, so it may point to a finished tween.
    std::shared_ptr<platform::tween::Tween> fade_;
    bool canContinue_ = false;
};

}  // namespace corvalla::presentation::tutorials::dialog
