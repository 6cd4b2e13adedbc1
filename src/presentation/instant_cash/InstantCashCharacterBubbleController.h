#pragma once

#include <memory>

#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/instant_cash/InstantCashConfig.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/ui_kit/ISlidingBubbleView.h"

namespace corvalla::presentation::instant_cash {

// The VIP guest's HUD bubble: the guest's icon, in when the guest has arrived at its spot, out
// when the visit ends by any path; a tap during a visit asks for the offer's panel.
class InstantCashCharacterBubbleController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<ui_kit::ISlidingBubbleView>>,
                                            economy::instant_cash::IInstantCashActorProvider,
                                            panels::IOpenPanelService, InstantCashConfig>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<InstantCashCharacterBubbleController,
                                          std::shared_ptr<ui_kit::ISlidingBubbleView>>;

    InstantCashCharacterBubbleController(
        std::shared_ptr<ui_kit::ISlidingBubbleView> bubbleView,
        std::shared_ptr<economy::instant_cash::IInstantCashActorProvider> actorProvider,
        std::shared_ptr<panels::IOpenPanelService> openPanelService,
        std::shared_ptr<InstantCashConfig> instantCashConfig);

private:
    std::shared_ptr<ui_kit::ISlidingBubbleView> bubbleView_;
    std::shared_ptr<InstantCashConfig> instantCashConfig_;
};

}  // namespace corvalla::presentation::instant_cash
