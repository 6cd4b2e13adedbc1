/*
 * Checks the life of a promise: it is pending, settles once with a value or an error, and hands
 * that outcome to callbacks registered before or after. Later settlements are refused and written
 * to the engine log, which the fixture redirects to a recording sink. An error that meets a
 * callback list without an error handler is thrown as PromiseException. The last tests cover the
 * helpers that build promises and chain them by mapping, following, catching or handling.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/logging/EngineLog.h"
#include "foundation/promises/Promise.h"

namespace corvalla::foundation::promises {
namespace {

struct RecordingSink : logging::ILogSink {
    std::vector<std::string> infos;
    void Info(std::string_view text) override { infos.emplace_back(text); }
    void Error(std::string_view) override {}
};

using IntPromise = PromiseFacade<int, std::string>;

// Shaped like the savegame framework's load errors: held by pointer, described by Text().
struct LoadFailure {
    std::string Text() const { return "Version 9 is not supported"; }
};

class PromiseTest : public testing::Test {
protected:
    // The sink is set for the whole process, so TearDown has to take it out again, or later tests
    // would log into this fixture's sink.
    void SetUp() override { logging::EngineLog::SetSink(log_); }
    void TearDown() override { logging::EngineLog::SetSink(nullptr); }

    // Records every callback as "<name>:<argument>".
    auto OnValue(std::string name) {
        // The generic parameter lets one helper serve values and errors of different types. It
        // captures the fixture, so the promise must not settle after the fixture is gone.
        return
            [this, name](const auto& value) { calls_.push_back(name + ":" + PromiseText::Describe(value)); };
    }

    std::shared_ptr<RecordingSink> log_ = std::make_shared<RecordingSink>();
    std::vector<std::string> calls_;
};

TEST_F(PromiseTest, CallbacksRunWhenSettledOrAtOnceWhenAlreadySettled) {
    auto early = std::make_shared<IntPromise>();
    early->Resolve(3);
    early->Then(OnValue("early"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"early:3"}));

    auto late = std::make_shared<IntPromise>();
    // Chained Then calls register on the same outcome rather than on a mapped one, so "a" and "c"
    // both get 4. The second argument of Then is the error callback and stays silent here.
    late->Then(OnValue("a"), OnValue("b")).Then(OnValue("c"), OnValue("d"));
    EXPECT_EQ(calls_.size(), 1u);
    late->Resolve(4);
    EXPECT_EQ(calls_, (std::vector<std::string>{"early:3", "a:4", "c:4"}));

    late->Then(OnValue("after"));
    EXPECT_EQ(calls_.back(), "after:4");
}

TEST_F(PromiseTest, SecondSettlementIsLoggedAndRefused) {
    auto resolved = std::make_shared<IntPromise>();
    resolved->Then(OnValue("v"));
    resolved->Resolve(1);
    resolved->Resolve(2);
    resolved->Reject("late");
    auto rejected = std::make_shared<IntPromise>();
    // With no callbacks registered, a rejection is stored without throwing.
    rejected->Reject("first");
    rejected->Reject("second");
    rejected->Resolve(5);

    EXPECT_EQ(calls_, (std::vector<std::string>{"v:1"}));
    // The log lines name both the existing outcome and the refused one. Text is quoted in them,
    // while numbers are not.
    EXPECT_EQ(log_->infos,
              (std::vector<std::string>{
                  "Tried to resolve an already resolved promise.\nExisting value: 1\nNew value: 2",
                  "Tried to reject an already resolved promise.\nExisting value: 1\nNew reason: \"late\"",
                  "Tried to reject an already rejected promise.\nExisting reason: \"first\"\nNew reason: "
                  "\"second\"",
                  "Tried to resolve an already rejected promise.\nExisting reason: \"first\"\nNew value: 5",
              }));
    // Callbacks added afterwards still get the first outcome, 1 and "first".
    resolved->Then(OnValue("kept"));
    rejected->Then(OnValue("x"), OnValue("kept"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"v:1", "kept:1", "kept:first"}));
}

TEST_F(PromiseTest, UnhandledErrorRaisesPromiseException) {
    auto pending = std::make_shared<IntPromise>();
    pending->Then(OnValue("v"));
    try {
        // The registered callback handles values only, so the error is thrown to whoever calls
        // Reject.
        pending->Reject("disk full");
        FAIL();
    } catch (const PromiseException<std::string>& e) {
        EXPECT_STREQ(e.what(), "disk full");
    }
    // Still pending: a value is still accepted.
    pending->Resolve(7);
    EXPECT_EQ(calls_, (std::vector<std::string>{"v:7"}));

    // Without callbacks nobody has missed the error yet. It is thrown later, from the first Then
    // that brings no error handler.
    auto stored = std::make_shared<IntPromise>();
    EXPECT_NO_THROW(stored->Reject("stored"));
    EXPECT_THROW(stored->Then(OnValue("v")), PromiseException<std::string>);
    // A null error callback counts as having none.
    EXPECT_THROW((Promise::Reject<int, std::string>("now")->Then(OnValue("v"), nullptr)),
                 PromiseException<std::string>);

    try {
        // When the reason is itself an exception, its own message becomes the text of the
        // PromiseException.
        Promise::Reject<int, std::runtime_error>(std::runtime_error("own message"))->Then(OnValue("v"));
        FAIL();
    } catch (const PromiseException<std::runtime_error>& e) {
        EXPECT_STREQ(e.what(), "own message");
    }
    auto failure = std::make_shared<LoadFailure>();
    try {
        Promise::Reject<int, std::shared_ptr<LoadFailure>>(failure)->Then(OnValue("v"));
        FAIL();
    } catch (const PromiseException<std::shared_ptr<LoadFailure>>& e) {
        EXPECT_STREQ(e.what(), "Version 9 is not supported");
        // Reason gives back the same object that was used to reject, so a catcher can inspect it
        // further.
        EXPECT_EQ(e.Reason(), failure);
    }
}

TEST_F(PromiseTest, ThrowingCallbackLeavesThePromisePending) {
    auto promise = std::make_shared<IntPromise>();
    bool fail = true;
    promise->Then([&](int) {
        if (fail) {
            throw std::runtime_error("callback failed");
        }
    });
    promise->Then(OnValue("second"));
    // The exception leaves through Resolve and the second callback is not reached. The promise
    // does not count as settled, so Resolve(2) is accepted and "second" gets 2 instead of 1.
    EXPECT_THROW(promise->Resolve(1), std::runtime_error);
    EXPECT_TRUE(calls_.empty());
    fail = false;
    promise->Resolve(2);
    EXPECT_EQ(calls_, (std::vector<std::string>{"second:2"}));
}

// A callback changes the promise while it is being settled. The new callback runs with the value
// being delivered, 1, and the inner attempt to settle with 2 is refused with one log line.
// Callback lists must therefore survive being extended while they run.
TEST_F(PromiseTest, CallbacksMayRegisterAndSettleAgainWhileSettling) {
    auto promise = std::make_shared<IntPromise>();
    promise->Then([&](int value) {
        promise->Then(OnValue("added"));
        promise->Resolve(value + 1);
    });
    promise->Resolve(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"added:1"}));
    EXPECT_EQ(log_->infos.size(), 1u);
    promise->Then(OnValue("final"));
    EXPECT_EQ(calls_.back(), "final:1");
}

// The executor may take a resolve and a reject function or a single resolver object. The promises
// are settled before Create returns, so the callbacks below run as soon as they are added.
TEST_F(PromiseTest, CreateRunsTheExecutorAtOnce) {
    auto viaExecutor =
        Promise::Create<int, std::string>([](const auto& resolve, const auto& /*reject*/) { resolve(10); });
    auto viaReject = Promise::Create<int, std::string>([](const auto&, const auto& reject) { reject("no"); });
    auto viaResolver = Promise::Create<int, std::string>(
        [](const std::shared_ptr<IResolver<int, std::string>>& resolver) { resolver->Resolve(11); });
    viaExecutor->Then(OnValue("e"));
    viaReject->Then(OnValue("x"), OnValue("r"));
    viaResolver->Then(OnValue("s"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"e:10", "r:no", "s:11"}));
}

