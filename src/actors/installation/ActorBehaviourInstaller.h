#pragma once

#include "platform/di/Installer.h"

namespace corvalla::actors::installation {

// Game scene: what the actors' trees are made of, in this order: the actor state and tree-runner
// factories; a look-ahead tracker on a new scene object for every actor state; the tree factory
// behind its three interfaces and the eight tree factories; the 32 action-node factories (and the
// list the tree factories take them from).
class ActorBehaviourInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Context& context) override;
};

}  // namespace corvalla::actors::installation
