/*
 * Checks a pool that prepares views up front, hands them out with Spawn and takes them back by
 * hand or when the bag given to Spawn ends. The fixture binds two pools of the same view type,
 * starts the context and resolves the unnamed one; the tests follow instances through the pool by
 * their identity, their active state, their reset count and the children of the pool's group.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "shell/views/TemplateInstallerExtensions.h"
#include "shell/views/ViewTestSupport.h"

namespace corvalla::shell::views {
namespace {

using foundation::logging::LogLevel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TestView;

class ViewPoolTest : public ::testing::Test {
protected:
    ViewPoolTest() {
        // Two instances are prepared here, and the tests count on it: a third spawn exceeds the
        // stock. The pool named "other" starts empty and supplies views that are foreign to this
        // one.
        TemplateInstallerExtensions::BindViewPool(*scope_.context, testing::TestViewTemplate(), 2);
        TemplateInstallerExtensions::BindViewPoolWithId(*scope_.context, testing::TestViewTemplate(), "other",
                                                        0);
        scope_.context->Start();
        pool_ = scope_.context->Resolve<IViewPool<TestView>>();
    }

    std::shared_ptr<platform::engine::SceneObject> Group() const {
        return scope_.scene->Find("TestViewPool");
    }

    testing::ViewScope scope_;
    std::shared_ptr<IViewPool<TestView>> pool_;
};

TEST_F(ViewPoolTest, InstancesAreMadeUpFrontInactiveUnderTheirGroup) {
    ASSERT_NE(Group(), nullptr);
    ASSERT_EQ(Group()->ChildCount(), 2u);
    for (const auto& child : Group()->Children()) {
        EXPECT_FALSE(child->ActiveSelf());
    }
}

TEST_F(ViewPoolTest, SpawnResetsAndActivatesAndTheBagReturnsTheViewOnce) {
    auto view = pool_->Spawn(*scope_.bag);
    EXPECT_EQ(view->resets, 1);
    EXPECT_TRUE(view->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(pool_->IsSpawned(view));
    EXPECT_EQ(view->greeting->text, "hello");

    pool_->DespawnIfSpawned(view);
    EXPECT_FALSE(pool_->IsSpawned(view));
    EXPECT_FALSE(view->GetSceneObject()->ActiveSelf());
    // A second bag, so that the end of the first can be told apart from the end of this spawn. Of
    // the two free instances, the one returned last is handed out again.
    auto again = pool_->Spawn(*scope_.NewBag());
    EXPECT_EQ(again, view) << "a free instance is reused";
    EXPECT_EQ(again->resets, 2);

    // This bag still remembers a spawn that was already undone by hand. Returning the view now
    // would take it away from its second user.
    scope_.bag->Dispose();  // the first spawn's bag: the view was returned already
    EXPECT_TRUE(pool_->IsSpawned(again));
    EXPECT_EQ(Group()->ChildCount(), 2u);
}

TEST_F(ViewPoolTest, AnEmptyPoolMakesANewInstance) {
    auto first = pool_->Spawn(*scope_.bag);
    auto second = pool_->Spawn(*scope_.bag);
    // Both prepared instances are in use, so the pool grows to three. The extra view goes back
    // with its bag like the others.
    auto third = pool_->Spawn(*scope_.bag);
    EXPECT_NE(first, third);
    EXPECT_NE(second, third);
    EXPECT_EQ(Group()->ChildCount(), 3u);
    scope_.bag->Dispose();
    EXPECT_FALSE(pool_->IsSpawned(third));
}

TEST_F(ViewPoolTest, DespawningFreeDestroyedOrForeignViewsLeavesThePoolAlone) {
    auto view = pool_->Spawn(*scope_.bag);
    pool_->DespawnIfSpawned(view);
    // The view is free by now, so returning it again, like returning null, must change nothing and
    // log nothing.
    pool_->DespawnIfSpawned(view);
    pool_->DespawnIfSpawned(nullptr);
    // Destroyed while in use: the return is accepted without an error, but the object must not be
    // handed out again, as the last check shows.
    auto destroyed = pool_->Spawn(*scope_.bag);
    destroyed->GetSceneObject()->Destroy();
    pool_->DespawnIfSpawned(destroyed);
    EXPECT_TRUE(scope_.logger->Texts(LogLevel::Error).empty());

    auto other = scope_.context->Resolve<IViewPool<TestView>>("other");
    auto foreign = other->Spawn(*scope_.bag);
    EXPECT_TRUE(pool_->IsSpawned(foreign))
        << "a view that never came from the pool is not one of its free ones";
    // A foreign view is refused with an error, stays active and is not stored, so a later spawn
    // cannot hand it out.
    pool_->DespawnIfSpawned(foreign);
    EXPECT_TRUE(foreign->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(pool_->IsSpawned(foreign));
    EXPECT_THAT(scope_.logger->Texts(LogLevel::Error),
                ElementsAre(HasSubstr("did not come from the pool of 'Test'")));

    auto next = pool_->Spawn(*scope_.bag);
    EXPECT_NE(next, foreign);
    EXPECT_NE(next, destroyed);
}

}  // namespace
}  // namespace corvalla::shell::views
