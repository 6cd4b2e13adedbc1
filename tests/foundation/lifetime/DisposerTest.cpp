/*
 * Checks how groups of disposables end: the plain Disposer, the resettable CustomLifecycle, and
 * the two base classes that own a group. Test items write their name to a shared log when they
 * end, so comparing the log proves both the order and the number of endings. A closed group ends
 * late items at once instead of keeping them. The last test covers the coloured names of the
 * disposer types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/lifetime/AbstractDisposable.h"
#include "foundation/lifetime/AbstractDisposableFeature.h"
#include "foundation/lifetime/CustomLifecycle.h"
#include "foundation/lifetime/Disposer.h"
#include "foundation/lifetime/DisposerExtensions.h"
#include "foundation/lifetime/DisposerExtensionsUtil.h"
#include "foundation/lifetime/DisposerType.h"
#include "platform/core/Errors.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

namespace corvalla::foundation::lifetime {
namespace {

using platform::rx::Disposable;
using platform::rx::DisposablePtr;

class DisposerTest : public ::testing::Test {
protected:
    // The name is logged when the item is disposed, not when it is created. The callback captures
    // the fixture, so the item must not end after the fixture is gone.
    DisposablePtr Item(const std::string& name) {
        return Disposable::Create([this, name] { log.push_back(name); });
    }

    Disposer bag{nullptr, DisposerType::Game, ""};
    std::vector<std::string> log;
};

TEST_F(DisposerTest, EndsItemsOnceInOrderAndLateOnesAtOnce) {
    bag.Add(Item("a"));
    // The callback takes its place in the same order as ordinary items, and the returned bag lets
    // Add be chained, so "b" ends before "c".
    DisposerExtensionsUtil::OnDisposal(bag, [this] { log.push_back("b"); }).Add(Item("c"));
    auto returned = DisposerExtensions::AddTo(Item("d"), bag);
    EXPECT_NE(returned, nullptr);
    bag.Dispose();
    // The second call must add nothing to the log.
    bag.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));

    bag.Add(Item("late"));
    EXPECT_EQ(log.back(), "late");
    EXPECT_TRUE(bag.IsDisposed());
}

// The bag goes on to "c" after the broken item, and the exception still reaches the caller of
// Dispose.
TEST_F(DisposerTest, AThrowingItemDoesNotStopTheBag) {
    bag.Add(Item("a"));
    bag.Add(Disposable::Create([] { throw std::runtime_error("broken"); }));
    bag.Add(Item("c"));
    EXPECT_THROW(bag.Dispose(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(DisposerTest, CustomLifecycleResetsItsGroupAndClosesWithItsParent) {
    auto lifecycle = CustomLifecycle::Create(bag);
    lifecycle->Reset();  // nothing to end yet
    lifecycle->Add(Item("first"));
    // Reset ends the current group but leaves the lifecycle open, so "second" is kept until the
    // parent bag closes.
    lifecycle->Reset();
    lifecycle->Add(Item("second"));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    bag.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    lifecycle->Add(Item("after parent"));
    EXPECT_EQ(log.back(), "after parent");
}

class Counting : public AbstractDisposable {
public:
    // The item joins the inherited group, which shows when that group ends relative to OnDispose.
    explicit Counting(std::vector<std::string>& log) : log_(log) {
        disposer_->Add(Disposable::Create([this] { log_.push_back("group"); }));
    }

protected:
    void OnDispose() override { log_.push_back("OnDispose"); }

private:
    std::vector<std::string>& log_;
};

// OnDispose comes before the group. It has no guard against a second call, so an override has to
// tolerate being run again.
TEST_F(DisposerTest, AbstractDisposableRunsOnDisposeEachTimeAndItsGroupOnce) {
    Counting counting(log);
    counting.Dispose();
    counting.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"OnDispose", "group", "OnDispose"}));
}

// Adds up the received values through a reference, so the total can still be read after the
// listener is destroyed.
class Listener : public AbstractDisposableFeature {
public:
    Listener(platform::rx::Subject<int>& source, int& received) : received_(received) {
        DisposerExtensions::AddTo(source.Subscribe([this](int v) { received_ += v; }), *disposer_);
    }

private:
    int& received_;
};

TEST_F(DisposerTest, FeatureJoinsTheBagAndEndsItsSubscriptionsWhenDestroyedFirst) {
    platform::rx::Subject<int> source;
    int received = 0;
    {
        // The inner scope destroys the listener before the bag, so its subscription must end
        // there. If 2 still arrived, the total would be 3.
        Listener listener(source, received);
        listener.Inject(bag);
        source.OnNext(1);
    }
    source.OnNext(2);  // the listener is gone while the bag is still open
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(source.HasObservers());

    auto kept = std::make_unique<Listener>(source, received);
    kept->Inject(bag);
    // Here the bag closes while the listener is still alive, and that too must cut the
    // subscription: the 4 is not counted.
    bag.Dispose();
    source.OnNext(4);
    EXPECT_EQ(received, 1);
}

TEST(DisposerTypeTest, ColoredNames) {
    struct Case {
        DisposerType type;
        const char* expected;
    };
    const Case cases[] = {
        {DisposerType::Game, "<color=#00BFFFFF>Game</color>"},
        {DisposerType::Savegame, "<color=#009900FF>Savegame</color>"},
        {DisposerType::Project, "<color=#FF00FFFF>Project</color>"},
        {DisposerType::SubContext, "<color=#E66600FF>SubContext</color>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisposerTypeExtensions::ToColoredDisposerName(c.type), c.expected);
    }
    try {
        // A value outside the enum must be refused, not given a default colour.
        DisposerTypeExtensions::ToColoredDisposerName(static_cast<DisposerType>(9));
        FAIL();
    } catch (const platform::core::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "type");
    }
}

}  // namespace
}  // namespace corvalla::foundation::lifetime
