/*
 * Turns the designer's minute ranges into a table with one phase per minute, built once in the
 * constructor, so that a phase lookup is a rounding and an array read. The constructor refuses a
 * gap in the ranges, hence GetPhase finds every slot filled. GetPhaseStart goes back to the ranges
 * themselves, because the table does not record where each one began.
 */
#include "economy/game_time/GameTimeImporter.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "platform/core/Errors.h"
#include "shell/design/DesignTableErrors.h"

namespace corvalla::economy::game_time {

using platform::time::TimeSpan;

namespace {

// Rounds to the nearest whole number, halves to the even neighbour (629.5 -> 630, 630.5 -> 630).
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

}  // namespace

GameTimeImporter::GameTimeImporter(std::shared_ptr<shell::design::GameTimeDataSource> gameTimeDataSource)
    : gameTimeDataSource_(std::move(gameTimeDataSource)), timeIncrementPerTick_(TimeSpan::FromMinutes(1.0)) {
    const float interval = gameTimeDataSource_->TickIntervalSeconds();
    // The negated test also catches NaN, for which the comparison is false; infinity passes it and
    // needs isfinite.
    if (!(interval > 0.0f) || !std::isfinite(interval)) {
        throw shell::design::DesignTableError(
            fmt::format("{}: TickIntervalSeconds is {}; it must be above 0.",
                        shell::design::GameTimeDataSource::Name, interval));
    }
    const auto& ranges = gameTimeDataSource_->GameTimeRanges();
    // Runs to 1440 inclusive, since 23:59:45 is 1439.75 minutes and rounds up to slot 1440.
    for (int minute = 0; minute <= MinutesOfDay; ++minute) {
        const auto m = static_cast<float>(minute);
        std::optional<GameTimePhase> phase;
        for (const auto& range : ranges) {
            if (range.MinuteRange().From() <= m && range.MinuteRange().To() >= m) {
                phase = range.Phase();
                break;
            }
        }
        if (!phase) {
            throw platform::core::InvalidOperationError(
                fmt::format("{}: no phase range holds minute {} of the day.",
                            shell::design::GameTimeDataSource::Name, minute));
        }
        phasesByMinute_[static_cast<std::size_t>(minute)] = *phase;
    }
}

GameTimePhase GameTimeImporter::GetPhase(TimeSpan time) const {
    const double minute = RoundHalfToEven(time.TotalMinutes());
    // The range is checked on the double, before the cast: converting -1.0 to an unsigned index is
    // undefined behaviour.
    if (!(minute >= 0.0 && minute <= MinutesOfDay)) {
        throw platform::core::ArgumentOutOfRangeError(
            "time", fmt::format("{} is not a time of day", time.ToString()));
    }
    return phasesByMinute_[static_cast<std::size_t>(minute)];
}

TimeSpan GameTimeImporter::GetPhaseStart(GameTimePhase phase) const {
    std::optional<float> latestStart;
    for (const auto& range : gameTimeDataSource_->GameTimeRanges()) {
        // A phase may wrap round midnight as two ranges: with 0 to 299 and 1200 to 1440 the later
        // start wins, giving 20:00 and not 0:00.
        if (range.Phase() == phase && (!latestStart || range.MinuteRange().From() > *latestStart)) {
            latestStart = range.MinuteRange().From();
        }
    }
    if (!latestStart) {
        throw platform::core::InvalidOperationError(fmt::format(
            "{}: phase {} has no range.", shell::design::GameTimeDataSource::Name, static_cast<int>(phase)));
    }
    return TimeSpan::FromMinutes(*latestStart);
}

}  // namespace corvalla::economy::game_time
