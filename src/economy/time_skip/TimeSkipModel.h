#pragma once

#include <memory>

#include "economy/game_time/IGameTimeModifier.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "economy/time_skip/ITimeSkipData.h"
#include "economy/time_skip/ITimeSkipProvider.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "outside/rewarded_video/IRewardedVideoService.h"
#include "platform/di/Dependencies.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::time_skip {

// The night skip. The offer stands while the time of day is inside the window (both ends
// included; a window across midnight is never open), it was not declined (once before the
// reminder minute brings it back there; a "no" at or after it ends it until the scene is built
// again) and a video can be shown. Watching to the end moves the clock to SkipToMinute; a target
// earlier than the current time lies in the next morning, so the skip passes midnight once: the
// day count and its signal advance as they would had the night run.
class TimeSkipModel final : public foundation::lifetime::AbstractDisposableFeature,
                            public ITimeSkipProvider,
                            public ITimeSkipModifier {
public:
    using Interfaces = platform::di::Interfaces<ITimeSkipProvider, ITimeSkipModifier>;
    using Dependencies = platform::di::Deps<ITimeSkipData, outside::rewarded_video::IRewardedVideoService,
                                            game_time::IGameTimeProvider, game_time::IGameTimeModifier>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    TimeSkipModel(std::shared_ptr<ITimeSkipData> timeSkipData,
                  std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService,
                  std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider,
                  std::shared_ptr<game_time::IGameTimeModifier> gameTimeModifier);
    ~TimeSkipModel() override;

    platform::rx::ReactiveCommand<>& ShowAdCommand() override { return *showAdCommand_; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsTimeSkipAvailable() const override {
        return isTimeSkipAvailable_;
    }
    void Dismiss() override;

private:
    void Evaluate();
    double MinuteOfDay() const;
    void SkipToMorning();

    std::shared_ptr<ITimeSkipData> timeSkipData_;
    std::shared_ptr<outside::rewarded_video::IRewardedVideoService> rewardedVideoService_;
    std::shared_ptr<game_time::IGameTimeProvider> gameTimeProvider_;
    std::shared_ptr<game_time::IGameTimeModifier> gameTimeModifier_;
    int dismissalCount_ = 0;
    platform::rx::ReactiveProperty<bool> isTimeSkipAvailable_{false};
    std::shared_ptr<platform::rx::ReactiveCommand<>> showAdCommand_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace corvalla::economy::time_skip
