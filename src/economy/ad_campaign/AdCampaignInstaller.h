#pragma once

#include "economy/ad_campaign/AdCampaignModel.h"
#include "platform/di/Context.h"

namespace corvalla::economy::ad_campaign {

// Game scene: the boost window, one instance. (The HUD button's factory and the boost panel join
// it with the HUD.)
class AdCampaignInstaller {
public:
    void InstallBindings(platform::di::Context& context) {
        context.BindInterfacesTo<AdCampaignModel>().AsSingle();
    }
};

}  // namespace corvalla::economy::ad_campaign
