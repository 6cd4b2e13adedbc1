#pragma once

#include <map>
#include <string>
#include <vector>

#include "actors/state/ActorReaction.h"

namespace corvalla::actors::reactions {

// The icon over an actor's head for each reaction, and how long a timed one stays.
class ActorReactionConfig {
public:
    struct ActorReactionSetting {
        state::ActorReaction Reaction = state::ActorReaction::None;
        // A sprite of the UI atlas.
        std::string Icon;
    };

    // Throws InvalidOperationError unless the timeout is finite and above 0 and the settings hold
    // exactly one entry, with an icon, for every reaction but None.
    ActorReactionConfig(float reactionTimeoutSeconds, std::vector<ActorReactionSetting> settings);

    float ReactionTimeoutSeconds() const { return reactionTimeoutSeconds_; }
    // The icon of the reaction; ArgumentOutOfRangeError naming "reaction" for None or a value
    // outside the enumeration.
    const std::string& GetSprite(state::ActorReaction reaction) const;

private:
    float reactionTimeoutSeconds_;
    std::map<state::ActorReaction, std::string> icons_;
};

}  // namespace corvalla::actors::reactions
