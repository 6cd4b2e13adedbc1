/*
 * Checks a factory that builds views from a template through the container and ties their scene
 * objects to a bag. The fixture binds the factory and starts the context; the tests then make
 * views with different parents, visibility and bag states, and look at the scene objects before
 * and after the bag ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "shell/views/TemplateInstallerExtensions.h"
#include "shell/views/ViewTestSupport.h"

namespace corvalla::shell::views {
namespace {

using testing::TestView;

class ViewFactoryTest : public ::testing::Test {
protected:
    ViewFactoryTest() {
        // The binding is added before the context starts, and the factory is resolved afterwards.
        TemplateInstallerExtensions::BindViewFactory(*scope_.context, testing::TestViewTemplate());
        scope_.context->Start();
        factory_ = scope_.context->Resolve<IViewFactory<TestView>>();
    }

    testing::ViewScope scope_;
    std::shared_ptr<IViewFactory<TestView>> factory_;
};

TEST_F(ViewFactoryTest, AViewIsMadeThroughTheContainerAndDestroyedWithItsBag) {
    auto view = factory_->Instantiate(*scope_.bag);
    // Taken before the bag ends, so the test can still ask the object itself whether it was
    // destroyed.
    auto object = view->GetSceneObject();
    EXPECT_EQ(view->greeting->text, "hello");
    EXPECT_EQ(object->Name(), "Test");
    EXPECT_NE(object->Find("Label"), nullptr);
    EXPECT_EQ(scope_.scene->Find("Test"), object) << "at the scope's default place";

    scope_.bag->Dispose();
    EXPECT_TRUE(object->IsDestroyed());
}

TEST_F(ViewFactoryTest, ParentAndVisibilityAreHonouredAndAHiddenViewStillEndsWithItsBag) {
    auto parent = scope_.scene->CreateObject("Panel");
    auto hidden = factory_->Instantiate(*scope_.bag, parent, false);
    auto shown = factory_->Instantiate(*scope_.bag, true);
    EXPECT_EQ(hidden->GetSceneObject()->Parent(), parent);
    EXPECT_FALSE(hidden->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(shown->GetSceneObject()->ActiveSelf());

    auto hiddenObject = hidden->GetSceneObject();
    scope_.bag->Dispose();
    EXPECT_TRUE(hiddenObject->IsDestroyed());
    // The bag owns the view, not the place where it was put, so the parent outlives it.
    EXPECT_FALSE(parent->IsDestroyed());
}

TEST_F(ViewFactoryTest, AViewDestroyedEarlierOrMadeForAnEndedBagIsHandledSafely) {
    auto early = factory_->Instantiate(*scope_.bag);
    // The bag still knows this view, so its disposal meets an object that is already gone and must
    // not throw.
    early->GetSceneObject()->Destroy();
    EXPECT_NO_THROW(scope_.bag->Dispose());

    auto ended = scope_.NewBag();
    ended->Dispose();
    auto late = factory_->Instantiate(*ended);
    auto object = late->GetSceneObject();
    // Both outcomes are accepted: no scene object at all, or one that is already destroyed.
    EXPECT_TRUE(!object || object->IsDestroyed()) << "a view for an ended scope disappears at once";
}

}  // namespace
}  // namespace corvalla::shell::views
