/*
 * Sorts the animation resolvers into two lookup tables when it is built and answers from them
 * afterwards. The constructor rejects an unusable list, so a lookup need not report an error: a
 * key without an entry gets the guests' resolver.
 */
#include "actors/animation/AnimationSystem.h"

#include <string>

#include "platform/core/Errors.h"

namespace corvalla::actors::animation {

AnimationSystem::AnimationSystem(const std::vector<std::shared_ptr<IAnimationResolver>>& resolvers) {
    for (const auto& resolver : resolvers) {
        if (!resolver) {
            throw platform::core::ArgumentNullError("resolvers");
        }
        // emplace keeps an existing entry and returns false, which is how a second resolver for
        // the same key is noticed. The staff type serves as a key only for staff resolvers.
        const bool added = resolver->Actor() == ActorType::Staff
                               ? byStaff_.emplace(resolver->Staff(), resolver).second
                               : byActor_.emplace(resolver->Actor(), resolver).second;
        if (!added) {
            throw platform::core::InvalidOperationError("Two animation resolvers serve actor type " +
                                                        std::to_string(static_cast<int>(resolver->Actor())) +
                                                        " and staff type " +
                                                        std::to_string(static_cast<int>(resolver->Staff())));
        }
    }
    const auto customer = byActor_.find(ActorType::Customer);
    if (customer == byActor_.end()) {
        throw platform::core::InvalidOperationError("No animation resolver serves the guests");
    }
    default_ = customer->second;
}

// Staff resolvers are never filed under their actor type, so asking for ActorType::Staff here
// gives the guests' resolver.
std::shared_ptr<IAnimationResolver> AnimationSystem::GetResolver(ActorType actorType) const {
    const auto found = byActor_.find(actorType);
    return found == byActor_.end() ? default_ : found->second;
}

std::shared_ptr<IAnimationResolver> AnimationSystem::GetResolver(economy::staff::StaffType staffType) const {
    const auto found = byStaff_.find(staffType);
    return found == byStaff_.end() ? default_ : found->second;
}

}  // namespace corvalla::actors::animation
