/*
 * Feeds subjects by hand through operator chains and compares everything that comes out,
 * completion and errors included. Operators without timing run through one table of cases or
 * through short tests with several subjects, where the order of the OnNext calls decides the
 * result. Operators with timing use a manual scheduler, so time passes only when a test advances
 * it. Several tests also check HasObservers, because an operator that has ended must let go of its
 * source.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/ManualScheduler.h"
#include "platform/rx/Subject.h"
#include "Recorder.h"

namespace corvalla::platform::rx {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;
using testing::Events;
using testing::Recorder;

// Each case builds a stream over the subject, then feeds the subject: numbers are elements,
// "C" completes it.
struct OperatorCase {
    const char* name;
    // Returns text whatever the operator's own element type is, so that pairs, units and numbers
    // fit in one table.
    std::function<Observable<std::string>(const Observable<int>&)> build;
    std::vector<std::string> feed;
    Events expected;
};

Observable<std::string> Text(const Observable<int>& s) {
    return s.Select([](int v) { return std::to_string(v); });
}

TEST(OperatorTest, ElementOperators) {
    // Where the feed lacks "C" but the result has it, the operator itself ends the stream: Take(2)
    // fed 1, 2, 3 gives 1, 2, C. Where neither has it, as with Scan, the stream must stay open.
    // Scan does not emit its seed: from 0, the feed 1, 2, 3 gives 1, 3, 6.
    const OperatorCase cases[] = {
        {"Where", [](auto s) { return Text(s.Where([](int v) { return v % 2 == 0; })); }, {"1", "2", "3", "4", "C"},
         {"2", "4", "C"}},
        {"Skip", [](auto s) { return Text(s.Skip(2)); }, {"1", "2", "3", "C"}, {"3", "C"}},
        {"Take completes after n", [](auto s) { return Text(s.Take(2)); }, {"1", "2", "3"}, {"1", "2", "C"}},
        {"Take 0", [](auto s) { return Text(s.Take(0)); }, {"1"}, {"C"}},
        {"TakeWhile", [](auto s) { return Text(s.TakeWhile([](int v) { return v < 3; })); }, {"1", "2", "3", "1"},
         {"1", "2", "C"}},
        {"SkipWhile", [](auto s) { return Text(s.SkipWhile([](int v) { return v < 3; })); }, {"1", "3", "1"},
         {"3", "1"}},
        {"First", [](auto s) { return Text(s.First()); }, {"5", "6"}, {"5", "C"}},
        {"First of an empty stream", [](auto s) { return Text(s.First()); }, {"C"},
         {"E:Sequence contains no elements"}},
        {"First with predicate", [](auto s) { return Text(s.First([](int v) { return v > 5; })); }, {"5", "6", "7"},
         {"6", "C"}},
        {"DistinctUntilChanged", [](auto s) { return Text(s.DistinctUntilChanged()); }, {"1", "1", "2", "1", "1"},
         {"1", "2", "1"}},
        {"StartWith", [](auto s) { return Text(s.StartWith(7, 8)); }, {"1"}, {"7", "8", "1"}},
        {"Scan", [](auto s) { return Text(s.Scan(0, [](int acc, int v) { return acc + v; })); }, {"1", "2", "3"},
         {"1", "3", "6"}},
        {"Pairwise",
         [](auto s) {
             // The first element has no predecessor and yields nothing alone, so 1, 2, 3 gives the
             // pairs (1,2) and (2,3), written "12" and "23".
             return s.Pairwise().Select([](Pair<int> p) { return std::to_string(p.Previous) + std::to_string(p.Current); });
         },
         {"1", "2", "3", "C"},
         {"12", "23", "C"}},
        {"AsUnit", [](auto s) { return s.AsUnit().Select([](Unit) { return std::string("u"); }); }, {"1", "2"},
         {"u", "u"}},
        {"Concat", [](auto s) { return Text(s.Concat(Return(9))); }, {"1", "C"}, {"1", "9", "C"}},
        {"SelectMany", [](auto s) { return Text(s.SelectMany([](int v) { return Return(v * 10); })); }, {"1", "2", "C"},
         {"10", "20", "C"}},
    };
    for (const auto& c : cases) {
        // Built anew for each case, since a subject completed by one feed would deliver nothing to
        // the next.
        Subject<int> subject;
        Recorder recorder;
        // Must come before the feed: a subject passes an element only to the observers it has at
        // that moment.
        recorder.Watch(c.build(subject));
        for (const auto& item : c.feed) {
            if (item == "C") {
                subject.OnCompleted();
            } else {
                subject.OnNext(std::stoi(item));
            }
        }
        EXPECT_EQ(recorder.Events(), c.expected) << c.name;
    }
}

TEST(OperatorTest, DistinctUntilChangedTreatsNaNAsEqual) {
    Subject<double> subject;
    int count = 0;
    subject.DistinctUntilChanged().Subscribe([&](double) { ++count; });
    // NaN is unequal to itself under ==, so a plain comparison would let both through and count 3.
    // Here the second NaN is dropped, leaving one NaN and 1.0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    subject.OnNext(nan);
    subject.OnNext(nan);
    subject.OnNext(1.0);
    EXPECT_EQ(count, 2);
}

TEST(OperatorTest, MergeCompletesWhenAllSourcesHaveAndFailsOnTheFirstError) {
    Subject<int> a;
    Subject<int> b;
    Recorder recorder;
    recorder.Watch(Merge(a, b));
    a.OnNext(1);
    b.OnNext(2);
    // One finished source does not end the merged stream: b still delivers 3, and "C" follows only
    // when b completes too.
    a.OnCompleted();
    b.OnNext(3);
    b.OnCompleted();
    EXPECT_EQ(recorder.Events(), (Events{"1", "2", "3", "C"}));

    Subject<int> c;
    Subject<int> d;
    Recorder failing;
    failing.Watch(c.Merge(d));
    // An error, unlike a completion, ends the merged stream at once and drops the subscription to
    // d, so the 1 sent next is not recorded.
    c.OnError(std::make_exception_ptr(std::runtime_error("bad")));
    d.OnNext(1);
    EXPECT_EQ(failing.Events(), (Events{"E:bad"}));
    EXPECT_FALSE(d.HasObservers());
}

TEST(OperatorTest, CombineLatestWaitsForEverySourceThenCombinesTheLatest) {
    Subject<int> a;
    Subject<std::string> b;
    Recorder recorder;
    recorder.Watch(a.CombineLatest(b, [](int x, const std::string& y) { return std::to_string(x) + y; }));
    a.OnNext(1);
    // Replaces the 1 before b has any value, so 1 never appears in a result and the first
    // combination is "2x".
    a.OnNext(2);
    b.OnNext("x");
    a.OnNext(3);
    b.OnNext("y");
    EXPECT_EQ(recorder.Events(), (Events{"2x", "3x", "3y"}));
}

TEST(OperatorTest, SwitchFollowsTheNewestInnerStream) {
    Subject<Observable<int>> outer;
    Subject<int> first;
    Subject<int> second;
    Recorder recorder;
    recorder.Watch(outer.Switch());
    outer.OnNext(first);
    first.OnNext(1);
    // Moves the subscription from first to second, which is why the 2 sent through first is lost.
    outer.OnNext(second);
    first.OnNext(2);
    second.OnNext(3);
    // The result stays open while the current inner stream is live, and "C" is recorded only when
    // second completes.
    outer.OnCompleted();
    EXPECT_FALSE(first.HasObservers());
    EXPECT_EQ(recorder.Events(), (Events{"1", "3"}));
    second.OnCompleted();
    EXPECT_EQ(recorder.Events(), (Events{"1", "3", "C"}));
}

TEST(OperatorTest, TakeUntilCompletesWhenTheOtherEmits) {
    Subject<int> source;
    Subject<Unit> stop;
    Recorder recorder;
    recorder.Watch(source.TakeUntil(stop));
    source.OnNext(1);
    // Only the arrival of this element matters. It is not passed on, but it completes the result
    // and releases the source.
    stop.OnNext(Unit{});
    source.OnNext(2);
    EXPECT_EQ(recorder.Events(), (Events{"1", "C"}));
    EXPECT_FALSE(source.HasObservers());
}

TEST(OperatorTest, DeferAndCreateRunPerSubscription) {
    int made = 0;
    // The factory runs again for each subscriber, so the first sees 1 and the second sees 2. Were
    // it run once, both would see the same number.
    auto deferred = Defer([&] {
        ++made;
        return Return(made);
    });
    Recorder first;
    Recorder second;
    first.Watch(deferred);
    second.Watch(deferred);
    EXPECT_EQ(first.Events(), (Events{"1", "C"}));
    EXPECT_EQ(second.Events(), (Events{"2", "C"}));

    bool ended = false;
    auto created = Create<int>([&](const ObserverPtr<int>& o) {
        o->OnNext(4);
        // The returned disposable is the teardown of this subscription. The stream neither
        // completes nor fails after 4, so nothing but the Dispose call below sets the flag.
        return Disposable::Create([&] { ended = true; });
    });
    Recorder third;
    auto sub = third.Watch(created);
    EXPECT_FALSE(ended);
    sub->Dispose();
    EXPECT_TRUE(ended);
    EXPECT_EQ(third.Events(), (Events{"4"}));
}

TEST(OperatorTest, DisposingInsideTheCallbackStopsAChainAtOnce) {
    Subject<int> subject;
    std::vector<int> seen;
    // Declared apart from its assignment so that the callback can capture it by reference. It is
    // filled only once Subscribe returns, so the callback must not run during Subscribe, and a
    // plain subject sends nothing then.
    DisposablePtr sub;
    sub = subject.Select([](int v) { return v; }).Subscribe([&](int v) {
        seen.push_back(v);
        sub->Dispose();
        subject.OnNext(v + 1);  // re-entrant emission after disposing: must not arrive
    });
    subject.OnNext(1);
    subject.OnNext(5);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_FALSE(subject.HasObservers());
}

class TimeOperatorTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
    Subject<int> subject;
    Recorder recorder;
};

TEST_F(TimeOperatorTest, BufferGathersPerSpanAndDropsEmptySpans) {
    // The spans run on the scheduler's scaled clock, so a list comes out when a test advances time
    // or the source completes.
    recorder.Watch(subject.Buffer(1s, scheduler));
    subject.OnNext(1);
    subject.OnNext(2);
    scheduler->AdvanceScaled(1s);
    scheduler->AdvanceScaled(1s);  // nothing gathered: nothing emitted
    subject.OnNext(3);
    // Completion flushes the unfinished span: 3 comes out as "[3]" ahead of "C" with no further
    // advance.
    subject.OnCompleted();
    EXPECT_EQ(recorder.Events(), (Events{"[1,2]", "[3]", "C"}));
}

TEST_F(TimeOperatorTest, TimeoutRestartsWithEachElement) {
    recorder.Watch(subject.Timeout(2s, scheduler));
    scheduler->AdvanceScaled(Seconds(1.5));
    subject.OnNext(1);
    // The clock now reads 3.0 s, past the 2 s limit, yet nothing has timed out, because the
    // element at 1.5 s moved the deadline to 3.5 s. The element sent next moves it to 5.0 s, which
    // the 2 s advance reaches exactly, so 3 comes too late.
    scheduler->AdvanceScaled(Seconds(1.5));
    subject.OnNext(2);
    scheduler->AdvanceScaled(2s);
    subject.OnNext(3);
    EXPECT_EQ(recorder.Events(), (Events{"1", "2", "E:The operation has timed out."}));
}

TEST_F(TimeOperatorTest, DelayShiftsElementsAndCompletion) {
    recorder.Watch(subject.Delay(1s, scheduler));
    subject.OnNext(1);
    scheduler->AdvanceScaled(Seconds(0.5));
    subject.OnNext(2);
    // Sent at 0.5 s, so 2 and the completion are due at 1.5 s, whereas 1 is due at 1.0 s. The
    // completion is held back as well and must stay behind the last element, or 2 would be lost.
    subject.OnCompleted();
    scheduler->AdvanceScaled(Seconds(0.5));
    EXPECT_EQ(recorder.Events(), (Events{"1"}));
    scheduler->AdvanceScaled(Seconds(0.5));
    EXPECT_EQ(recorder.Events(), (Events{"1", "2", "C"}));
}

}  // namespace
}  // namespace corvalla::platform::rx
