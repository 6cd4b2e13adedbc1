/*
 * Pins down how a facing direction, a kind of person and an interaction lead to an animation name,
 * and which reactions are timed. The facing tests fix the front or back skin and the mirroring,
 * and the resolver tests build on that with one front and one back direction. The AnimationSystem
 * tests then check which resolver is chosen and which sets of resolvers are refused. Most
 * expectations sit in tables, so a new case is usually a new row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "actors/animation/AnimationSystem.h"
#include "actors/animation/DefaultAnimationResolver.h"
#include "actors/animation/FacingExtensions.h"
#include "actors/state/ActorReactionExtensions.h"
#include "platform/core/Errors.h"

namespace corvalla::actors::animation {
namespace {

using economy::staff::StaffType;
using foundation::extensions::FacingDirection;
using waypoints::Interaction;

TEST(FacingExtensionsTest, EachDirectionGivesItsSkinSideAndMirror) {
    struct Case {
        FacingDirection direction;
        bool front;
        float scaleX;
    };
    // UpRight, Up and UpLeft show the back, the other five the front. The front is mirrored
    // towards the right (Right, DownRight), the back towards the left (UpLeft). The straight
    // directions have to pick a side: Down stays unmirrored, while Up is mirrored.
    const Case cases[] = {
        {FacingDirection::Right, true, -1.0f}, {FacingDirection::UpRight, false, 1.0f},
        {FacingDirection::Up, false, -1.0f},   {FacingDirection::UpLeft, false, -1.0f},
        {FacingDirection::Left, true, 1.0f},   {FacingDirection::DownLeft, true, 1.0f},
        {FacingDirection::Down, true, 1.0f},   {FacingDirection::DownRight, true, -1.0f},
    };
    const CustomerAnimationResolver resolver;
    for (const auto& c : cases) {
        // The checks share their lines across all rows, so the trace adds the direction's number
        // to a failure.
        SCOPED_TRACE(static_cast<int>(c.direction));
        EXPECT_EQ(FacingExtensions::UseFrontSkin(c.direction), c.front);
        EXPECT_EQ(FacingExtensions::DirectionToScaleX(c.direction), c.scaleX);
        // The resolver's variant name has to agree with UseFrontSkin, or the skin and the
        // animation would show different sides.
        EXPECT_EQ(resolver.GetSkinVariant(c.direction), c.front ? "Front" : "Back");
    }
}

TEST(FacingExtensionsTest, ValuesOutsideTheEnumerationAreRefusedNamingTheParameter) {
    // Values on both sides of the range are tried, 8 here and -1 below. The casts are needed
    // because no enumerator has these values.
    const auto bad = static_cast<FacingDirection>(8);
    try {
        FacingExtensions::UseFrontSkin(bad);
        // Reached only when nothing was thrown. An exception of another type passes the catch, and
        // GoogleTest reports it as a failure.
        FAIL();
    } catch (const platform::core::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "direction");
    }
    try {
        FacingExtensions::DirectionToScaleX(static_cast<FacingDirection>(-1));
        FAIL();
    } catch (const platform::core::ArgumentOutOfRangeError& e) {
        // This function reports "facingDirection" where UseFrontSkin reports "direction", and the
        // test holds both spellings fixed.
        EXPECT_EQ(e.ParamName(), "facingDirection");
    }
    try {
        // The next test's table covers twelve different interactions; 12 must be refused even
        // though the direction passed with it is valid.
        CustomerAnimationResolver().GetAnimationName(static_cast<Interaction>(12), FacingDirection::Down);
        FAIL();
    } catch (const platform::core::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "interaction");
    }
}

// Idle and walking per kind of person, and every interaction's animation, front and back.
TEST(AnimationResolverTest, AnimationPerKindAndState) {
    // The cases keep plain pointers to these three, so they must be declared before the table and
    // outlive it.
    const CustomerAnimationResolver customer;
    const WaiterAnimationResolver waiter;
    const CleanerAnimationResolver cleaner;
    struct Case {
        const IAnimationResolver* resolver;
        const char* state;  // "idle", "walking" or an interaction
        // When set, the row tests GetAnimationName and state is just a label for the trace. When
        // empty, state chooses between the idle and the walking animation.
        std::optional<Interaction> interaction;
        std::string front;
        std::string back;
    };
    const std::vector<Case> cases = {
        {&customer, "idle", {}, "IdleFront", "IdleBack"},
        {&customer, "walking", {}, "WalkingFront", "WalkingBack"},
        {&waiter, "idle", {}, "IdleFront", "IdleBack"},
        {&waiter, "walking", {}, "WaiterWalkingFront", "WaiterWalkingBack"},
        {&cleaner, "idle", {}, "CleaningStaffIdleFront", "CleaningStaffIdleBack"},
        {&cleaner, "walking", {}, "WalkingFront", "WalkingBack"},
        {&customer, "None", Interaction::None, "WalkingFront", "WalkingBack"},
        {&customer, "Table", Interaction::Table, "SittingFront", "SittingBack"},
        {&customer, "Toilet", Interaction::Toilet, "IdleFront", "IdleBack"},
        {&customer, "WashBasin", Interaction::WashBasin, "IdleFront", "IdleBack"},
        {&waiter, "FoodPickUp", Interaction::FoodPickUp, "IdleFront", "IdleBack"},
        {&customer, "Cook", Interaction::Cook, "IdleFront", "IdleBack"},
        {&cleaner, "WaitForShiftEnd", Interaction::WaitForShiftEnd, "CleaningStaffIdleFront",
         "CleaningStaffIdleBack"},
        {&customer, "Host", Interaction::Host, "IdleFront", "IdleBack"},
        {&customer, "LobbyQueue", Interaction::LobbyQueue, "WaitingFront", "WaitingBack"},
        {&customer, "Manage", Interaction::Manage, "IdleFront", "IdleBack"},
        {&customer, "ToiletQueue", Interaction::ToiletQueue, "WaitingFront", "WaitingBack"},
        {&customer, "InstantCash", Interaction::InstantCash, "VIPIdle", "VIPIdle"},
        // The overridden idle or walk does not reach the interactions.
        {&waiter, "None", Interaction::None, "WalkingFront", "WalkingBack"},
        {&cleaner, "Toilet", Interaction::Toilet, "IdleFront", "IdleBack"},
    };
    // The row {&waiter, "walking"} calls GetWalkingAnimation and expects "WaiterWalkingFront" for
    // DownLeft, whereas the waiter's row for Interaction::None goes through GetAnimationName and
    // expects the plain "WalkingFront".
    auto name = [](const Case& c, FacingDirection direction) {
        if (c.interaction) {
            return c.resolver->GetAnimationName(*c.interaction, direction);
        }
        // Turned into a std::string because == on two char pointers would compare addresses. Any
        // label other than "idle" counts as walking, so a misspelt one would test the wrong
        // method.
        return std::string(c.state) == "idle" ? c.resolver->GetIdleAnimation(direction)
                                              : c.resolver->GetWalkingAnimation(direction);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // One direction per side is enough, as the facing test above already settles which
        // directions count as front and which as back.
        EXPECT_EQ(name(c, FacingDirection::DownLeft), c.front);
        EXPECT_EQ(name(c, FacingDirection::UpRight), c.back);
    }
}

TEST(AnimationSystemTest, ResolversByActorAndStaffTypeWithTheGuestsAsDefault) {
    auto customer = std::make_shared<CustomerAnimationResolver>();
    auto waiter = std::make_shared<WaiterAnimationResolver>();
    auto cleaner = std::make_shared<CleanerAnimationResolver>();
    const AnimationSystem system({customer, waiter, cleaner});
    // Comparing shared pointers checks for the very instance passed in, not merely for one of the
    // same class.
    EXPECT_EQ(system.GetResolver(ActorType::Customer), customer);
    // Manager, InstantCash, Chef and Host have no resolver of their own in this system, so they
    // get the customer's.
    EXPECT_EQ(system.GetResolver(ActorType::Manager), customer);
    EXPECT_EQ(system.GetResolver(ActorType::InstantCash), customer);
    EXPECT_EQ(system.GetResolver(StaffType::Waiter), waiter);
    EXPECT_EQ(system.GetResolver(StaffType::Cleaner), cleaner);
    EXPECT_EQ(system.GetResolver(StaffType::Chef), customer);
    EXPECT_EQ(system.GetResolver(StaffType::Host), customer);
}

// The cases are a doubled customer resolver, a doubled waiter resolver and a missing customer
// resolver. The second includes a customer resolver so that the doubled waiter is the only reason
// left to refuse it. The third matters because the customer's resolver is the fallback for kinds
// without their own.
TEST(AnimationSystemTest, TwoResolversForOneKeyOrNoneForTheGuestsAreRefused) {
    EXPECT_THROW(AnimationSystem({std::make_shared<CustomerAnimationResolver>(),
                                  std::make_shared<CustomerAnimationResolver>()}),
                 platform::core::InvalidOperationError);
    EXPECT_THROW(AnimationSystem({std::make_shared<CustomerAnimationResolver>(),
                                  std::make_shared<WaiterAnimationResolver>(),
                                  std::make_shared<WaiterAnimationResolver>()}),
                 platform::core::InvalidOperationError);
    EXPECT_THROW(AnimationSystem({std::make_shared<WaiterAnimationResolver>()}),
                 platform::core::InvalidOperationError);
}

TEST(ActorReactionExtensionsTest, OnlyTheFailuresAreTimed) {
    using state::ActorReaction;
    using state::ActorReactionExtensions::IsTimed;
    // The five timed reactions are lost patience and the four failures to get a place. Waiting for
    // food or the bill is not timed, nor is having no reaction.
    const std::tuple<ActorReaction, bool> cases[] = {
        {ActorReaction::None, false},
        {ActorReaction::LostPatienceInQueue, true},
        {ActorReaction::FailedToGetLobby, true},
        {ActorReaction::FailedToGetTable, true},
        {ActorReaction::FailedToGetToilet, true},
        {ActorReaction::FailedToGetSink, true},
        {ActorReaction::WaitForFood, false},
        {ActorReaction::WaitForBill, false},
    };
    for (const auto& [reaction, timed] : cases) {
        // The number is printed on failure to show which row was wrong.
        EXPECT_EQ(IsTimed(reaction), timed) << static_cast<int>(reaction);
    }
    // The table above uses eight reactions, and the value 8 has to throw instead of passing as
    // untimed.
    EXPECT_THROW(IsTimed(static_cast<ActorReaction>(8)), platform::core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corvalla::actors::animation
