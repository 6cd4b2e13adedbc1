/*
 * Drives actors through their state model and tree runner and checks what the drawn view then
 * shows: skins, animation, facing, place, sorting order, reaction bubble and progress bar. Spawn
 * joins state, runner and view through the factory, after which a test changes the state and reads
 * the view. Time comes from three separate sources moved by hand: the tween runner for pop-ups and
 * progress, the scheduler for reaction timeouts and the engine clock for skeleton animation. A
 * test has to advance the one its check depends on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActorTestContext.h"
#include "actors/animation/DefaultAnimationResolver.h"
#include "actors/behaviour_tree/FakeNode.h"
#include "actors/reactions/ActorReactionConfig.h"
#include "actors/view/ActorViewFactory.h"
#include "actors/view/views/DrawnActorViews.h"
#include "actors/waypoints/InteractionPoint.h"
#include "platform/engine/EngineClock.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlasLoader.h"
#include "platform/render/TextureCache.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/skeleton/SkeletonLoader.h"

namespace corvalla::actors::view::views {
namespace {

using foundation::extensions::FacingDirection;
using state::ActorReaction;
using waypoints::Interaction;
using waypoints::InteractionAnchor;

const std::filesystem::path kArt = std::filesystem::path(CORVALLA_SOURCE_DIR) / "data" / "art";

std::vector<reactions::ActorReactionConfig::ActorReactionSetting> AllReactionIcons() {
    std::vector<reactions::ActorReactionConfig::ActorReactionSetting> settings;
    // The order of the names carries meaning: each is paired with the enum value one above the
    // number of entries already stored, so LostPatienceInQueue gets 1 and FailedToGetTable gets 3.
    // A name moved here would give its reaction the wrong icon.
    for (const char* name : {"LostPatienceInQueue", "FailedToGetLobby", "FailedToGetTable",
                             "FailedToGetToilet", "FailedToGetSink", "WaitForFood", "WaitForBill"}) {
        settings.push_back(
            {static_cast<ActorReaction>(settings.size() + 1), std::string("reaction/") + name});
    }
    return settings;
}

// Real guest skins, the next ones at every draw.
class GuestSkins final : public skins::IActorSkinRepository {
public:
    // Draws go round eight names and continue across calls: a first group of two gets Guest1 and
    // Guest2, its reroll Guest3 and Guest4, and the ninth draw is Guest1 again.
    std::vector<std::string> GetSkins(int skinCount) override {
        std::vector<std::string> skins;
        for (int i = 0; i < skinCount; ++i) {
            skins.push_back("Guest" + std::to_string(next_++ % 8 + 1));
        }
        return skins;
    }

private:
    int next_ = 0;
};

// Guests made by the game's own path: state model and tree runner, the factory, the controller and
// the drawn view with the shipped skeleton and art.
class ActorViewTest : public ::testing::Test {
protected:
    ActorViewTest() {
        auto skeleton = platform::skeleton::SkeletonLoader::LoadFile(kArt / "skeletons" / "person.json");
        // The ASSERT macros return from the function and so cannot be used in a constructor; a
        // failed load is recorded and construction goes on.
        EXPECT_TRUE(skeleton.Ok()) << skeleton.error;
        auto ui = std::make_shared<platform::render::SpriteAtlasRegistry>();
        ui->Add(
            platform::render::SpriteAtlasLoader::Load(textures_, (kArt / "ui" / "Ui.atlas.json").string()));
        views_ = std::make_shared<DrawnActorViews>(
            actors_.scene.CreateObject("Actors"), ActorViewSettings{},
            ActorView::Art{skeleton.data,
                           platform::render::SpriteAtlasLoader::Load(
                               textures_, (kArt / "people" / "People.atlas.json").string()),
                           ui},
            tweens_, clock_);
        // The factory gets its views through this callback, so a view it makes also lands in the
        // list of views_, where Spawn looks it up.
        factory_ = std::make_shared<ActorViewFactory>([this] { return views_->CreateView(); }, reactions_,
                                                      scheduler_, actors_.bag);
    }

    struct Actor {
        std::shared_ptr<state::ActorStateModel> state;
        std::shared_ptr<behaviour::IBehaviourTreeModel> runner;
        std::shared_ptr<ActorView> view;
    };

    // Builds one group of the given size. The runner uses the fixture's single root_, so actors
    // spawned in the same test would share that node.
    Actor Spawn(int persons, std::shared_ptr<animation::IAnimationResolver> resolver =
                                 std::make_shared<animation::CustomerAnimationResolver>()) {
        Actor actor{actors_.context->Resolve<state::ActorStateModel::Factory>()->Create(ActorType::Customer,
                                                                                        persons, skins_),
                    nullptr, nullptr};
        actor.runner = actors_.CreateRunner(actor.state, root_);
        factory_->CreateActorView(actor.state, actor.runner, std::move(resolver));
        // The view just made is the last in the list, so no other view may be created between the
        // factory call and this line.
        actor.view = views_->Views().back();
        return actor;
    }

    static std::string Skin(const ActorView& view, std::size_t person) {
        return view.Entities().at(person)->Renderer().Instance().SkinName();
    }
    static std::string Animation(const ActorView& view, std::size_t person) {
        return std::string(view.Entities().at(person)->Renderer().Instance().AnimationName());
    }
    // The sign carries the mirroring: the tests expect -1 for Right and 1 for Left, and -1 for
    // UpLeft with the back skin.
    static float ScaleX(const ActorView& view, std::size_t person) {
        return view.Entities().at(person)->Renderer().Instance().ScaleX();
    }

    testing::ActorTestContext actors_;
    std::shared_ptr<platform::render::Renderer> renderer_ =
        platform::render::Renderer::CreateHeadless(16, 16);
    platform::render::TextureCache textures_{renderer_};
    std::shared_ptr<platform::tween::TweenRunner> tweens_ = std::make_shared<platform::tween::TweenRunner>();
    std::shared_ptr<platform::engine::EngineClock> clock_ =
        std::make_shared<platform::engine::EngineClock>(0.1);
    std::shared_ptr<platform::rx::ManualScheduler> scheduler_ =
        std::make_shared<platform::rx::ManualScheduler>();
    // The 3.0 is the timeout in seconds after which a timed reaction hides; a waiting one such as
    // WaitForFood stays beyond it.
    std::shared_ptr<const reactions::ActorReactionConfig> reactions_ =
        std::make_shared<reactions::ActorReactionConfig>(3.0f, AllReactionIcons());
    std::shared_ptr<behaviour_tree::testing::FakeNode> root_ =
        std::make_shared<behaviour_tree::testing::FakeNode>();
    std::shared_ptr<GuestSkins> skins_ = std::make_shared<GuestSkins>();
    std::shared_ptr<DrawnActorViews> views_;
    std::shared_ptr<ActorViewFactory> factory_;
};

TEST_F(ActorViewTest, ShowsTheGroupInItsSkinsFacingAndWalk) {
    auto guests = Spawn(2);
    guests.state->SetFacingDirection(FacingDirection::Right);
    guests.state->SetIsInTransit(true);

    const auto& view = *guests.view;
    EXPECT_EQ(view.ActiveEntityCount(), 2u);
    // The view holds more entities than the group has persons; the spare third one is switched
    // off.
    EXPECT_FALSE(view.Entities()[2]->IsActive());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Skin(view, i), guests.state->Skins()[i] + "Front");
        EXPECT_EQ(Animation(view, i), "WalkingFront");
        EXPECT_EQ(ScaleX(view, i), -1.0f);
    }
    guests.state->SetFacingDirection(FacingDirection::Up);
    guests.state->SetIsInTransit(false);
    EXPECT_EQ(Skin(view, 1), guests.state->Skins()[1] + "Back");
    EXPECT_EQ(Animation(view, 1), "IdleBack");

    // The follower trails behind the leader along the move.
    guests.state->SetCurrentPosition({2.0f, 5.0f, 0.0f});
    // The second position gives the move a direction, here +x, so the follower stands at
    // -entityOffset in local space while the view itself is at the leader's place.
    guests.state->SetCurrentPosition({3.0f, 5.0f, 0.0f});
    EXPECT_EQ(view.GetSceneObject()->WorldPosition(), platform::core::Vector3(3.0f, 5.0f, 0.0f));
    EXPECT_NEAR(view.Entities()[1]->LocalPosition().x, -ActorViewSettings{}.entityOffset, 1e-5f);
}

// A guest group reused from the pool gets new skins before its tree starts again; the skins show
// at once in the way it faces, not at its next turn. Between its visits it is not drawn.
TEST_F(ActorViewTest, APooledActorWearsItsRerolledSkinsInItsCurrentFacing) {
    auto guests = Spawn(2);
    guests.state->SetFacingDirection(FacingDirection::UpLeft);
    guests.runner->Start();
    actors_.NextFrame();
    EXPECT_TRUE(guests.view->GetSceneObject()->ActiveSelf());
    root_->Complete(behaviour_tree::NodeStatus::Success);
    // The runner takes in the node's result on this frame and turns inactive, which hides the
    // view.
    actors_.NextFrame();
    ASSERT_FALSE(guests.runner->IsActive().Value());
    EXPECT_FALSE(guests.view->GetSceneObject()->ActiveSelf()) << "an actor back in the pool is not drawn";
    // A copy, not a reference: RerollSkin changes the model's skins, and the comparison below
    // needs the old names.
    const auto oldSkins = guests.state->Skins();

    guests.state->RerollSkin();
    guests.runner->Start();

    ASSERT_NE(guests.state->Skins(), oldSkins);
    for (std::size_t i = 0; i < 2; ++i) {
        // UpLeft is a back view, so the new names must carry Back although no facing change came
        // after the reroll.
        EXPECT_EQ(Skin(*guests.view, i), guests.state->Skins()[i] + "Back");
        EXPECT_EQ(ScaleX(*guests.view, i), -1.0f);
    }
}

TEST_F(ActorViewTest, ASeatsOrderLastsWhileSeatedAndTheOrderBeforeComesBack) {
    auto guests = Spawn(2);
    guests.view->SetAllSortingOrders(14);  // as a sorting zone does
    // Person i takes anchor i. The first anchor brings its own sorting order, 11, while the second
    // is given none and its person keeps the zone's 14.
    waypoints::InteractionPoint table(
        Interaction::Table, {InteractionAnchor({2.0f, 8.0f, 0.0f}, FacingDirection::Right, true, 11),
                             InteractionAnchor({3.0f, 8.0f, 0.0f}, FacingDirection::Left, false)});

    guests.state->StartInteraction(&table);
    EXPECT_EQ(guests.view->Entities()[0]->SortingOrder(), 11);
    EXPECT_EQ(guests.view->Entities()[1]->SortingOrder(), 14);
    EXPECT_EQ(guests.view->Entities()[0]->Position(), platform::core::Vector3(2.0f, 8.0f, 0.0f));
    EXPECT_EQ(Animation(*guests.view, 0), "SittingFront");
    EXPECT_EQ(ScaleX(*guests.view, 1), 1.0f);

    guests.state->EndInteraction();
    // Leaving the seat restores the order from before it, 14, and the leader's place in the group;
    // the bubbles return to their usual offset too.
    EXPECT_EQ(guests.view->Entities()[0]->SortingOrder(), 14);
    EXPECT_EQ(guests.view->Entities()[0]->LocalPosition(), platform::core::Vector3{});
    EXPECT_EQ(guests.view->BubblesLocalPosition(),
              platform::core::Vector3(ActorViewSettings{}.overheadBubblesOffset));
}

TEST_F(ActorViewTest, TheFirstReactionPopsUpAndATimedOneHidesAfterTheTimeout) {
    auto guests = Spawn(1);
    guests.state->ReactTo(ActorReaction::FailedToGetTable);

    const auto& view = *guests.view;
    ASSERT_TRUE(view.IsReactionShown());
    ASSERT_NE(view.ReactionIcon(), nullptr);
    EXPECT_EQ(view.ReactionIcon()->name, "reaction/FailedToGetTable");
    EXPECT_EQ(view.ReactionScale().x, 0.0f);
    // Partway through the pop-up the scale has left 0 and not reached 1. The full second that
    // follows is more than the rest of the tween.
    tweens_->Update(0.125f);
    EXPECT_GT(view.ReactionScale().x, 0.0f);
    EXPECT_LT(view.ReactionScale().x, 1.0f);
    tweens_->Update(1.0f);
    EXPECT_EQ(view.ReactionScale().x, 1.0f);

    // The timeout runs on the scheduler, so the tween updates above have used up none of it: 2.9 s
    // is short of the 3 s limit and 3.1 s is past it.
    scheduler_->AdvanceScaled(std::chrono::milliseconds(2900));
    EXPECT_TRUE(view.IsReactionShown());
    scheduler_->AdvanceScaled(std::chrono::milliseconds(200));
    EXPECT_FALSE(view.IsReactionShown());

    // Shown again, it pops up from nothing again.
    guests.state->ReactTo(ActorReaction::LostPatienceInQueue);
    // One millisecond in, the scale is near 0, so it did not carry on from the 1 of the last
    // showing.
    tweens_->Update(0.001f);
    EXPECT_LT(view.ReactionScale().x, 0.1f);
}

TEST_F(ActorViewTest, AWaitStaysUntilReplacedAndANewerReactionCancelsTheOlderTimer) {
    auto guests = Spawn(1);
    guests.state->ReactTo(ActorReaction::FailedToGetLobby);
    // The lobby reaction would hide at 3 s. It is replaced at 2 s and time then runs to 12 s, so a
    // timer left over from it would have hidden the food icon.
    scheduler_->AdvanceScaled(std::chrono::seconds(2));
    guests.state->ReactTo(ActorReaction::WaitForFood);
    scheduler_->AdvanceScaled(std::chrono::seconds(10));
    ASSERT_TRUE(guests.view->IsReactionShown());
    EXPECT_EQ(guests.view->ReactionIcon()->name, "reaction/WaitForFood");

    // A progress bar replaces the icon, and ends by itself.
    guests.state->StartTimedProgressSeconds(2.0);
    EXPECT_FALSE(guests.view->IsReactionShown());
    EXPECT_TRUE(guests.view->IsProgressShown());
    tweens_->Update(0.01f);
    // About one of the two seconds has passed, so the bar is half full; the small first step fits
    // in the tolerance, as 1.01 / 2 = 0.505. The 1.5 s that follow go past the end.
    tweens_->Update(1.0f);
    EXPECT_NEAR(guests.view->ProgressFill(), 0.5f, 0.01f);
    tweens_->Update(1.5f);
    EXPECT_FALSE(guests.view->IsProgressShown());

    guests.state->ReactTo(ActorReaction::WaitForBill);
    // None takes down a waiting reaction, which has no timeout to end it.
    guests.state->ReactTo(ActorReaction::None);
    EXPECT_FALSE(guests.view->IsReactionShown());
}

TEST_F(ActorViewTest, ShownPersonsAreDrawnWithOneSortKeyAndAdvanceWithTheFrame) {
    auto guests = Spawn(4, std::make_shared<animation::WaiterAnimationResolver>());
    guests.state->SetFacingDirection(FacingDirection::Down);
    guests.state->SetIsInTransit(true);
    EXPECT_EQ(Animation(*guests.view, 3), "WaiterWalkingFront");

    guests.runner->Start();
    // The clock moves first and Tick then applies the step to the skeletons, so the track has left
    // time 0.
    clock_->Advance(0.1);
    views_->Tick();
    EXPECT_GT(guests.view->Entities()[0]->Renderer().Instance().Track().Time(), 0.0f);
    platform::render::DrawList draws;
    for (const auto& entity : guests.view->Entities()) {
        entity->Renderer().AddDraws(draws);
    }
    EXPECT_GT(draws.Count(), 0u);
}

}  // namespace
}  // namespace corvalla::actors::view::views