// A value is mapped, 4 to "8", and an error passes by the mapper unchanged. With an error mapper
// as third argument, the error turns into a value and reaches the value callback.
TEST_F(PromiseTest, ThenSelectMapsValuesAndPassesOrCatchesErrors) {
    auto twice = [](int v) { return std::to_string(v * 2); };
    Promise::ThenSelect(Promise::Resolve<int, std::string>(4), twice)->Then(OnValue("value"));
    Promise::ThenSelect(Promise::Reject<int, std::string>("bad"), twice)
        ->Then(OnValue("x"), OnValue("passed"));
    Promise::ThenSelect(Promise::Reject<int, std::string>("bad"), twice, [](const std::string& e) {
        return "caught " + e;
    })->Then(OnValue("caught"));

    auto pending = std::make_shared<IntPromise>();
    auto selected = Promise::ThenSelect(pending, twice);
    selected->Then(OnValue("later"));
    // The mapped promise was made while its source was pending, so it has to settle along with it:
    // 5 becomes "10".
    pending->Resolve(5);
    EXPECT_EQ(calls_, (std::vector<std::string>{"value:8", "passed:bad", "caught:caught bad", "later:10"}));
}

TEST_F(PromiseTest, ThenContinueWithFollowsTheNextPromise) {
    // The mapper returns a promise itself, which may be rejected: 3 gives 1.5, while 0 gives an
    // error.
    auto parse = [](int v) {
        return v > 0 ? Promise::Resolve<double, std::string>(v / 2.0)
                     : Promise::Reject<double, std::string>("not positive");
    };
    Promise::ThenContinueWith(Promise::Resolve<int, std::string>(3), parse)->Then(OnValue("ok"));
    // The first promise succeeds, but the result follows the second one and takes over its error.
    Promise::ThenContinueWith(Promise::Resolve<int, std::string>(0), parse)
        ->Then(OnValue("x"), OnValue("inner"));
    // An error from the first promise goes straight to the result, which would read "not positive"
    // or a number had parse decided it.
    Promise::ThenContinueWith(Promise::Reject<int, std::string>("outer"), parse)
        ->Then(OnValue("x"), OnValue("outer"));
    // The error function returns a promise too, so a failure can continue as a success, here with
    // 0.25.
    Promise::ThenContinueWith(Promise::Reject<int, std::string>("outer"), parse, [](const std::string&) {
        return Promise::Resolve<double, std::string>(0.25);
    })->Then(OnValue("recovered"));
    EXPECT_EQ(calls_,
              (std::vector<std::string>{"ok:1.5", "inner:not positive", "outer:outer", "recovered:0.25"}));
}

// Catch turns the error into a value, the length 4 of "four", and leaves the 9 alone. Handle
// merely looks at the error: the promise it returns is still rejected, so the next error callback
// receives "oops" again.
TEST_F(PromiseTest, CatchAndHandle) {
    auto fallback = [](const std::string& e) { return static_cast<int>(e.size()); };
    Promise::Catch(Promise::Reject<int, std::string>("four"), fallback)->Then(OnValue("caught"));
    Promise::Catch(Promise::Resolve<int, std::string>(9), fallback)->Then(OnValue("value"));
    auto handled = Promise::Handle(Promise::Reject<int, std::string>("oops"), OnValue("handled"));
    handled->Then(OnValue("x"), OnValue("again"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"caught:4", "value:9", "handled:oops", "again:oops"}));
}

}  // namespace
}  // namespace corvalla::foundation::promises
