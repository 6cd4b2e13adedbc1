/*
 * Picks the staff tree factory that matches the member's staff type and forwards the whole call to
 * it.
 */
#include "actors/behaviour/trees/BehaviourTreeFactory.h"

#include <string>

#include "platform/core/Errors.h"

namespace corvalla::actors::behaviour::trees {

BehaviourTree BehaviourTreeFactory::CreateBehaviourTree(
    std::shared_ptr<economy::staff::IStaffMemberProvider> member,
    std::shared_ptr<economy::staff::IStaffMemberModifier> memberModifier,
    std::shared_ptr<state::IActorBlackboard> blackboard, std::shared_ptr<state::IActorStateProvider> provider,
    std::shared_ptr<state::IActorStateModifier> modifier) {
    using economy::staff::StaffType;
    // Stays null when no case matches, which is what the check after the switch detects: a staff
    // type of -1 ends in "No tree for staff type -1". The pointer is only borrowed, as the class
    // members keep the factories alive.
    AbstractStaffBehaviourTreeFactory* factory = nullptr;
    switch (member->StaffType()) {
        case StaffType::Waiter:
            factory = waiter_.get();
            break;
        case StaffType::Cleaner:
            factory = cleaner_.get();
            break;
        case StaffType::Chef:
            factory = chef_.get();
            break;
        case StaffType::Host:
            factory = host_.get();
            break;
    }
    if (factory == nullptr) {
        throw platform::core::ArgumentOutOfRangeError(
            "StaffType", "No tree for staff type " + std::to_string(static_cast<int>(member->StaffType())));
    }
    // The member is moved away here, so its staff type has to be read before this call.
    return factory->CreateBehaviourTree(std::move(member), std::move(memberModifier), std::move(blackboard),
                                        std::move(provider), std::move(modifier));
}

}  // namespace corvalla::actors::behaviour::trees
