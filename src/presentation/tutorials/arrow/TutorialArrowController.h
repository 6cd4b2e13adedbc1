#pragma once

#include <memory>

#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "presentation/tutorials/arrow/ITutorialArrowProvider.h"
#include "presentation/tutorials/arrow/ITutorialArrowView.h"
#include "presentation/tutorials/config/TutorialArrowConfig.h"

namespace corvalla::presentation::tutorials::arrow {

// Shows the arrow's state on its view: the arrow at its place with the configured hole size, and
// the input blocker while the tutorial blocks input, over the whole screen when no arrow shows and
// around the shown arrow's hole otherwise.
class TutorialArrowController final : public foundation::lifetime::AbstractDisposableFeature,
                                      public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable>;
    using Dependencies =
        platform::di::Deps<ITutorialArrowView, config::TutorialArrowConfig, ITutorialArrowProvider>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;

    TutorialArrowController(std::shared_ptr<ITutorialArrowView> tutorialArrowView,
                            std::shared_ptr<config::TutorialArrowConfig> tutorialArrowConfig,
                            std::shared_ptr<ITutorialArrowProvider> tutorialArrowProvider);

    void Initialize() override;

    // What the blocker does for these flags.
    static InputBlockerState BlockerStateFor(bool isInputBlocked, bool isVisible);

private:
    void Reposition();
    void ReParent();
    void RefreshBlocker();

    std::shared_ptr<ITutorialArrowView> tutorialArrowView_;
    std::shared_ptr<config::TutorialArrowConfig> tutorialArrowConfig_;
    std::shared_ptr<ITutorialArrowProvider> tutorialArrowProvider_;
};

}  // namespace corvalla::presentation::tutorials::arrow
