#pragma once

#include <memory>
#include <string_view>

#include "foundation/lifetime/AbstractDisposable.h"
#include "outside/debug/IDebugService.h"
#include "outside/rewarded_video/IAdNetwork.h"
#include "outside/secrets/ISecrets.h"
#include "platform/ads/IAdvertisementListener.h"
#include "platform/ads/IAdvertisementSdk.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace corvalla::outside::rewarded_video {

// The advertisement SDK's network. Its initialise hook registers it as the SDK's listener and
// starts the SDK (test adverts in debug builds) with the game's identifier from the secrets file;
// without one the SDK is not started, no placement becomes ready and the fallback network serves. It is ready from the SDK's first ready placement
// until an error; it publishes true for a completed video and false for a skipped or failed one
// or an error.
class AdSdkNetwork final : public foundation::lifetime::AbstractDisposable,
                           public IAdNetwork,
                           public platform::ads::IAdvertisementListener,
                           public platform::di::IInitializable,
                           public std::enable_shared_from_this<AdSdkNetwork> {
public:
    // The placement shown for every rewarded video.
    static constexpr std::string_view RewardedVideoAdId = "rewardedVideo";

    using Interfaces = platform::di::Interfaces<IAdNetwork, platform::ads::IAdvertisementListener>;
    using Dependencies =
        platform::di::Deps<debug::IDebugService, platform::ads::IAdvertisementSdk, secrets::ISecrets>;
    AdSdkNetwork(std::shared_ptr<debug::IDebugService> debugService,
                 std::shared_ptr<platform::ads::IAdvertisementSdk> sdk, std::shared_ptr<secrets::ISecrets> secrets);

    void Initialize() override;

    platform::rx::Observable<bool> OnIsRewarded() const override { return isRewarded_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsReady() const override { return isReady_; }
    // Shows the rewarded placement when the SDK has it ready; otherwise the attempt runs into its
    // time-out. The location is not used.
    void ShowVideo(AdLocation adLocation) override;

    void OnAdvertisementReady(std::string_view placementId) override;
    void OnAdvertisementError(std::string_view message) override;
    void OnAdvertisementStart(std::string_view placementId) override;
    void OnAdvertisementFinish(std::string_view placementId, platform::ads::AdShowResult result) override;

private:
    std::shared_ptr<debug::IDebugService> debugService_;
    std::shared_ptr<platform::ads::IAdvertisementSdk> sdk_;
    std::shared_ptr<secrets::ISecrets> secrets_;
    platform::rx::Subject<bool> isRewarded_;
    platform::rx::ReactiveProperty<bool> isReady_{false};
};

}  // namespace corvalla::outside::rewarded_video
