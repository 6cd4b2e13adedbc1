/*
 * Checks the lobby's queue spots: the states a group passes through, which spots the resolver
 * offers, and how the queue treats repeated entries. The fixture adds three spots to a graph,
 * binds the lobby, the queue and a logger, and only then makes the resolver, whose interaction
 * models come from that context. The spots therefore report to the same queue object that the
 * tests listen to and drain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/waypoints/WaypointSelectionModel.h"
#include "world/WorldTestSupport.h"
#include "world/lobby/LobbyInteractionResolver.h"
#include "world/lobby/LobbyQueueModel.h"

namespace corvalla::world::lobby {
namespace {

using S = LobbyInteractionState;
using Spot = std::shared_ptr<ILobbyInteractionProvider>;

class FakeLobby final : public ILobbyProvider {
public:
    const platform::rx::IReadOnlyReactiveProperty<double>& DurationSeconds() const override {
        return duration;
    }
    double IncomeAmount() const override { return 3; }
    double BaseIncomeAmount() const override { return 3; }
    // Left public so that a test can change the duration after the spots have been built.
    platform::rx::ReactiveProperty<double> duration{8.0};
};

class LobbyQueueTest : public ::testing::Test {
protected:
    LobbyQueueTest() {
        for (int i = 0; i < 3; ++i) {
            testing::AddSpot(*graph, actors::waypoints::Interaction::LobbyQueue, 1);
        }
        // Bound as existing instances, so the spots work with the very objects the fixture holds
        // and not with copies of their own.
        bags.context->Bind<ILobbyProvider>().FromInstance(lobby);
        bags.context->Bind<ILobbyQueueProvider>().FromInstance(queue);
        bags.context->Bind<foundation::logging::ILogger>().To<testing::SilentLogger>().AsSingle();
        bags.context->BindFactory<LobbyInteractionModel::Factory>();
        resolver = std::make_shared<LobbyInteractionResolver>(
            std::make_shared<actors::waypoints::WaypointSelectionModel>(graph),
            bags.context->Resolve<LobbyInteractionModel::Factory>());
    }
    Spot At(int i) const { return resolver->Spots()[static_cast<std::size_t>(i)]; }
    std::vector<Spot> Drain() {
        std::vector<Spot> spots;
        Spot spot;
        while (queue->TryDequeue(spot)) {
            spots.push_back(spot);
        }
        return spots;
    }

    testing::BagContext bags;
    std::shared_ptr<actors::waypoints::WaypointGraph> graph =
        std::make_shared<actors::waypoints::WaypointGraph>();
    std::shared_ptr<FakeLobby> lobby = std::make_shared<FakeLobby>();
    std::shared_ptr<LobbyQueueModel> queue = std::make_shared<LobbyQueueModel>();
    std::shared_ptr<LobbyInteractionResolver> resolver;
};

TEST_F(LobbyQueueTest, AGroupsRoadThroughAQueueSpot) {
    Spot spot = At(0);
    int signals = 0;
    auto subscription = queue->OnInteractionQueued().Subscribe([&] { ++signals; });

    spot->Occupy();
    spot->Complete();  // Reserved: refused
    EXPECT_EQ(spot->State().Value(), S::Reserved);
    spot->Queue();
    spot->InProgress();
    spot->Complete();
    EXPECT_EQ(spot->State().Value(), S::Completed);
    EXPECT_DOUBLE_EQ(spot->DurationSeconds(), 8.0);
    // The duration is read from the lobby when asked for, not kept from the time the spot was
    // taken, so the change from 8 to 6 shows at once.
    lobby->duration.SetValue(6.0);
    EXPECT_DOUBLE_EQ(spot->DurationSeconds(), 6.0);
    spot->Leave();
    EXPECT_EQ(spot->State().Value(), S::Empty);
    EXPECT_TRUE(spot->IsAvailable());

    spot->Queue();  // Empty: refused, yet queued again
    // One signal came from the accepted Queue call and one from the refused call. The first entry
    // was never taken out, so the drain yields the same spot twice: this queue does not filter
    // repeats.
    EXPECT_EQ(signals, 2);
    EXPECT_EQ(Drain(), (std::vector<Spot>{spot, spot}));
    subscription->Dispose();
}

TEST_F(LobbyQueueTest, OnlyAnEmptyFreeSpotIsFoundWhateverTheGroupsSize) {
    // Occupy changes both the state and the shared flag. Spot 1 then has its flag cleared while
    // its state stays Reserved, so a search that looked at the flag alone would return it instead
    // of spot 2.
    At(0)->Occupy();  // Reserved
    At(1)->Occupy();
    At(1)->Waypoint()->InteractionPoint()->SetIsOccupied(false);  // free, but not Empty
    std::shared_ptr<interactions::IInteractionProvider> found;
    ASSERT_TRUE(resolver->TryFindInteraction(4, found));
    EXPECT_EQ(found, At(2));
    found->Occupy();
    // Spot 1 still has a free flag, yet its state keeps it out, and spot 2 has just been claimed.
    EXPECT_FALSE(resolver->TryFindInteraction(1, found));
}

TEST_F(LobbyQueueTest, RemovingASpotTakesEveryEntryOfItAndKeepsTheOthersInOrder) {
    queue->Enqueue(At(0));
    queue->Enqueue(At(1));
    queue->Enqueue(At(0));
    queue->Enqueue(At(2));
    // The entries are 0, 1, 0, 2; both entries of spot 0 go, the first and the third, which leaves
    // 1, 2.
    queue->Remove(At(0));
    EXPECT_EQ(Drain(), (std::vector<Spot>{At(1), At(2)}));
}

}  // namespace
}  // namespace corvalla::world::lobby
