#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "world/interactions/IInteractionProvider.h"
#include "world/interactions/ITimedInteraction.h"
#include "world/lobby/LobbyInteractionState.h"

namespace corvalla::world::lobby {

// One lobby queue spot with its small state machine; moves the machine does not allow are
// ignored.
class ILobbyInteractionProvider : public virtual interactions::IInteractionProvider,
                                  public virtual interactions::ITimedInteraction {
public:
    virtual const platform::rx::IReadOnlyReactiveProperty<LobbyInteractionState>& State() const = 0;
    // Queued, then into the lobby queue (also when the machine refused the move).
    virtual void Queue() = 0;
    // A host starts the welcome.
    virtual void InProgress() = 0;
    // The host is done.
    virtual void Complete() = 0;
};

}  // namespace corvalla::world::lobby
