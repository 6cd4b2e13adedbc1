#pragma once

namespace corvalla::actors::state {

// The icon an actor shows over its head; None clears it.
enum class ActorReaction : int {
    None = 0,
    LostPatienceInQueue = 1,
    FailedToGetLobby = 2,
    FailedToGetTable = 3,
    FailedToGetToilet = 4,
    FailedToGetSink = 5,
    WaitForFood = 6,
    WaitForBill = 7,
};

}  // namespace corvalla::actors::state
