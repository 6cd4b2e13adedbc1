/*
 * Turns a tap on "Watch" into a video and the video's reward into cash. The constructor builds the
 * command from the video state and the visit, then subscribes Watch to it. Watch gives the video
 * service a callback that carries the sum and does not refer to this model, so it can still pay
 * after the model is gone.
 */
#include "economy/instant_cash/InstantCashCharacterPanelModel.h"

#include "platform/rx/Observable.h"

namespace corvalla::economy::instant_cash {

using outside::rewarded_video::AdLocation;
using outside::rewarded_video::VideoState;

InstantCashCharacterPanelModel::InstantCashCharacterPanelModel(
    std::shared_ptr<IInstantCashActorProvider> instantCashActorProvider,
    std::shared_ptr<IInstantCashActorModifier> instantCashActorModifier,
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService,
    std::shared_ptr<cash_gain::ICashGainModifier> cashGainModifier)
    : instantCashActorProvider_(std::move(instantCashActorProvider)),
      instantCashActorModifier_(std::move(instantCashActorModifier)),
      rewardedVideoService_(std::move(rewardedVideoService)),
      cashGainModifier_(std::move(cashGainModifier)) {
    auto canExecute = platform::rx::CombineLatest(
        rewardedVideoService_->State(), instantCashActorProvider_->IsActive(),
        [](VideoState state, bool isActive) { return state == VideoState::Ready && isActive; });
    showAdCommand_ = std::make_shared<platform::rx::ReactiveCommand<>>(canExecute);
    // Held weakly so that the disposer's action does not prolong the command's life.
    std::weak_ptr<platform::rx::ReactiveCommand<>> command = showAdCommand_;
    disposer_->Add(platform::rx::Disposable::Create([command] {
        if (auto c = command.lock()) {
            c->Dispose();
        }
    }));
    // Subscribed at construction, ahead of the panel controller's own subscription. In the other
    // order the visit would be over when Watch runs, and its first test would return without a
    // video.
    disposer_->Add(showAdCommand_->Subscribe([this] { Watch(); }));
}

InstantCashCharacterPanelModel::~InstantCashCharacterPanelModel() {
    disposer_->Dispose();
}

void InstantCashCharacterPanelModel::Watch() {
    if (!instantCashActorProvider_->IsActive().Value()) {
        return;
    }
    const double sum = instantCashActorProvider_->CashAmount().Value();
    // The flag is shared by all copies of the callback, so a repeated reward report finds it true
    // and pays nothing.
    auto paid = std::make_shared<bool>(false);
    std::weak_ptr<cash_gain::ICashGainModifier> cashGain = cashGainModifier_;
    rewardedVideoService_->Show(AdLocation::VIP, [sum, paid, cashGain] {
        if (*paid) {
            return;
        }
        *paid = true;
        // Once the cash model is gone, a late reward is dropped.
        if (auto gain = cashGain.lock()) {
            gain->GainCashAmount(sum);
        }
    });
}

}  // namespace corvalla::economy::instant_cash
