// Our Subject against boost::signals2 and sigc++ on the same work: one emission to 1, 10 and 100
// subscribers, and subscribing then disposing one subscription. Our Subject is single-threaded,
// so signals2 runs both as shipped (a mutex per signal and connection) and with dummy_mutex, its
// own single-threaded form; sigc++ has no locking at all.

#include <benchmark/benchmark.h>

#include <boost/signals2/dummy_mutex.hpp>
#include <boost/signals2/signal.hpp>
#include <boost/signals2/signal_type.hpp>
#include <sigc++/sigc++.h>
#include <vector>

#include "platform/rx/Subject.h"

namespace {

using corvalla::platform::rx::DisposablePtr;
using UnlockedSignal = boost::signals2::signal_type<
    void(int), boost::signals2::keywords::mutex_type<boost::signals2::dummy_mutex>>::type;
using corvalla::platform::rx::Subject;

// Each returned DisposablePtr is held in subs for the whole run. subs is declared after subject
// and sum, so it is destroyed first, while both are still alive.
void RxEmit(benchmark::State& state) {
    Subject<int> subject;
    long sum = 0;
    std::vector<DisposablePtr> subs;
    for (int i = 0; i < state.range(0); ++i) {
        subs.push_back(subject.Subscribe([&sum](int v) { sum += v; }));
    }
    int value = 0;
    for (auto _ : state) {
        // The value changes with each iteration, so no two emissions pass the same argument. With
        // 10 subscribers the first emission adds 10 to sum and the second adds 20.
        subject.OnNext(++value);
    }
    // Marks sum as used, so the compiler can't drop the additions in the callbacks as dead work.
    benchmark::DoNotOptimize(sum);
}

// The connection that connect returns is dropped: a plain signals2 connection doesn't disconnect
// when destroyed, so no container of handles is needed here.
void Signals2Emit(benchmark::State& state) {
    boost::signals2::signal<void(int)> signal;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        signal.connect([&sum](int v) { sum += v; });
    }
    int value = 0;
    for (auto _ : state) {
        signal(++value);
    }
    benchmark::DoNotOptimize(sum);
}

// Must stay the same as Signals2Emit apart from the signal's type, so that the gap between the two
// rows is the cost of the mutex.
void Signals2UnlockedEmit(benchmark::State& state) {
    UnlockedSignal signal;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        signal.connect([&sum](int v) { sum += v; });
    }
    int value = 0;
    for (auto _ : state) {
        signal(++value);
    }
    benchmark::DoNotOptimize(sum);
}

void SigcEmit(benchmark::State& state) {
    sigc::signal<void(int)> signal;
    long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        signal.connect([&sum](int v) { sum += v; });
    }
    int value = 0;
    for (auto _ : state) {
        signal.emit(++value);
    }
    benchmark::DoNotOptimize(sum);
}

// Both calls sit inside the timed loop, so the row is the cost of the pair. OnNext is never
// called, so the callback's own work is not part of the time.
void RxSubscribeDispose(benchmark::State& state) {
    Subject<int> subject;
    long sum = 0;
    for (auto _ : state) {
        auto sub = subject.Subscribe([&sum](int v) { sum += v; });
        sub->Dispose();
    }
    benchmark::DoNotOptimize(sum);
}

void Signals2SubscribeDispose(benchmark::State& state) {
    boost::signals2::signal<void(int)> signal;
    long sum = 0;
    for (auto _ : state) {
        auto connection = signal.connect([&sum](int v) { sum += v; });
        connection.disconnect();
    }
    benchmark::DoNotOptimize(sum);
}

void Signals2UnlockedSubscribeDispose(benchmark::State& state) {
    UnlockedSignal signal;
    long sum = 0;
    for (auto _ : state) {
        auto connection = signal.connect([&sum](int v) { sum += v; });
        connection.disconnect();
    }
    benchmark::DoNotOptimize(sum);
}

void SigcSubscribeDispose(benchmark::State& state) {
    sigc::signal<void(int)> signal;
    long sum = 0;
    for (auto _ : state) {
        auto connection = signal.connect([&sum](int v) { sum += v; });
        connection.disconnect();
    }
    benchmark::DoNotOptimize(sum);
}

}  // namespace

// Arg is the subscriber count read by state.range(0). The time shown is for one whole emission, so
// divide by 10 or 100 to get the cost per subscriber.
BENCHMARK(RxEmit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(Signals2Emit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(Signals2UnlockedEmit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(SigcEmit)->Arg(1)->Arg(10)->Arg(100);
// No Arg from here on, since these functions don't read state.range.
BENCHMARK(RxSubscribeDispose);
BENCHMARK(Signals2SubscribeDispose);
BENCHMARK(Signals2UnlockedSubscribeDispose);
BENCHMARK(SigcSubscribeDispose);
