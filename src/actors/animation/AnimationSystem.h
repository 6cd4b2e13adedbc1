#pragma once

#include <map>
#include <memory>
#include <vector>

#include "actors/animation/IAnimationSystem.h"

namespace corvalla::actors::animation {

// Resolvers by actor type (those that serve no staff) and by staff type (those whose actor is
// Staff); the guests' resolver is the default. Two resolvers with one key, or none for guests,
// throw InvalidOperationError; a null resolver ArgumentNullError naming "resolvers".
class AnimationSystem final : public IAnimationSystem {
public:
    explicit AnimationSystem(const std::vector<std::shared_ptr<IAnimationResolver>>& resolvers);

    std::shared_ptr<IAnimationResolver> GetResolver(ActorType actorType) const override;
    std::shared_ptr<IAnimationResolver> GetResolver(economy::staff::StaffType staffType) const override;

private:
    std::map<ActorType, std::shared_ptr<IAnimationResolver>> byActor_;
    std::map<economy::staff::StaffType, std::shared_ptr<IAnimationResolver>> byStaff_;
    std::shared_ptr<IAnimationResolver> default_;
};

}  // namespace corvalla::actors::animation
