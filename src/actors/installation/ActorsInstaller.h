#pragma once

#include <memory>

#include "actors/spawning/IActorViewFactory.h"
#include "platform/di/Installer.h"

namespace corvalla::actors::installation {

// Game scene: the actors themselves, in this order: the actor views' seam; the guest, tutorial
// guest, manager and VIP spawners (made at start); the guest spawn strategy chosen by the spawn
// data (dynamic or static); one staff spawner per staff type, Waiter, Cleaner, Chef, Host. The
// skin names come from the skin configuration (else the people's art's own); the animation
// system serves the guests', waiters' and cleaners' resolvers. Needs the behaviour bindings
// (ActorBehaviourInstaller), the staff collection (made before the staff spawners read its members) and the
// world's areas.
//   context.Install(ActorsInstaller(std::make_shared<HeadlessActorViewFactory>()));
class ActorsInstaller final : public platform::di::IInstaller {
public:
    // ArgumentNullError without a view factory.
    explicit ActorsInstaller(std::shared_ptr<spawning::IActorViewFactory> views);
    // The view factory is bound before (the drawn actors' installer).
    ActorsInstaller() = default;

    void InstallBindings(platform::di::Context& context) override;

private:
    std::shared_ptr<spawning::IActorViewFactory> views_;
};

}  // namespace corvalla::actors::installation
