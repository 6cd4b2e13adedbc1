/*
 * Recomputes whether the offer stands whenever the game time or the video state changes, and lets
 * that one flag drive the command. Executing the command asks for the video, whose callback moves
 * the clock. The subscriptions and the clean-up steps go into the disposer, which the destructor
 * empties.
 */
#include "economy/time_skip/TimeSkipModel.h"

#include "platform/rx/Disposable.h"

namespace corvalla::economy::time_skip {

using outside::rewarded_video::AdLocation;
using outside::rewarded_video::VideoState;
using platform::time::TimeSpan;

TimeSkipModel::TimeSkipModel(
    std::shared_ptr<ITimeSkipData> timeSkipData,
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService,
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
    std::shared_ptr<game_time::IGameTimeModifier> gameTimeModifier)
    : timeSkipData_(std::move(timeSkipData)),
      rewardedVideoService_(std::move(rewardedVideoService)),
      gameTimeProvider_(std::move(gameTimeProvider)),
      gameTimeModifier_(std::move(gameTimeModifier)) {
    disposer_->Add(isTimeSkipAvailable_.AsDisposable());
    disposer_->Add(platform::rx::Disposable::Create([alive = alive_] { *alive = false; }));
    disposer_->Add(gameTimeProvider_->GameTime().Subscribe([this] { Evaluate(); }));
    disposer_->Add(rewardedVideoService_->State().Subscribe([this] { Evaluate(); }));
    showAdCommand_ = std::make_shared<platform::rx::ReactiveCommand<>>(isTimeSkipAvailable_.AsObservable());
    // The weak pointer keeps the clean-up step from owning the command; if the command is already
    // gone, there is nothing to dispose.
    std::weak_ptr<platform::rx::ReactiveCommand<>> command = showAdCommand_;
    disposer_->Add(platform::rx::Disposable::Create([command] {
        if (auto c = command.lock()) {
            c->Dispose();
        }
    }));
    disposer_->Add(showAdCommand_->Subscribe([this] {
        // The callback holds its own share of the flag, so one that arrives after disposal reads
        // false and does not touch the destroyed model.
        rewardedVideoService_->Show(AdLocation::InstantSunrise, [this, alive = alive_] {
            if (*alive) {
                SkipToMorning();
            }
        });
    }));
}

TimeSkipModel::~TimeSkipModel() {
    disposer_->Dispose();
}

double TimeSkipModel::MinuteOfDay() const {
    return gameTimeProvider_->GameTime().Value().TotalMinutes();
}

void TimeSkipModel::Evaluate() {
    // Seconds count as fractions: with a window ending at minute 300, 5:00:30 gives 300.5 and is
    // already outside.
    const double m = MinuteOfDay();
    const bool inWindow =
        m >= timeSkipData_->AvailableFromMinute() && m <= timeSkipData_->AvailableToMinute();
    const bool notDismissed =
        dismissalCount_ < 1 || (m >= timeSkipData_->RemindAtMinute() && dismissalCount_ < 2);
    const bool videoReady = rewardedVideoService_->State().Value() == VideoState::Ready;
    isTimeSkipAvailable_.SetValue(inWindow && notDismissed && videoReady);
}

// Only the count changes here; availability follows at the next Evaluate. With a reminder at 120,
// a "no" at 60 makes the count 1, which hides the offer until 120, while one at 130 adds 2 and
// ends it.
void TimeSkipModel::Dismiss() {
    dismissalCount_ += MinuteOfDay() >= timeSkipData_->RemindAtMinute() ? 2 : 1;
}

void TimeSkipModel::SkipToMorning() {
    const TimeSpan target = TimeSpan::FromMinutes(timeSkipData_->SkipToMinute());
    // With a target of 6:00, a skip at 23:00 goes to 24:00 and then to 6:00; at 2:00 it goes
    // straight to 6:00.
    if (target < gameTimeProvider_->GameTime().Value()) {
        // Through midnight: the day counts once, and what happens at 0:00 happens once.
        gameTimeModifier_->SkipToTime(TimeSpan::FromHours(24));
    }
    gameTimeModifier_->SkipToTime(target);
}

}  // namespace corvalla::economy::time_skip
