/*
 * Checks how properties hold a value and tell subscribers about it: the current value on
 * subscription, then changes only. Writable properties are set directly, while read-only ones are
 * derived from another stream and follow it. The harder cases set a value from inside a
 * notification, compare NaN, or go on using a property after its disposal or its source's
 * completion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "Recorder.h"

namespace corvalla::platform::rx {
namespace {

using testing::Events;
using testing::Recorder;

TEST(ReactivePropertyTest, ReplaysTheCurrentValueThenPublishesOnlyChanges) {
    ReactiveProperty<int> level(1);
    Recorder recorder;
    recorder.Watch<int>(level);
    level.SetValue(1);
    level.SetValue(2);
    level.SetValue(2);
    // Skips the equality test. Of the three sets to 2, the first is a change, the second is
    // dropped and this one is published, giving two entries.
    level.SetValueAndForceNotify(2);
    EXPECT_EQ(recorder.Events(), (Events{"1", "2", "2"}));
    EXPECT_EQ(level.Value(), 2);
}

TEST(ReactivePropertyTest, NaNEqualsNaNForDoubles) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ReactiveProperty<double> cash(nan);
    int notifications = 0;
    cash.Subscribe([&](double) { ++notifications; });
    cash.SetValue(nan);
    cash.SetValue(0.0);
    cash.SetValue(-0.0);  // equal by ==
    cash.SetValue(nan);
    // The three are the replayed NaN, 0.0 and the last NaN. Setting NaN over NaN and -0.0 over 0.0
    // counts as no change.
    EXPECT_EQ(notifications, 3);
}

TEST(ReactivePropertyTest, DisposeCompletesSubscribersAndLaterOnes) {
    ReactiveProperty<std::string> name("a");
    Recorder recorder;
    recorder.Watch<std::string>(name);
    name.Dispose();
    // The value is still stored after disposal, but nobody is told. The late subscriber gets just
    // the completion, with no replay of "b".
    name.SetValue("b");
    Recorder late;
    late.Watch<std::string>(name);
    EXPECT_EQ(recorder.Events(), (Events{"a", "C"}));
    EXPECT_EQ(late.Events(), (Events{"C"}));
    EXPECT_EQ(name.Value(), "b");
}

TEST(ReactivePropertyTest, ReadOnlyViewIsAnObservable) {
    ReactiveProperty<int> level(3);
    const IReadOnlyReactiveProperty<int>& view = level;
    Recorder recorder;
    recorder.Watch(view.Select([](int v) { return v * 2; }));
    level.SetValue(4);
    EXPECT_EQ(recorder.Events(), (Events{"6", "8"}));
    EXPECT_EQ(view.Value(), 4);
}

// A subscriber that changes the value while receiving one: the newer value reaches everyone, and
// the older one is not delivered after it.
TEST(ReactivePropertyTest, ReentrantSetDuringNotification) {
    ReactiveProperty<int> value(0);
    std::vector<std::string> log;
    value.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (v == 1) {
            // Set while the second subscriber is still waiting for 1. It receives 2 and never 1,
            // since getting 1 afterwards would leave it with a stale value. The check on v keeps
            // this from recursing.
            value.SetValue(2);
        }
    });
    value.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    value.SetValue(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "a2", "b2"}));
    EXPECT_EQ(value.Value(), 2);
}

TEST(ReactivePropertyTest, ValueSetWhileReplayingReachesTheNewSubscriber) {
    ReactiveProperty<int> value(0);
    std::vector<int> log;
    value.Subscribe([&](int v) {
        log.push_back(v);
        if (v == 0) {
            // Runs while Subscribe is still replaying 0. The newcomer must hear this change too,
            // or it would stay at 0 while the property holds 1.
            value.SetValue(1);
        }
    });
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
}

TEST(ReadOnlyReactivePropertyTest, DerivedFromSelectHoldsLatestAndPublishesOnlyChanges) {
    ReactiveProperty<int> cash(5);
    // Publishes only when the boolean flips: 5 gives false, 7 changes nothing, 12 gives true, 20
    // changes nothing and 3 gives false. The recorder writes these as 0 and 1.
    auto canAfford = cash.Select([](int c) { return c >= 10; }).ToReadOnlyReactiveProperty();
    Recorder recorder;
    recorder.Watch<bool>(canAfford);
    cash.SetValue(7);
    cash.SetValue(12);
    cash.SetValue(20);
    cash.SetValue(3);
    EXPECT_EQ(recorder.Events(), (Events{"0", "1", "0"}));
    EXPECT_FALSE(canAfford.Value());
}

TEST(ReadOnlyReactivePropertyTest, DerivedFromCombineLatest) {
    ReactiveProperty<int> a(1);
    ReactiveProperty<int> b(2);
    // Recomputed after a change of either input. Equal sums may recur, as 3 and 2 do here, because
    // a value is compared only with the one just before it.
    auto sum = CombineLatest(a, b, [](int x, int y) { return x + y; }).ToReadOnlyReactiveProperty();
    Recorder recorder;
    recorder.Watch<int>(sum);
    a.SetValue(2);  // 4
    b.SetValue(1);  // 3
    a.SetValue(1);  // 2
    b.SetValue(2);  // 3
    a.SetValue(0);  // 2
    b.SetValue(2);  // no change of b
    EXPECT_EQ(recorder.Events(), (Events{"3", "4", "3", "2", "3", "2"}));
}

TEST(ReadOnlyReactivePropertyTest, NoValueUntilTheSourceEmitsUnlessGivenOne) {
    Subject<int> source;
    auto bare = source.ToReadOnlyReactiveProperty();
    auto seeded = source.ToReadOnlyReactiveProperty(7);
    EXPECT_FALSE(bare.HasValue());
    EXPECT_THROW(bare.Value(), core::InvalidOperationError);
    EXPECT_EQ(seeded.Value(), 7);
    Recorder recorder;
    recorder.Watch<int>(bare);
    // The first value for bare, so it is published and stays readable after completion.
    source.OnNext(7);
    source.OnCompleted();
    EXPECT_EQ(recorder.Events(), (Events{"7", "C"}));
    EXPECT_EQ(bare.Value(), 7);
}

TEST(ReadOnlyReactivePropertyTest, DestroyingItEndsItsSourceSubscription) {
    ReactiveProperty<int> source(1);
    {
        // The inner scope bounds the life of the derived property. Its destruction must end the
        // subscription, or the later SetValue would still call into it.
        auto derived = source.Select([](int v) { return v; }).ToReadOnlyReactiveProperty();
        EXPECT_TRUE(source.HasObservers());
    }
    EXPECT_FALSE(source.HasObservers());
    source.SetValue(2);
}

}  // namespace
}  // namespace corvalla::platform::rx
