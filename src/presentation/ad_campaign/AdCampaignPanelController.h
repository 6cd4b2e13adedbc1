#pragma once

#include <memory>

#include "economy/ad_campaign/IAdCampaignProvider.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Lazy.h"
#include "presentation/ad_campaign/IAdCampaignPanelView.h"
#include "presentation/panels/IOpenPanelService.h"
#include "presentation/panels/IPanelOpenStrategy.h"
#include "presentation/panels/PanelController.h"

namespace corvalla::presentation::ad_campaign {

// The boost panel: the offer in words, the time left on a slider against the most a boost can
// hold, and the video button, interactable while a video can be shown.
class AdCampaignPanelController final : public panels::PanelController<IAdCampaignPanelView> {
public:
    using Interfaces = platform::di::Interfaces<>;
    using Dependencies =
        platform::di::Deps<platform::di::Lazy<IAdCampaignPanelView>, panels::IPanelOpenStrategy, panels::IOpenPanelService,
                           foundation::lifetime::IDisposer, economy::ad_campaign::IAdCampaignProvider>;

    AdCampaignPanelController(platform::di::Lazy<IAdCampaignPanelView> view,
                              std::shared_ptr<panels::IPanelOpenStrategy> panelOpenStrategy,
                              std::shared_ptr<panels::IOpenPanelService> openPanelService,
                              std::shared_ptr<foundation::lifetime::IDisposer> disposer,
                              std::shared_ptr<economy::ad_campaign::IAdCampaignProvider> adCampaignProvider);

protected:
    void InitializeView() override;

private:
    void UpdateVisuals();

    std::shared_ptr<economy::ad_campaign::IAdCampaignProvider> adCampaignProvider_;
};

}  // namespace corvalla::presentation::ad_campaign
