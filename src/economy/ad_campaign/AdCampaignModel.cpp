/*
 * Runs the boost window that a rewarded video opens or lengthens. The persisted end time is the
 * source of truth: the remaining seconds are derived from it and the clock, and the active flag
 * from those seconds. Showing an ad leads, on reward, to a new end time and a restarted countdown,
 * which ticks each second until the window closes.
 */
#include "economy/ad_campaign/AdCampaignModel.h"

#include <algorithm>
#include <chrono>

#include "platform/rx/Disposable.h"

namespace corvalla::economy::ad_campaign {

namespace rx = platform::rx;
using outside::rewarded_video::AdLocation;
using outside::rewarded_video::VideoState;

// Members initialise in the order the class declares them, so timeRemainingSeconds_ must be
// declared before isActive_, adCampaignData_ before boostFactor_, and isAdAvailable_ before
// showAdCommand_.
AdCampaignModel::AdCampaignModel(
    std::shared_ptr<IAdCampaignPersistence> adCampaignPersistence,
    std::shared_ptr<IAdCampaignData> adCampaignData,
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService,
    std::shared_ptr<shell::services::time::ITimeService> timeService,
    std::shared_ptr<rx::IScheduler> scheduler)
    : adCampaignPersistence_(std::move(adCampaignPersistence)),
      adCampaignData_(std::move(adCampaignData)),
      rewardedVideoService_(std::move(rewardedVideoService)),
      timeService_(std::move(timeService)),
      scheduler_(std::move(scheduler)),
      isActive_(std::make_shared<rx::ReadOnlyReactiveProperty<bool>>(
          timeRemainingSeconds_.Select([](double seconds) { return seconds > 0.0; }))),
      boostFactor_(adCampaignData_->BoostFactor()),
      isAdAvailable_(
          std::make_shared<rx::ReadOnlyReactiveProperty<bool>>(rewardedVideoService_->State().Select(
              [](VideoState state) { return state == VideoState::Ready; }))),
      showAdCommand_(std::make_shared<rx::ReactiveCommand<>>(*isAdAvailable_)),
      timerDisposer_(std::make_shared<rx::SerialDisposable>()) {
    disposer_->Add(timeRemainingSeconds_.AsDisposable());
    disposer_->Add(isActive_);
    disposer_->Add(isAdAvailable_);
    disposer_->Add(showAdCommand_);
    disposer_->Add(boostFactor_.AsDisposable());
    disposer_->Add(timerDisposer_);
    disposer_->Add(showAdCommand_->Subscribe([this] { ShowAd(); }));
    // Comes last because it needs the properties and the timer slot; it also resumes a window
    // still open in the savegame.
    StartCountdown();
}

void AdCampaignModel::StartCountdown() {
    UpdateTimeRemaining();
    // Relies on the update above having already refreshed the active flag; a closed window gets no
    // timer.
    if (!isActive_->Value()) {
        timerDisposer_->Set(rx::Disposable::Empty());
        return;
    }
    // Setting the serial disposable drops the previous interval, so restarting never leaves two
    // timers running.
    timerDisposer_->Set(
        rx::Interval(std::chrono::seconds(1), scheduler_).Subscribe([this] { UpdateTimeRemaining(); }));
}

void AdCampaignModel::UpdateTimeRemaining() {
    // Recomputed from the clock rather than counted down, so late ticks add no drift. The value
    // can be negative once the end has passed.
    timeRemainingSeconds_.SetValue(
        (adCampaignPersistence_->EndsAt().Value() - timeService_->UtcNow()).TotalSeconds());
    if (!isActive_->Value()) {
        timerDisposer_->Set(rx::Disposable::Empty());
    }
}

void AdCampaignModel::ShowAd() {
    // The service outlives the game scene; a reward that arrives after this model ended is dropped.
    std::weak_ptr<rx::CompositeDisposable> alive = disposer_;
    // The callback checks the weak group before it touches this, since the raw pointer alone
    // cannot tell whether the model still exists.
    rewardedVideoService_->Show(AdLocation::AdCampaign, std::function<void()>([this, alive] {
                                    auto group = alive.lock();
                                    if (group && !group->IsDisposed()) {
                                        ExtendBoostWindow();
                                    }
                                }));
}

void AdCampaignModel::ExtendBoostWindow() {
    auto& startsAt = adCampaignPersistence_->StartsAt();
    auto& endsAt = adCampaignPersistence_->EndsAt();
    // The start moves to now with each reward, so the maximum limits the time left from this
    // moment, not the total watched for.
    startsAt.SetValue(timeService_->UtcNow());
    // An expired window is brought up to now first, or the time since it ended would be taken off
    // the new boost.
    if (endsAt.Value() < startsAt.Value()) {
        endsAt.SetValue(startsAt.Value());
    }
    const double extended =
        (endsAt.Value().AddSeconds(adCampaignData_->BoostTimeInSeconds()) - startsAt.Value()).TotalSeconds();
    // With a boost of 600 s and a maximum of 1800 s, 300 s left becomes 900, while 1500 s left
    // would be 2100 and is cut to 1800.
    endsAt.SetValue(
        startsAt.Value().AddSeconds(std::min(adCampaignData_->MaxBoostTimeInSeconds(), extended)));
    // The timer may have stopped with the last window, so the countdown is started afresh.
    StartCountdown();
}

}  // namespace corvalla::economy::ad_campaign
