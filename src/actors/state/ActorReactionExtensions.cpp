/*
 * Maps a failed interaction to the icon that tells of it, and sorts icons into those that time out
 * and those that stay. Both functions are plain switches without state, and both throw for a value
 * they have no answer for.
 */
#include "actors/state/ActorReactionExtensions.h"

#include <string>

#include "platform/core/Errors.h"

namespace corvalla::actors::state::ActorReactionExtensions {

using waypoints::Interaction;

ActorReaction ToReaction(Interaction interaction) {
    switch (interaction) {
        case Interaction::None:
            return ActorReaction::None;
        case Interaction::Table:
            return ActorReaction::FailedToGetTable;
        // Failing to get the toilet or a place in its queue shows the same icon.
        case Interaction::Toilet:
        case Interaction::ToiletQueue:
            return ActorReaction::FailedToGetToilet;
        case Interaction::WashBasin:
            return ActorReaction::FailedToGetSink;
        case Interaction::LobbyQueue:
            return ActorReaction::FailedToGetLobby;
        default:
            break;
    }
    // Falls back to the number when the kind has no name, so the message still tells which value
    // came in.
    const auto name = waypoints::InteractionExtensions::ToString(interaction);
    throw platform::core::ArgumentOutOfRangeError(
        "interaction", "No reaction for " + (name.empty() ? std::to_string(static_cast<int>(interaction))
                                                          : std::string(name)));
}

bool IsTimed(ActorReaction actorReaction) {
    // With no default, compilers that check switches can warn when a new reaction is not sorted
    // here; a number cast from outside the enumeration falls through to the throw.
    switch (actorReaction) {
        case ActorReaction::LostPatienceInQueue:
        case ActorReaction::FailedToGetLobby:
        case ActorReaction::FailedToGetTable:
        case ActorReaction::FailedToGetToilet:
        case ActorReaction::FailedToGetSink:
            return true;
        case ActorReaction::None:
        case ActorReaction::WaitForFood:
        case ActorReaction::WaitForBill:
            return false;
    }
    throw platform::core::ArgumentOutOfRangeError(
        "actorReaction", "No reaction " + std::to_string(static_cast<int>(actorReaction)));
}

}  // namespace corvalla::actors::state::ActorReactionExtensions
