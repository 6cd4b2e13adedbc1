#pragma once

#include <memory>

#include "economy/game_time/IGameTimeData.h"
#include "economy/game_time/IGameTimeModifier.h"
#include "economy/game_time/IGameTimePersistence.h"
#include "economy/game_time/IGameTimeProvider.h"
#include "foundation/extensions/ITogglableFeature.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/IDisposer.h"
#include "platform/di/Dependencies.h"
#include "platform/di/Hooks.h"
#include "platform/rx/IScheduler.h"
#include "platform/rx/ReactiveProperty.h"

namespace corvalla::economy::game_time {

// The game clock: one game minute per tick of a real-time interval (TickIntervalSeconds, on the
// scaled clock, so no game time passes while the app is paused). Making the model applies one
// clock step, so every start of the game scene moves the saved time of day on by a minute. At
// 24:00 the day count rises and the time restarts at 0:00 exactly.
//
// Order of publication at a day change: TotalDays, GameTime (0:00), Hours, Minutes, Phase; within
// a day: GameTime, Hours (when it changed), Minutes, Phase (when it changed).
class GameTimeModel final : public foundation::lifetime::AbstractDisposableFeature,
                            public IGameTimeProvider,
                            public IGameTimeModifier,
                            public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<IGameTimeProvider, IGameTimeModifier,
                                                foundation::extensions::ITogglableFeature>;
    using Dependencies = platform::di::Deps<IGameTimePersistence, IGameTimeData, platform::rx::IScheduler>;
    using PostInject = platform::di::Deps<foundation::lifetime::IDisposer>;
    GameTimeModel(std::shared_ptr<IGameTimePersistence> gameTimePersistence,
                  std::shared_ptr<IGameTimeData> gameTimeData,
                  std::shared_ptr<platform::rx::IScheduler> scheduler);

    // Starts the clock's interval.
    void Initialize() override;

    const platform::rx::IReadOnlyReactiveProperty<platform::time::TimeSpan>& GameTime() const override {
        return gameTimePersistence_->GameTime();
    }
    const platform::rx::IReadOnlyReactiveProperty<int>& Hours() const override { return hours_; }
    const platform::rx::IReadOnlyReactiveProperty<std::uint32_t>& TotalDays() const override {
        return gameTimePersistence_->TotalDays();
    }
    const platform::rx::IReadOnlyReactiveProperty<int>& Minutes() const override { return minutes_; }
    const platform::rx::IReadOnlyReactiveProperty<GameTimePhase>& Phase() const override { return phase_; }
    platform::time::TimeSpan RealTimeToGameTime(double seconds) const override;
    platform::time::TimeSpan GameTimeToRealTime(int minutes) const override;

    void SkipToPhase(GameTimePhase phase) override;
    void SkipToTime(platform::time::TimeSpan time) override;

    void SetIsEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }

private:
    void Tick();
    void ClockStep();
    void SetTime(platform::time::TimeSpan time);
    void UpdatePhase();

    std::shared_ptr<IGameTimePersistence> gameTimePersistence_;
    std::shared_ptr<IGameTimeData> gameTimeData_;
    std::shared_ptr<platform::rx::IScheduler> scheduler_;
    platform::time::TimeSpan timeIncrementPerTick_;
    double tickIntervalSeconds_;
    bool isEnabled_ = true;
    platform::rx::ReactiveProperty<int> hours_{0};
    platform::rx::ReactiveProperty<int> minutes_{0};
    platform::rx::ReactiveProperty<GameTimePhase> phase_{GameTimePhase::Dawn};
};

}  // namespace corvalla::economy::game_time
