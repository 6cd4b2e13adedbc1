/*
 * Turns the advertisement SDK's callbacks into a ready flag and a stream of reward results.
 * Initialize has to run before callbacks can arrive, and each result comes from a finish or an
 * error.
 */
#include "outside/rewarded_video/AdSdkNetwork.h"

#include <utility>

#include "outside/secrets/SecretKeys.h"

namespace corvalla::outside::rewarded_video {

using platform::ads::AdShowResult;

AdSdkNetwork::AdSdkNetwork(std::shared_ptr<debug::IDebugService> debugService,
                           std::shared_ptr<platform::ads::IAdvertisementSdk> sdk,
                           std::shared_ptr<secrets::ISecrets> secrets)
    : debugService_(std::move(debugService)), sdk_(std::move(sdk)), secrets_(std::move(secrets)) {
    disposer_->Add(isReady_.AsDisposable());
}

void AdSdkNetwork::Initialize() {
    const std::string& gameId = secrets_->Get(secrets::SecretKeys::KAdNetworkGameId);
    if (gameId.empty()) {
        return;
    }
    // weak_from_this needs an owning shared pointer, which does not exist yet in the constructor.
    // Registering before the SDK starts means that early callbacks are not missed.
    sdk_->AddListener(weak_from_this());
    sdk_->Initialize(gameId, debugService_->IsDebug());
}

void AdSdkNetwork::ShowVideo(AdLocation) {
    // When the placement is not ready, nothing is shown and no result is published from here.
    if (sdk_->IsReady(RewardedVideoAdId)) {
        sdk_->Show(RewardedVideoAdId);
    }
}

void AdSdkNetwork::OnAdvertisementReady(std::string_view) {
    isReady_.SetValue(true);
}

void AdSdkNetwork::OnAdvertisementError(std::string_view) {
    // The flag drops before the result goes out, so a subscriber reacting to false already sees
    // the network as not ready.
    isReady_.SetValue(false);
    isRewarded_.OnNext(false);
}

void AdSdkNetwork::OnAdvertisementStart(std::string_view) {}

void AdSdkNetwork::OnAdvertisementFinish(std::string_view, AdShowResult result) {
    isRewarded_.OnNext(result == AdShowResult::Completed);
}

}  // namespace corvalla::outside::rewarded_video
