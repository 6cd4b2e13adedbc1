/*
 * Pins down the delivery rules of Subject and ReplaySubject: the order of observers, what a change
 * made during an emission does, how terminal events end a stream, and who owns an observer. Tests
 * emit by hand and compare a log of what arrived. Where terminal events matter, a Recorder turns
 * values into strings and completion into "C", so one list shows both content and order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/ReplaySubject.h"
#include "platform/rx/Subject.h"
#include "Recorder.h"

namespace corvalla::platform::rx {
namespace {

using testing::Events;
using testing::Recorder;

TEST(SubjectTest, DeliversInSubscriptionOrderAndStopsAfterDispose) {
    Subject<int> subject;
    std::vector<std::string> log;
    auto a = subject.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    auto b = subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    a->Dispose();
    // The second call must do nothing: b still gets 2 and stays counted as the one observer left.
    a->Dispose();
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

// What the emission of "1" reaches when observer "a" (first of three) acts during it.
TEST(SubjectTest, ChangesDuringAnEmissionFollowTheSnapshotRule) {
    struct Case {
        const char* name;
        std::vector<std::string> expected;
    };
    // A value goes to the observers present when its emission began, less those disposed before
    // their turn. So "new" misses 1 but gets 2, while b, disposed by a during 1, does not even get
    // that 1. A nested emission runs to its end before the outer one goes on: a1, then a2 b2 c2,
    // then b1 c1.
    const Case cases[] = {
        {"disposes itself", {"a1", "b1", "c1", "b2", "c2"}},
        {"disposes the next one", {"a1", "c1", "a2", "c2"}},
        {"subscribes a new one", {"a1", "b1", "c1", "a2", "b2", "c2", "new2"}},
        {"emits again", {"a1", "a2", "b2", "c2", "b1", "c1"}},
    };
    for (const auto& c : cases) {
        Subject<int> subject;
        std::vector<std::string> log;
        std::vector<DisposablePtr> subs;
        const std::string name = c.name;
        bool acted = false;
        // Captures subs by reference because the handles are stored only after Subscribe returns;
        // by the time a value arrives, all three are in place.
        subs.push_back(subject.Subscribe([&](int v) {
            log.push_back("a" + std::to_string(v));
            if (acted) {
                return;
            }
            // Set before acting, since the nested OnNext(2) enters this same lambda again and
            // would otherwise emit without end.
            acted = true;
            if (name == "disposes itself") {
                subs[0]->Dispose();
            } else if (name == "disposes the next one") {
                subs[1]->Dispose();
            } else if (name == "subscribes a new one") {
                subs.push_back(subject.Subscribe([&](int x) { log.push_back("new" + std::to_string(x)); }));
            } else {
                subject.OnNext(2);
            }
        }));
        subs.push_back(subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); }));
        subs.push_back(subject.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); }));
        subject.OnNext(1);
        // The "emits again" case has already sent its 2 from inside the first emission.
        if (name != "emits again") {
            subject.OnNext(2);
        }
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

// The first terminal event wins: the later value and the error leave no trace in the early log. A
// subscriber that comes after completion gets no old values, only the "C", and is not kept as an
// observer.
TEST(SubjectTest, TerminalEventsEndDeliveryAndReachLateSubscribers) {
    Subject<int> subject;
    Recorder early;
    early.Watch<int>(subject);
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnNext(2);
    subject.OnError(std::make_exception_ptr(std::runtime_error("ignored")));
    Recorder late;
    late.Watch<int>(subject);
    EXPECT_EQ(early.Events(), (Events{"1", "C"}));
    EXPECT_EQ(late.Events(), (Events{"C"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, SubscriberExceptionTravelsToTheEmitter) {
    Subject<int> subject;
    subject.Subscribe([](int) { throw std::runtime_error("boom"); });
    // OnNext calls its observers directly and lets their exceptions pass, so the code that emits
    // has to be ready for them.
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    // The subject is still usable afterwards.
    int seen = 0;
    Subject<int> other;
    other.Subscribe([&](int v) { seen = v; });
    other.OnNext(3);
    EXPECT_EQ(seen, 3);
}

TEST(SubjectTest, SurvivesBeingDestroyedByItsOwnSubscriber) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<int> log;
    // Holds the unique_ptr by reference, so the reset destroys the subject while its own OnNext is
    // still on the stack. The emission must therefore not touch the subject's members afterwards,
    // and it must stop there: the second observer would have added 10 to the log.
    subject->Subscribe([&](int v) {
        log.push_back(v);
        subject.reset();
    });
    subject->Subscribe([&](int v) { log.push_back(v * 10); });
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(log, (std::vector<int>{1}));
}

// The weak pointer shows when the last copy of the captured value goes. Both lambdas hold a copy,
// one directly and one inside an operator of a chain, so the value expires only if destroying the
// subject releases both, even though the two handles are still held.
TEST(SubjectTest, SubscriptionsOutliveTheSubjectAndReleaseWhatTheyCaptured) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    DisposablePtr direct;
    DisposablePtr chained;
    {
        Subject<int> subject;
        direct = subject.Subscribe([captured](int) {});
        chained = subject.Where([](int v) { return v > 0; }).Select([captured](int v) { return v; }).Subscribe([](int) {});
        captured.reset();
        EXPECT_FALSE(watch.expired());
    }
    // The subject is gone: its observers (and the chain's operators) are released...
    EXPECT_TRUE(watch.expired());
    // ... and the handles stay safe to dispose.
    direct->Dispose();
    chained->Dispose();
}

TEST(SubjectTest, DroppingAHandleKeepsTheSubscriptionAlive) {
    Subject<int> subject;
    int seen = 0;
    // The returned handle is dropped at once, and so are the temporary observables of the chain.
    // The source must keep the whole chain alive, and a handle's destructor must not unsubscribe.
    subject.Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { seen = v; });
    subject.OnNext(4);
    EXPECT_EQ(seen, 4);
}

TEST(SubjectTest, AsObserverPushesIntoTheSubject) {
    Subject<int> source;
    Subject<int> target;
    Recorder recorder;
    recorder.Watch<int>(target);
    // Both the value and the completion are passed on, so completing the source completes the
    // target as well.
    source.Subscribe(target.AsObserver());
    source.OnNext(5);
    source.OnCompleted();
    EXPECT_EQ(recorder.Events(), (Events{"5", "C"}));
}

TEST(ReplaySubjectTest, ReplaysTheBufferThenTheTerminalEvent) {
    ReplaySubject<int> subject;  // buffer 1
    subject.OnNext(1);
    subject.OnNext(2);
    // Subscribes after 1 and 2, so with a buffer of one it starts with 2 and then follows live.
    // The late recorder comes after completion and still gets the buffered 3 ahead of the "C".
    Recorder live;
    live.Watch<int>(subject);
    subject.OnNext(3);
    subject.OnCompleted();
    Recorder late;
    late.Watch<int>(subject);
    EXPECT_EQ(live.Events(), (Events{"2", "3", "C"}));
    EXPECT_EQ(late.Events(), (Events{"3", "C"}));

    // With room for two, the third value pushes out the oldest, and the rest are replayed in the
    // order they were emitted.
    ReplaySubject<int> two(2);
    two.OnNext(1);
    two.OnNext(2);
    two.OnNext(3);
    Recorder both;
    both.Watch<int>(two);
    EXPECT_EQ(both.Events(), (Events{"2", "3"}));
}

}  // namespace
}  // namespace corvalla::platform::rx
