#pragma once

#include <memory>

#include "economy/cash_gain/ICashGainModifier.h"
#include "economy/instant_cash/IInstantCashActorModifier.h"
#include "economy/instant_cash/IInstantCashActorProvider.h"
#include "economy/instant_cash/IInstantCashCharacterPanelProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveCommand.h"

namespace corvalla::economy::instant_cash {

// The VIP offer's "Watch". The command executes only while a visit runs and the video service is
// ready. The sum is taken when Watch is tapped and paid once, when the video reports its reward,
// also though the guest has left by then (the offer's answer ends the visit) or a later visit
// has begun.
class InstantCashCharacterPanelModel final : public foundation::lifetime::AbstractDisposableFeature,
                                             public IInstantCashCharacterPanelProvider {
public:
    using Interfaces = platform::di::Interfaces<IInstantCashCharacterPanelProvider>;
    using Dependencies =
        platform::di::Deps<IInstantCashActorProvider, IInstantCashActorModifier,
                           outside::rewarded_video::IRewardedVideoService, cash_gain::ICashGainModifier>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    InstantCashCharacterPanelModel(
        std::shared_ptr<IInstantCashActorProvider> instantCashActorProvider,
        std::shared_ptr<IInstantCashActorModifier> instantCashActorModifier,
        std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService,
        std::shared_ptr<cash_gain::ICashGainModifier> cashGainModifier);
    ~InstantCashCharacterPanelModel() override;

    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return *showAdCommand_; }

private:
    void Watch();

    std::shared_ptr<IInstantCashActorProvider> instantCashActorProvider_;
    std::shared_ptr<IInstantCashActorModifier> instantCashActorModifier_;
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService_;
    std::shared_ptr<cash_gain::ICashGainModifier> cashGainModifier_;
    std::shared_ptr<platform::rx::ReactiveCommand<>> showAdCommand_;
};

}  // namespace corvalla::economy::instant_cash
