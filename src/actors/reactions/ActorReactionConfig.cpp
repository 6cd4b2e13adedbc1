/*
 * Builds a complete map from reaction to icon at construction, so a gap or duplicate in the
 * settings shows up at once and not when an actor first needs the icon.
 */
#include "actors/reactions/ActorReactionConfig.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::actors::reactions {

using state::ActorReaction;

namespace {

// Both loops rely on the reactions with icons having consecutive values between these two; one
// added outside the range would be rejected until a bound moves.
constexpr int kFirstReaction = static_cast<int>(ActorReaction::LostPatienceInQueue);
constexpr int kLastReaction = static_cast<int>(ActorReaction::WaitForBill);

}  // namespace

ActorReactionConfig::ActorReactionConfig(float reactionTimeoutSeconds,
                                         std::vector<ActorReactionSetting> settings)
    : reactionTimeoutSeconds_(reactionTimeoutSeconds) {
    // The sign test alone would let NaN through, since its comparisons are false, and positive
    // infinity as well.
    if (!std::isfinite(reactionTimeoutSeconds) || reactionTimeoutSeconds <= 0.0f) {
        throw platform::core::InvalidOperationError("The reaction timeout must be above 0 seconds");
    }
    for (auto& setting : settings) {
        const int value = static_cast<int>(setting.Reaction);
        if (value < kFirstReaction || value > kLastReaction) {
            throw platform::core::InvalidOperationError("No reaction " + std::to_string(value) +
                                                        " takes an icon (1 to 7)");
        }
        if (setting.Icon.empty()) {
            throw platform::core::InvalidOperationError("Reaction " + std::to_string(value) + " has no icon");
        }
        // emplace leaves an existing entry alone and reports false, which is how a second setting
        // for the same reaction is noticed.
        if (!icons_.emplace(setting.Reaction, std::move(setting.Icon)).second) {
            throw platform::core::InvalidOperationError("Reaction " + std::to_string(value) +
                                                        " has two settings");
        }
    }
    // Finds gaps: settings for 1, 2, 3, 5, 6 and 7 pass the loop above and throw here at 4.
    for (int value = kFirstReaction; value <= kLastReaction; ++value) {
        if (!icons_.contains(static_cast<ActorReaction>(value))) {
            throw platform::core::InvalidOperationError("Reaction " + std::to_string(value) +
                                                        " has no setting");
        }
    }
}

// The reference points into the map, which is not changed after construction, so it is valid while
// this config lives.
const std::string& ActorReactionConfig::GetSprite(ActorReaction reaction) const {
    const auto found = icons_.find(reaction);
    if (found == icons_.end()) {
        throw platform::core::ArgumentOutOfRangeError(
            "reaction", "No icon for reaction " + std::to_string(static_cast<int>(reaction)));
    }
    return found->second;
}

}  // namespace corvalla::actors::reactions
