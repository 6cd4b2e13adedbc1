/*
 * Turns every ShowVideo call into one delayed true on isRewarded_, with overlapping calls each
 * keeping a wait of their own in pendingWaits_.
 */
#include "outside/rewarded_video/FallbackAdNetwork.h"

#include <utility>

#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"

namespace corvalla::outside::rewarded_video {

namespace rx = platform::rx;

FallbackAdNetwork::FallbackAdNetwork(std::shared_ptr<foundation::logging::ILogger> logger,
                                     std::shared_ptr<IAdConfig> adConfig,
                                     std::shared_ptr<rx::IScheduler> scheduler)
    : logger_(std::move(logger)),
      adConfig_(std::move(adConfig)),
      scheduler_(std::move(scheduler)),
      pendingWaits_(std::make_shared<rx::CompositeDisposable>()) {
    disposer_->Add(pendingWaits_);
    disposer_->Add(isReady_.AsDisposable());
}

void FallbackAdNetwork::ShowVideo(AdLocation) {
    auto wait = std::make_shared<rx::SerialDisposable>();
    // Added before the timer starts, so a timer that fires at once still finds its wait to remove.
    pendingWaits_->Add(wait);
    // Weak, because wait holds the subscription and with it this callback; a strong capture would
    // close an ownership cycle.
    std::weak_ptr<rx::SerialDisposable> weakWait = wait;
    wait->Set(rx::Timer(adConfig_->DummyAdDuration().ToChrono(), scheduler_).Subscribe([this, weakWait] {
        if (auto done = weakWait.lock()) {
            pendingWaits_->Remove(done);
        }
        isRewarded_.OnNext(true);
    }));
}

}  // namespace corvalla::outside::rewarded_video
