/*
 * Checks how resolvers choose a waypoint (first fit by group size, first available, or a random
 * pick that avoids the last one) and how the registry maps a kind to its resolver. The fixture
 * makes the resolvers over one shared graph, with interaction models coming from a factory in the
 * binding context. The occupied flag sits on the waypoint's spot, so the test can set it directly
 * or through a found interaction and the next search sees it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/waypoints/WaypointSelectionModel.h"
#include "world/WorldTestSupport.h"
#include "world/bathroom/ToiletQueueInteractionResolver.h"
#include "world/interactions/InteractionSystemModel.h"
#include "world/interactions/ManageInteractionResolver.h"
#include "world/kitchen/CookInteractionResolver.h"

namespace corvalla::world::interactions {
namespace {

using actors::waypoints::Interaction;
using testing::AddSpot;

class InteractionResolversTest : public ::testing::Test {
protected:
    // The factory must be bound before a test calls factory(), which resolves it from this same
    // context.
    InteractionResolversTest() { bags.context->BindFactory<DefaultInteractionModel::Factory>(); }

    template <class TResolver>
    std::shared_ptr<TResolver> Make() {
        return std::make_shared<TResolver>(selection(), factory());
    }
    // The office takes a third argument, so Make cannot build it. It shares the fixture's random
    // source, whose recorded ranges the tests read afterwards.
    std::shared_ptr<ManageInteractionResolver> MakeOffice() {
        return std::make_shared<ManageInteractionResolver>(selection(), factory(), random);
    }
    // Wraps the graph in a new selection model on each call. The tests add the spots they need
    // before they make a resolver.
    std::shared_ptr<actors::waypoints::IWaypointSelectionProvider> selection() {
        return std::make_shared<actors::waypoints::WaypointSelectionModel>(graph);
    }
    std::shared_ptr<DefaultInteractionModel::Factory> factory() {
        return bags.context->Resolve<DefaultInteractionModel::Factory>();
    }

    testing::BagContext bags;
    std::shared_ptr<actors::waypoints::WaypointGraph> graph =
        std::make_shared<actors::waypoints::WaypointGraph>();
    std::shared_ptr<testing::ScriptedRandom> random = std::make_shared<testing::ScriptedRandom>();
    std::shared_ptr<IInteractionProvider> found;
};

TEST_F(InteractionResolversTest, FirstFitTakesTheFirstFreeSpotThatSeatsTheGroup) {
    auto& two = AddSpot(*graph, Interaction::Cook, 2);
    auto& four = AddSpot(*graph, Interaction::Cook, 4);
    AddSpot(*graph, Interaction::Host, 4);  // another kind is no candidate
    auto cooks = Make<kitchen::CookInteractionResolver>();

    struct Case {
        int capacity;
        bool firstOccupied;
        actors::waypoints::IWaypoint* expected;
    };
    // Three people pass over the two-seat spot, two take it while it is free and move on to the
    // four-seat one when it is not, and five fit nowhere. As found is reused, the last case also
    // shows that a failed search resets it to null.
    for (const Case& c :
         {Case{3, false, &four}, Case{2, false, &two}, Case{2, true, &four}, Case{5, false, nullptr}}) {
        // Written in each case, true or false, so no claim carries over from the case before.
        two.Spot()->SetIsOccupied(c.firstOccupied);
        EXPECT_EQ(cooks->TryFindInteraction(c.capacity, found), c.expected != nullptr) << c.capacity;
        EXPECT_EQ(found ? found->Waypoint() : nullptr, c.expected) << c.capacity;
    }
    EXPECT_EQ(cooks->Interaction(), Interaction::Cook);
}

TEST_F(InteractionResolversTest, FirstAvailableIgnoresTheGroupSizeButNotTheOccupiedFlag) {
    auto& first = AddSpot(*graph, Interaction::ToiletQueue, 1);
    auto& second = AddSpot(*graph, Interaction::ToiletQueue, 1);
    auto queue = Make<bathroom::ToiletQueueInteractionResolver>();

    // A group of four gets a spot made for one, which a first-fit search would refuse.
    ASSERT_TRUE(queue->TryFindInteraction(4, found));
    EXPECT_EQ(found->Waypoint(), &first);
    found->Occupy();  // the finder never claims: the caller does, on the shared flag
    ASSERT_TRUE(queue->TryFindInteraction(4, found));
    EXPECT_EQ(found->Waypoint(), &second);
    found->Occupy();
    EXPECT_FALSE(queue->TryFindInteraction(1, found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(InteractionResolversTest, TheOfficeNeverPicksTheSameSpotTwiceInARow) {
    auto& a = AddSpot(*graph, Interaction::Manage, 1);
    auto& b = AddSpot(*graph, Interaction::Manage, 1);
    auto office = MakeOffice();

    std::vector<actors::waypoints::IWaypoint*> picks;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(office->TryFindRandomInteraction(1, found));
        picks.push_back(found->Waypoint());
    }
    // No spot is ever occupied here, so only the memory of the last pick separates the choices.
    // The first draw is among two candidates; after a is taken, each later draw has one left,
    // which forces b, a, b.
    EXPECT_EQ(picks, (std::vector<actors::waypoints::IWaypoint*>{&a, &b, &a, &b}));
    EXPECT_EQ(random->ranges, (std::vector<int>{2, 1, 1, 1}));  // the last pick is left out
}

TEST_F(InteractionResolversTest, ASingleOfficeSpotIsPickedEveryOtherTime) {
    AddSpot(*graph, Interaction::Manage, 1);
    auto office = MakeOffice();

    EXPECT_TRUE(office->TryFindRandomInteraction(1, found));
    EXPECT_FALSE(office->TryFindRandomInteraction(1, found));  // only the last pick is free
    EXPECT_TRUE(office->TryFindRandomInteraction(1, found));   // the failed pick cleared it
    // The plain search neither reads nor changes the last pick.
    EXPECT_TRUE(office->TryFindInteraction(1, found));
    // The pick made by the third random call still stands after the plain search, so the only spot
    // is refused again.
    EXPECT_FALSE(office->TryFindRandomInteraction(1, found));
}

TEST_F(InteractionResolversTest, TheRegistryAnswersByKindAndNamesWhatIsMissing) {
    AddSpot(*graph, Interaction::Manage, 1);
    std::shared_ptr<IInteractionResolver> cooks = Make<kitchen::CookInteractionResolver>();
    std::shared_ptr<IInteractionResolver> office = MakeOffice();
    InteractionSystemModel system({cooks, office});

    EXPECT_EQ(system.GetResolver(Interaction::Cook), cooks);
    EXPECT_EQ(system.GetResolver(Interaction::Manage), office);
    // The random lookup returns another interface type, so it is cast to the common base before
    // comparing. Both lookups must lead to the one registered object.
    EXPECT_EQ(std::static_pointer_cast<IInteractionResolver>(system.GetRandomResolver(Interaction::Manage)),
              office);
    // Caught by hand instead of with EXPECT_THROW, because the text that names the missing kind is
    // checked too; the error carries it as its parameter name.
    try {
        system.GetResolver(Interaction::None);
        FAIL() << "no finder for None";
    } catch (const platform::core::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "No IInteractionResolver found for None");
    }
    // The cook resolver is registered and found by the plain lookup, but it offers no random
    // search, so this lookup must fail.
    try {
        system.GetRandomResolver(Interaction::Cook);
        FAIL() << "the stoves have no random finder";
    } catch (const platform::core::ArgumentOutOfRangeError& error) {
        EXPECT_EQ(error.ParamName(), "No IRandomInteractionResolver found for Cook");
    }
    // Two resolvers for one kind are refused at construction, so a lookup by kind can never be
    // ambiguous.
    EXPECT_THROW(InteractionSystemModel({cooks, Make<kitchen::CookInteractionResolver>()}),
                 platform::core::InvalidOperationError);
}

TEST_F(InteractionResolversTest, ASpotNeedsAnInteractionPoint) {
    // Added to the graph directly instead of through AddSpot, so the waypoint has no interaction
    // point and the model's constructor must throw.
    auto& bare = graph->Add("bare", {0, 0});
    try {
        DefaultInteractionModel model(&bare);
        FAIL() << "a waypoint without a spot";
    } catch (const platform::core::ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "InteractionPoint");
    }
}

}  // namespace
}  // namespace corvalla::world::interactions
