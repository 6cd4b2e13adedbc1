#pragma once

#include <memory>

#include "economy/ad_campaign/IAdCampaignProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Factory.h"
#include "presentation/ad_campaign/IAdCampaignHudButtonView.h"
#include "presentation/panels/IOpenPanelService.h"

namespace corvalla::presentation::ad_campaign {

// The HUD's boost button: shows the factor and, while a boost runs, the time left; a tap opens
// the boost panel.
class AdCampaignHudButtonController final : public foundation::lifetime::AbstractDisposableFeature {
public:
    using Dependencies = platform::di::Deps<economy::ad_campaign::IAdCampaignProvider, panels::IOpenPanelService,
                                            platform::di::Arg<std::shared_ptr<IAdCampaignHudButtonView>>>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    using Factory = platform::di::Factory<AdCampaignHudButtonController, std::shared_ptr<IAdCampaignHudButtonView>>;

    AdCampaignHudButtonController(std::shared_ptr<economy::ad_campaign::IAdCampaignProvider> adCampaignProvider,
                                  std::shared_ptr<panels::IOpenPanelService> openPanelService,
                                  std::shared_ptr<IAdCampaignHudButtonView> adCampaignHudButtonView);

    // The HUD calls it right after making the controller.
    virtual void Initialize();

private:
    std::shared_ptr<economy::ad_campaign::IAdCampaignProvider> adCampaignProvider_;
    std::shared_ptr<panels::IOpenPanelService> openPanelService_;
    std::shared_ptr<IAdCampaignHudButtonView> adCampaignHudButtonView_;
};

}  // namespace corvalla::presentation::ad_campaign
