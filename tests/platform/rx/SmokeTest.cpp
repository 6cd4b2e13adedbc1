/*
 * Touches a broad set of the reactive operators in one test, so that a template that no longer
 * compiles or a chain that throws is noticed early. Only the first chain is checked by value. The
 * others are built, subscribed and then driven by one step of manual time and one frame, with the
 * scheduler and the frame clock moved by hand so that nothing waits for real time.
 */
#include <gtest/gtest.h>

#include "platform/rx/ManualScheduler.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/ReplaySubject.h"
#include "platform/rx/Subject.h"
#include "platform/rx/FrameClock.h"

using namespace corvalla::platform::rx;
using namespace std::chrono_literals;

TEST(Smoke, Compiles) {
    Subject<int> s;
    std::vector<int> got;
    // The filter drops 1 and lets 2 through, and the projection doubles it, which leaves the
    // single 4 expected at the end.
    auto d = s.Where([](int x) { return x > 1; }).Select([](int x) { return x * 2; }).Subscribe([&](int x) { got.push_back(x); });
    s.OnNext(1);
    s.OnNext(2);
    ReactiveProperty<double> p(1.0);
    auto ro = p.Select([](double v) { return v > 2; }).ToReadOnlyReactiveProperty();
    auto c = CombineLatest(p, ro, [](double a, bool b) { return b ? a : -a; });
    c.Subscribe([](double) {});
    auto sch = std::make_shared<ManualScheduler>();
    auto frames = std::make_shared<FrameClock>();
    auto t = Interval(1s, sch).Merge(Timer(0.5s, sch)).Subscribe([](std::int64_t) {});
    auto b = s.Buffer(std::chrono::duration<double>(0.5), sch).Subscribe([](const std::vector<int>&) {});
    auto df = s.DelayFrame(2, frames).Timeout(3s, sch).Delay(1s, sch).Subscribe([](int) {});
    Subject<Observable<int>> ss;
    ss.Switch().Subscribe([](int) {});
    s.SelectMany([](int x) { return Return(x); }).Pairwise().DistinctUntilChanged().StartWith(Pair<int>{1, 2}).Skip(1).Take(2).TakeWhile([](auto) { return true; }).First().Subscribe([](auto) {});
    s.Concat(Return(1)).TakeUntil(p).AsUnit().Subscribe([] {});
    ReplaySubject<int> r;
    r.OnNext(3);
    r.Subscribe([](int) {});
    sch->AdvanceScaled(2s);
    frames->RunUpdate();
    EXPECT_EQ(got, std::vector<int>{4});
    t->Dispose();
}
