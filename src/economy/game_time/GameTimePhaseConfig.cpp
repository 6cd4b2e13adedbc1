/*
 * Checks the light table once, at construction, and then serves lookups by phase. Values are
 * checked first, then the coverage of the enumeration, so a lookup for a declared phase finds an
 * item. No method changes the items afterwards.
 */
#include "economy/game_time/GameTimePhaseConfig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Errors.h"

namespace corvalla::economy::game_time {

namespace {

bool IsUnit(float value) {
    return std::isfinite(value) && value >= 0.0f && value <= 1.0f;
}

}  // namespace

GameTimePhaseConfig::GameTimePhaseConfig(std::vector<GameTimePhaseItem> gameTimePhaseItems,
                                         float lightTransitionDurationSeconds)
    : gameTimePhaseItems_(std::move(gameTimePhaseItems)),
      lightTransitionDurationSeconds_(lightTransitionDurationSeconds) {
    if (!std::isfinite(lightTransitionDurationSeconds) || lightTransitionDurationSeconds < 0.0f) {
        throw platform::core::ArgumentOutOfRangeError("LightTransitionDurationSeconds",
                                                      "must be a finite number of seconds, 0 or more");
    }
    // Every item is checked, including a later duplicate of a phase that lookups would not reach.
    for (const GameTimePhaseItem& item : gameTimePhaseItems_) {
        if (!IsUnit(item.LightIntensity)) {
            throw platform::core::ArgumentOutOfRangeError("LightIntensity", "must be 0 to 1");
        }
        const platform::core::Color& c = item.LightColor;
        if (!IsUnit(c.r) || !IsUnit(c.g) || !IsUnit(c.b) || !IsUnit(c.a)) {
            throw platform::core::ArgumentOutOfRangeError("LightColor", "channels must be 0 to 1");
        }
    }
    // Walks the enumeration rather than the items, so a phase added there without a light item is
    // refused here and not at its first lookup.
    for (const auto& member : EnumMembersOf(GameTimePhase{})) {
        const bool found = std::ranges::any_of(
            gameTimePhaseItems_, [&](const GameTimePhaseItem& item) { return item.Phase == member.value; });
        if (!found) {
            throw platform::core::InvalidOperationError("The phase " + std::string(member.name) +
                                                        " has no light item");
        }
    }
}

const GameTimePhaseItem& GameTimePhaseConfig::GetGameTimePhaseItem(GameTimePhase phase) const {
    // A linear search that stops at the first match; the returned reference points into the vector
    // and is valid while the configuration lives.
    auto found = std::ranges::find_if(gameTimePhaseItems_,
                                      [phase](const GameTimePhaseItem& item) { return item.Phase == phase; });
    // Covers a value outside the enumeration, such as a cast integer, which the constructor's
    // check does not see.
    if (found == gameTimePhaseItems_.end()) {
        throw platform::core::InvalidOperationError("The phase " + std::to_string(static_cast<int>(phase)) +
                                                    " has no light item");
    }
    return *found;
}

}  // namespace corvalla::economy::game_time
