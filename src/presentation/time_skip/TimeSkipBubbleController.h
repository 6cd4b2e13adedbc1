#pragma once

#include <memory>

#include "economy/time_skip/ITimeSkipProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/ui_kit/ISlidingBubbleView.h"

namespace corvalla::presentation::time_skip {

// The night skip's HUD bubble: it slides in when the offer becomes available and out when it ends;
// a tap opens the offer's panel.
class TimeSkipBubbleController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<ui_kit::ISlidingBubbleView>>,
                                            economy::time_skip::ITimeSkipProvider, panels::IOpenPanelService>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory =
        platform::di::Factory<TimeSkipBubbleController, std::shared_ptr<ui_kit::ISlidingBubbleView>>;

    TimeSkipBubbleController(std::shared_ptr<ui_kit::ISlidingBubbleView> timeSkipBubbleView,
                             std::shared_ptr<economy::time_skip::ITimeSkipProvider> timeSkipProvider,
                             std::shared_ptr<panels::IOpenPanelService> openPanelService);

private:
    std::shared_ptr<ui_kit::ISlidingBubbleView> timeSkipBubbleView_;
};

}  // namespace corvalla::presentation::time_skip
