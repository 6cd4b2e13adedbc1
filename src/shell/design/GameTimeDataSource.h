#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/extensions/FloatRange.h"
#include "shell/design/GameTimePhase.h"

namespace corvalla::shell::design {

// The game clock's design values: real seconds per game minute and the minute ranges of the
// day's phases, in list order (where two ranges share a minute, the first listed wins).
//
// Authored form (data/design/GameTimeDataSource.json):
//   {"TickIntervalSeconds": 1.0,
//    "GameTimeRanges": [{"Phase": 5, "MinuteRange": {"From": 0, "To": 299}}, ...]}
// with Phase the GameTimePhase value and both bounds inclusive minutes of the day.
class GameTimeDataSource {
public:
    static constexpr std::string_view Name = "GameTimeDataSource";

    class GameTimeRange {
    public:
        GameTimeRange() = default;
        GameTimeRange(GameTimePhase phase, foundation::extensions::FloatRange minuteRange)
            : phase_(phase), minuteRange_(minuteRange) {}

        GameTimePhase Phase() const { return phase_; }
        foundation::extensions::FloatRange MinuteRange() const { return minuteRange_; }

    private:
        GameTimePhase phase_ = GameTimePhase::Dawn;
        foundation::extensions::FloatRange minuteRange_;
    };

    GameTimeDataSource() = default;
    GameTimeDataSource(float tickIntervalSeconds, std::vector<GameTimeRange> gameTimeRanges)
        : tickIntervalSeconds_(tickIntervalSeconds), gameTimeRanges_(std::move(gameTimeRanges)) {}

    float TickIntervalSeconds() const { return tickIntervalSeconds_; }
    const std::vector<GameTimeRange>& GameTimeRanges() const { return gameTimeRanges_; }

    // Strict reading of the authored form; failures throw DesignTableError naming `source` and
    // the offending entry, e.g. "GameTimeDataSource.json: GameTimeRanges[2].MinuteRange".
    static GameTimeDataSource FromJson(const nlohmann::json& root, std::string_view source);
    static GameTimeDataSource Parse(std::string_view text, std::string_view source);
    static GameTimeDataSource Read(const std::filesystem::path& file);

private:
    float tickIntervalSeconds_ = 0.0f;
    std::vector<GameTimeRange> gameTimeRanges_;
};

}  // namespace corvalla::shell::design
