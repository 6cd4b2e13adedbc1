#include "outside/rewarded_video/RewardedVideoServiceInstaller.h"

#include "outside/rewarded_video/AdSdkNetwork.h"
#include "outside/rewarded_video/FallbackAdNetwork.h"
#include "outside/rewarded_video/RewardedVideoService.h"
#include "platform/ads/DesktopAdvertisementSdk.h"
#include "platform/di/Context.h"

namespace corvalla::outside::rewarded_video {

void RewardedVideoServiceInstaller::InstallBindings(platform::di::Context& context) {
    context.Bind<IFallbackAdNetwork>().To<FallbackAdNetwork>().AsSingle();
    // Desktop builds have no ad network; a phone build binds its vendor's SDK here instead.
    context.Bind<platform::ads::IAdvertisementSdk>().To<platform::ads::DesktopAdvertisementSdk>().AsSingle();
    context.BindInterfacesTo<AdSdkNetwork>().AsSingle();
    context.BindInterfacesAndSelfTo<RewardedVideoService>().AsSingle().NonLazy();
}

}  // namespace corvalla::outside::rewarded_video
