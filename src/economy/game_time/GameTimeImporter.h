#pragma once

#include <array>
#include <memory>

#include "economy/game_time/IGameTimeData.h"
#include "foundation/extensions/TimeConstants.h"
#include "platform/di/Dependencies.h"
#include "shell/design/GameTimeDataSource.h"

namespace corvalla::economy::game_time {

// IGameTimeData from the game-time data source. Every minute 0..1440 takes the phase of the first
// range (in list order) that holds it, both bounds included; a minute no range holds throws
// InvalidOperationError. A tick interval of 0 or less (or not a number) is refused with
// DesignTableError: real time is divided by it.
class GameTimeImporter final : public IGameTimeData {
public:
    static constexpr int MinutesOfDay = foundation::extensions::TimeConstants::MinutesInDay;

    using Interfaces = platform::di::Interfaces<IGameTimeData>;
    using Dependencies = platform::di::Deps<shell::design::GameTimeDataSource>;
    explicit GameTimeImporter(std::shared_ptr<shell::design::GameTimeDataSource> gameTimeDataSource);

    platform::time::TimeSpan GetIncrementPerTick() const override { return timeIncrementPerTick_; }
    float GetTickIntervalSeconds() const override { return gameTimeDataSource_->TickIntervalSeconds(); }
    GameTimePhase GetPhase(platform::time::TimeSpan time) const override;
    platform::time::TimeSpan GetPhaseStart(GameTimePhase phase) const override;

private:
    std::shared_ptr<shell::design::GameTimeDataSource> gameTimeDataSource_;
    std::array<GameTimePhase, MinutesOfDay + 1> phasesByMinute_{};
    platform::time::TimeSpan timeIncrementPerTick_;
};

}  // namespace corvalla::economy::game_time
