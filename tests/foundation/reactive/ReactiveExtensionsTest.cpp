/*
 * Drives the stream helpers by hand: a test subscribes to an operator's result, pushes values into
 * a Subject, property or collection, and compares what arrived. Subscribing comes before pushing,
 * because a Subject hands nothing from the past to a late subscriber, whereas a ReactiveProperty
 * delivers its current value at once. Time is no exception, since the repeating operator runs on a
 * ManualScheduler that moves only when the test advances it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "foundation/reactive/CustomRxExtensions.h"
#include "foundation/reactive/ReactivePropertyExtensions.h"
#include "foundation/reactive/ReactiveStreamExtensions.h"
#include "platform/rx/ManualScheduler.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveDictionary.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace corvalla::foundation::reactive {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using platform::rx::Pair;
using platform::rx::Subject;
using platform::rx::Unit;

// The stream must be derived from the given subject, because the feed goes into the subject and
// the results are read from the stream. Disposing before the return ends the writes into the local
// vector, so the same subject can be fed again later.
template <class T>
std::vector<T> Collect(const platform::rx::Observable<T>& stream, const std::vector<T>& feed, Subject<T>& subject) {
    std::vector<T> out;
    auto sub = stream.Subscribe([&](const T& v) { out.push_back(v); });
    for (const T& v : feed) {
        subject.OnNext(v);
    }
    sub->Dispose();
    return out;
}

TEST(ReactiveExtensionsTest, FlagFiltersAndSwitches) {
    struct Case {
        const char* name;
        std::vector<bool> feed;
        std::vector<bool> ifTrue;
        std::vector<std::string> switchedToTrue;
        std::vector<std::string> switchedToFalse;
    };
    // A switch needs two values, so the first one fed never counts. In the first case the feed 1,
    // 1, 0, 1 makes the pairs 11, 10 and 01, of which 01 is a switch to true and 10 a switch to
    // false.
    const Case cases[] = {
        {"true true false true", {true, true, false, true}, {true, true, true}, {"01"}, {"10"}},
        {"single false", {false}, {}, {}, {}},
        {"false true true false", {false, true, true, false}, {true, true}, {"01"}, {"10"}},
    };
    // Renders a pair as two digits, previous then current, so that a failed comparison prints
    // readably.
    auto text = [](const std::vector<Pair<bool>>& pairs) {
        std::vector<std::string> out;
        for (const auto& p : pairs) {
            out.push_back(std::string(p.Previous ? "1" : "0") + (p.Current ? "1" : "0"));
        }
        return out;
    };
    for (const auto& c : cases) {
        Subject<bool> flag;
        EXPECT_EQ(Collect(ReactivePropertyExtensions::IfTrue(flag), c.feed, flag), c.ifTrue) << c.name;
        std::vector<Pair<bool>> toTrue;
        std::vector<Pair<bool>> toFalse;
        // Subscribed after Collect has fed the flag once, so the pairs start afresh with the
        // second feed.
        auto a = ReactiveStreamExtensions::IfSwitchedToTrue(flag).Subscribe([&](Pair<bool> p) { toTrue.push_back(p); });
        auto b = ReactiveStreamExtensions::IfSwitchedToFalse(flag).Subscribe([&](Pair<bool> p) { toFalse.push_back(p); });
        for (bool v : c.feed) {
            flag.OnNext(v);
        }
        EXPECT_EQ(text(toTrue), c.switchedToTrue) << c.name;
        EXPECT_EQ(text(toFalse), c.switchedToFalse) << c.name;
    }
    Subject<bool> flag;
    EXPECT_EQ(Collect(ReactivePropertyExtensions::IfFalse(flag), {true, false}, flag), std::vector<bool>{false});
}

TEST(ReactiveExtensionsTest, IfSwitchedToTrueIgnoresThePropertysInitialValue) {
    platform::rx::ReactiveProperty<bool> open(true);
    int switches = 0;
    // The property delivers its initial true during this call. It serves only as the previous
    // value for the next pair, so the later true after false is the single switch counted.
    ReactiveStreamExtensions::IfSwitchedToTrue(open).Subscribe([&](Pair<bool>) { ++switches; });
    open.SetValue(false);
    open.SetValue(true);
    EXPECT_EQ(switches, 1);
}

TEST(ReactiveExtensionsTest, IfNotNullDropsOnlyNulls) {
    Subject<float> zoom;
    // Zero is a value and not null, so a float stream passes through whole.
    EXPECT_EQ(Collect(ReactivePropertyExtensions::IfNotNull(zoom), {0.0f, 1.5f}, zoom), (std::vector<float>{0.0f, 1.5f}));

    Subject<std::shared_ptr<int>> objects;
    auto one = std::make_shared<int>(1);
    EXPECT_EQ(Collect(ReactivePropertyExtensions::IfNotNull(objects), {nullptr, one, nullptr}, objects),
              (std::vector<std::shared_ptr<int>>{one}));
}

TEST(ReactiveExtensionsTest, MergeAsUnitCountsBothAndCompletesWhenBothHave) {
    Subject<bool> flags;
    Subject<int> numbers;
    int units = 0;
    bool completed = false;
    // Every value of either source becomes one Unit: two flags and one number give 3. The merged
    // stream completes only when the second source has completed too.
    ReactivePropertyExtensions::MergeAsUnit(flags, numbers).Subscribe([&](Unit) { ++units; }, [&] { completed = true; });
    flags.OnNext(true);
    numbers.OnNext(3);
    flags.OnNext(false);
    flags.OnCompleted();
    EXPECT_FALSE(completed);
    numbers.OnCompleted();
    EXPECT_EQ(units, 3);
    EXPECT_TRUE(completed);

    int blind = 0;
    // The numbers stream has already completed, so this callback never runs and the final count of
    // 1 comes from the signal alone.
    ReactivePropertyExtensions::SubscribeBlind(numbers, [&] { ++blind; });
    Subject<Unit> signal;
    ReactivePropertyExtensions::Subscribe(signal, [&] { ++blind; });
    signal.OnNext(Unit{});
    EXPECT_EQ(blind, 1);
}

TEST(ReactiveExtensionsTest, AnyChangeOfACollectionOrDictionary) {
    platform::rx::ReactiveCollection<int> list;
    int listChanges = 0;
    ReactiveStreamExtensions::AnyCollectionChangeAsObservable(list).Subscribe([&](Unit) { ++listChanges; });
    EXPECT_EQ(listChanges, 0);
    list.Add(1);
    list.Add(2);
    list.Move(0, 1);
    // Two adds and one move count once each; unlike the dictionary below, an add is not joined by
    // a separate count change.
    EXPECT_EQ(listChanges, 3);

    platform::rx::ReactiveDictionary<int, double> map;
    int mapChanges = 0;
    ReactiveStreamExtensions::AnyDictionaryChangeAsObservable(map).Subscribe([&](Unit) { ++mapChanges; });
    EXPECT_EQ(mapChanges, 0);
    map.Set(1, 1.0);
    EXPECT_EQ(mapChanges, 2);  // add and count
    map.Set(1, 2.0);
    EXPECT_EQ(mapChanges, 3);  // replace only
}

TEST(ReactiveExtensionsTest, TakeUntilInclusiveAndCountResetWhen) {
    Subject<int> source;
    std::vector<int> taken;
    bool completed = false;
    // The value that meets the condition is still delivered and completion follows it, so 3
    // arrives and 4 does not.
    CustomRxExtensions::TakeUntilInclusive(source, [](int v) { return v == 3; })
        .Subscribe([&](int v) { taken.push_back(v); }, [&] { completed = true; });
    for (int v : {1, 2, 3, 4}) {
        source.OnNext(v);
    }
    EXPECT_EQ(taken, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(completed);

    Subject<char> letters;
    // The counter belongs to the returned stream, not to a subscription. The letters a, b, r, c
    // give 1, 2, 0, 1, and the second subscriber continues from 1 to 2.
    auto counts = CustomRxExtensions::CountResetWhen(letters, [](char c) { return c == 'r'; });
    std::vector<int> first;
    auto sub = counts.Subscribe([&](int n) { first.push_back(n); });
    for (char c : {'a', 'b', 'r', 'c'}) {
        letters.OnNext(c);
    }
    sub->Dispose();
    EXPECT_EQ(first, (std::vector<int>{1, 2, 0, 1}));
    std::vector<int> second;
    counts.Subscribe([&](int n) { second.push_back(n); });
    letters.OnNext('d');
    EXPECT_EQ(second, std::vector<int>{2});  // the same counter goes on
}

TEST(ReactiveExtensionsTest, PeriodicallyRepeatLastValue) {
    auto scheduler = std::make_shared<platform::rx::ManualScheduler>();
    Subject<int> source;
    std::vector<std::string> log;
    // Log entries read value@tenths of a second, so 2.5 s shows as 25.
    auto sub = CustomRxExtensions::PeriodicallyRepeatLastValue(source, 1s, scheduler).Subscribe([&](int v) {
        log.push_back(std::to_string(v) + "@" + std::to_string(static_cast<int>(scheduler->ScaledSeconds() * 10)));
    });
    source.OnNext(1);
    scheduler->AdvanceScaled(Seconds(2.5));
    // A new value is passed on at once and restarts the period: 2 comes at 25, 35 and 45, and 1 is
    // not repeated at 30. Completion of the source does not stop the repeats; disposing the
    // subscription does.
    source.OnNext(2);
    source.OnCompleted();
    scheduler->AdvanceScaled(2s);
    EXPECT_EQ(log, (std::vector<std::string>{"1@0", "1@10", "1@20", "2@25", "2@35", "2@45"}));
    sub->Dispose();
    scheduler->AdvanceScaled(5s);
    EXPECT_EQ(log.size(), 6u);
}

TEST(ReactiveExtensionsTest, SkipValueOnSubscribe) {
    platform::rx::ReactiveProperty<int> value(5);
    std::vector<int> seen;
    CustomRxExtensions::SkipValueOnSubscribe(value).Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    value.SetValue(6);
    EXPECT_EQ(seen, std::vector<int>{6});
}

}  // namespace
}  // namespace corvalla::foundation::reactive
