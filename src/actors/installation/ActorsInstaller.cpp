/*
 * Binds the actor views, skins, animations and spawners of the game scene. Skins and animations
 * are bound only if nobody has bound them before, so an earlier installer can supply its own. Most
 * of the work is put off until a binding is resolved, but the choice of guest spawn strategy reads
 * the spawn data during installation itself.
 */
#include "actors/installation/ActorsInstaller.h"

#include "actors/animation/AnimationSystem.h"
#include "actors/animation/DefaultAnimationResolver.h"
#include "actors/customers/data/ICustomerSpawnerData.h"
#include "actors/customers/spawning/CustomerSpawner.h"
#include "actors/customers/spawning/CustomerSpawningStrategy.h"
#include "actors/skins/ActorSkinConfig.h"
#include "actors/special/spawning/InstantCashSpawner.h"
#include "actors/special/spawning/ManagerSpawner.h"
#include "actors/special/spawning/TutorialCustomerSpawner.h"
#include "actors/staff/spawning/AreaStaffSpawner.h"
#include "platform/core/Errors.h"
#include "shell/services/random/IRandomNumberService.h"

namespace corvalla::actors::installation {

ActorsInstaller::ActorsInstaller(std::shared_ptr<spawning::IActorViewFactory> views) : views_(std::move(views)) {
    if (!views_) {
        throw platform::core::ArgumentNullError("views");
    }
}

void ActorsInstaller::InstallBindings(platform::di::Context& c) {
    using economy::staff::StaffType;
    // Null only after the default constructor, in which case the view factory must come from
    // another installer.
    if (views_) {
        c.Bind<spawning::IActorViewFactory>().FromInstance(views_);
    }
    if (!c.HasBinding<skins::ActorSkinConfig>()) {
        // The shipped skin lists when the configuration gives them, else the people art's own.
        c.Bind<skins::ActorSkinConfig>()
            .FromMethod([](platform::di::Context& context) {
                // The names are looked up when the skin configuration is made, not at
                // installation, so they may be bound after this installer has run. Without them an
                // empty ActorSkinNames is passed.
                const auto names = context.HasBinding<skins::ActorSkinNames>()
                                       ? *context.Resolve<skins::ActorSkinNames>()
                                       : skins::ActorSkinNames{};
                return std::make_shared<skins::ActorSkinConfig>(
                    names, context.Resolve<shell::services::random::IRandomNumberService>());
            })
            .AsSingle();
    }
    if (!c.HasBinding<animation::IAnimationSystem>()) {
        c.Bind<animation::IAnimationSystem>()
            .FromMethod([] {
                return std::make_shared<animation::AnimationSystem>(
                    std::vector<std::shared_ptr<animation::IAnimationResolver>>{
                        std::make_shared<animation::CustomerAnimationResolver>(),
                        std::make_shared<animation::WaiterAnimationResolver>(),
                        std::make_shared<animation::CleanerAnimationResolver>()});
            })
            .AsSingle();
    }
    // NonLazy, so the guest spawner is made even if nothing asks for it.
    c.BindInterfacesAndSelfTo<customers::spawning::CustomerSpawner>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<special::spawning::TutorialCustomerSpawner>().AsSingle();
    c.BindInterfacesAndSelfTo<special::spawning::ManagerSpawner>().AsSingle();
    c.BindInterfacesAndSelfTo<special::spawning::InstantCashSpawner>().AsSingle();
    // Resolved while bindings are still being added: ICustomerSpawnerData and whatever it depends
    // on must be bound before this point. Only the chosen strategy is bound.
    if (c.Resolve<customers::data::ICustomerSpawnerData>()->UseDynamicSpawning()) {
        c.BindInterfacesAndSelfTo<customers::spawning::DynamicCustomerSpawningStrategy>().AsSingle();
    } else {
        c.BindInterfacesAndSelfTo<customers::spawning::StaticCustomerSpawningStrategy>().AsSingle();
    }
    // Four bindings of one class, told apart by the staff type passed as an argument; AsSingle
    // holds for each binding.
    for (const auto type : {StaffType::Waiter, StaffType::Cleaner, StaffType::Chef, StaffType::Host}) {
        c.BindInterfacesAndSelfTo<staff::spawning::AreaStaffSpawner>().AsSingle().WithArguments(type);
    }
}

}  // namespace corvalla::actors::installation
