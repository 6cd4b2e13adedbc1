/*
 * Checks how tween lifetimes and disposal are tied together, in both directions: a closing bag
 * kills its tween, and a dying tween ends the items attached to it. Time moves only through
 * runner.Update, so tween values are exact at chosen moments. The remaining tests put scene
 * objects into a bag and let a DI context own the bag, its lifecycles and the sub-context factory.
 * Items log their name when they end, which makes the order visible.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/events/ISubContextFactory.h"
#include "foundation/lifetime/CustomLifecycle.h"
#include "foundation/lifetime/DisposableTweenExtensions.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/lifetime/TweenDisposable.h"
#include "platform/di/Context.h"
#include "platform/engine/Scene.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/TweenRunner.h"

namespace corvalla::foundation::lifetime {
namespace {

using platform::rx::Disposable;
using platform::rx::DisposablePtr;
using ::testing::ElementsAre;

class TweenDisposableTest : public ::testing::Test {
protected:
    // Moves value from its current number to 10. With linear easing and a start of 0, half of the
    // default one second duration gives 5.
    std::shared_ptr<platform::tween::ValueTween<float>> Tween(float duration = 1.0f) {
        auto tween =
            runner.To<float>([this] { return value; }, [this](float v) { value = v; }, 10.0f, duration);
        tween->SetEase(platform::tween::Ease::Linear);
        return tween;
    }
    DisposablePtr Item(const std::string& name) {
        return Disposable::Create([this, name] { log.push_back(name); });
    }

    platform::tween::TweenRunner runner;
    float value = 0.0f;
    std::vector<std::string> log;
    // Declared after log and value, so it is destroyed before them.
    Disposer bag{nullptr, DisposerType::Game, ""};
};

// Both cases stop the tween half way. With complete set, the value jumps to 10 and OnComplete
// runs; without it, the value stays at 5 and OnComplete is skipped, so the log holds a single
// "complete" after both rounds.
TEST_F(TweenDisposableTest, TheBagKillsTheTweenCompletingItWhenAsked) {
    struct Case {
        bool complete;
        float expected;
    };
    for (const Case& c : {Case{true, 10.0f}, Case{false, 5.0f}}) {
        value = 0.0f;
        Disposer scope(nullptr, DisposerType::Game, "");
        auto tween = DisposableTweenExtensions::AddTo(Tween(), scope, c.complete);
        tween->OnComplete([this] { log.push_back("complete"); });
        runner.Update(0.5f);
        scope.Dispose();
        EXPECT_FLOAT_EQ(value, c.expected) << c.complete;
        EXPECT_FALSE(tween->IsActive());
        runner.Update(1.0f);
        EXPECT_FLOAT_EQ(value, c.expected) << "a killed tween stays where it is";
    }
    EXPECT_THAT(log, ElementsAre("complete"));
}

TEST_F(TweenDisposableTest, ItemsEndWithTheTweenHoweverItDies) {
    auto finished = DisposableTweenExtensions::ToDisposable(Tween(0.5f), false);
    finished->Add(Item("finished"));
    auto killed = Tween();
    auto killedElsewhere = DisposableTweenExtensions::ToDisposable(killed, false);
    killedElsewhere->Add(Item("killed elsewhere"));
    // A null tween is accepted and gives a disposable that counts as already ended.
    auto none = DisposableTweenExtensions::ToDisposable(nullptr, true);

    EXPECT_TRUE(finished->TweenIsActive());
    none->Add(Item("no tween"));  // dead from the start: at once
    // The tween is killed directly, not through its disposable, and the attached item must still
    // end.
    killed->Kill();
    // One second is more than the 0.5 s duration, so the first tween reaches its end in this step.
    runner.Update(1.0f);  // the first finishes and is auto-killed
    EXPECT_THAT(log, ElementsAre("no tween", "killed elsewhere", "finished"));
    EXPECT_FALSE(finished->TweenIsActive());

    // The items have ended already, so disposing must not log them again. The disposables stay
    // closed, and a late item ends at once.
    finished->Dispose();  // harmless now
    killedElsewhere->Dispose();
    finished->Add(Item("late"));
    EXPECT_THAT(log, ElementsAre("no tween", "killed elsewhere", "finished", "late"));
}

TEST_F(TweenDisposableTest, ASceneObjectAddedToABagIsDestroyedWithIt) {
    platform::engine::Scene scene("Game");
    auto view = DisposerExtensionsUtil::AddTo(scene.CreateObject("View"), bag);
    auto gone = scene.CreateObject("Gone");
    DisposerExtensionsUtil::AddTo(gone, bag);
    // The object is destroyed while the bag still holds it, so closing the bag must tolerate an
    // object that is already gone.
    gone->Destroy();
    bag.Dispose();
    EXPECT_TRUE(view->IsDestroyed());
    EXPECT_TRUE(scene.RootObjects().empty());
}

TEST_F(TweenDisposableTest, BindDisposersGivesAContextItsBagLifecyclesAndSubContextFactory) {
    auto context = platform::di::Context::CreateRoot("Game");
    DisposerExtensionsUtil::BindDisposers(*context, DisposerType::Game, "");
    context->Start();

    auto disposer = context->Resolve<IDisposer>();
    // The casts bring the interface pointers back to Disposer, so the comparisons show that the
    // three bindings lead to one object.
    EXPECT_EQ(context->Resolve<Disposer>().get(), dynamic_cast<Disposer*>(disposer.get()));
    EXPECT_EQ(context->Resolve<Disposer>().get(),
              dynamic_cast<Disposer*>(context->Resolve<platform::rx::IDisposable>().get()));
    EXPECT_EQ(context->Resolve<Disposer>()->Type(), DisposerType::Game);
    auto first = context->Resolve<ICustomLifecycle>();
    auto second = context->Resolve<ICustomLifecycle>();
    // Lifecycles are made anew for each of these two requests, unlike the shared disposer.
    EXPECT_NE(first, second);
    EXPECT_NE(context->TryResolve<events::ISubContextFactory>(), nullptr);

    disposer->Add(Item("bag item"));
    std::dynamic_pointer_cast<IDisposer>(first)->Add(Item("lifecycle item"));
    // Ending the context closes the bag, and with it the lifecycles that belong to it.
    context->End();
    // The lifecycle joined the bag when it was made, before the bag item.
    EXPECT_THAT(log, ElementsAre("lifecycle item", "bag item"));
    std::dynamic_pointer_cast<IDisposer>(second)->Add(
        Item("after the end"));  // the lifecycle closed with the bag
    EXPECT_THAT(log, ElementsAre("lifecycle item", "bag item", "after the end"));
}

}  // namespace
}  // namespace corvalla::foundation::lifetime
