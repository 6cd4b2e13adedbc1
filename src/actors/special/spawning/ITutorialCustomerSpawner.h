#pragma once

#include <memory>

#include "actors/state/IPositionProvider.h"

namespace corvalla::actors::special::spawning {

// The start-game tutorial's guest group as the tutorial's steps use it.
class ITutorialCustomerSpawner {
public:
    virtual ~ITutorialCustomerSpawner() = default;

    // Makes the group at its entry and starts it, once; later calls do nothing.
    virtual void Spawn() = 0;
    // Where the group stands (the camera follows it); null before Spawn.
    virtual std::shared_ptr<const state::IPositionProvider> GetActorPosition() const = 0;
};

}  // namespace corvalla::actors::special::spawning
