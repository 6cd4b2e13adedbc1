/*
 * Checks when commands run their subscribers and which subscribers a published message reaches. A
 * command takes its permission from a stream of booleans, and Execute reports whether it ran. A
 * broker hands a message to the current receivers of that exact type, in subscription order, and
 * keeps nothing for later ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rx/MessageBroker.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace corvalla::platform::rx {
namespace {

TEST(ReactiveCommandTest, CanExecuteFollowsItsStreamAndIsFalseUntilTheFirstValue) {
    Subject<bool> canBuy;
    ReactiveCommand<> buy(canBuy);
    std::vector<std::string> log;
    buy.Subscribe([&] { log.push_back("first"); });
    buy.Subscribe([&] { log.push_back("second"); });
    EXPECT_FALSE(buy.CanExecute().Value());
    // Refused calls return false and do not reach the subscribers, so the log holds only the one
    // run between true and false.
    EXPECT_FALSE(buy.Execute());
    canBuy.OnNext(true);
    EXPECT_TRUE(buy.Execute());
    canBuy.OnNext(false);
    EXPECT_FALSE(buy.Execute());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(ReactiveCommandTest, FromAPropertyAndWithAParameter) {
    ReactiveProperty<bool> enabled(true);
    // The property replays its current true on subscription, so the command is enabled at once,
    // with no new value needed.
    ReactiveCommand<int> command(enabled);
    int received = 0;
    command.Subscribe([&](int v) { received = v; });
    EXPECT_TRUE(command.Execute(3));
    EXPECT_EQ(received, 3);

    // Without a source stream a command can execute from the start.
    ReactiveCommand<> always;
    EXPECT_TRUE(always.CanExecute().Value());
    bool completed = false;
    always.Subscribe([] {}, [&] { completed = true; });
    always.Dispose();
    EXPECT_TRUE(completed);
}

// Has the same layout as Loaded, so only the type itself can separate the two.
struct Saved {
    int slot;
};
struct Loaded {
    int slot;
};

TEST(MessageBrokerTest, DeliversByExactTypeAndDropsUnheardMessages) {
    MessageBroker broker;
    broker.Publish(Saved{0});  // nobody listens yet: lost
    std::vector<std::string> log;
    broker.Receive<Saved>().Subscribe([&](const Saved& m) { log.push_back("saved " + std::to_string(m.slot)); });
    broker.Receive<Saved>().Subscribe([&](const Saved&) { log.push_back("saved again"); });
    broker.Receive<Loaded>().Subscribe([&](const Loaded& m) { log.push_back("loaded " + std::to_string(m.slot)); });
    broker.Publish(Saved{1});
    broker.Publish(Loaded{2});
    broker.Dispose();
    broker.Publish(Saved{3});
    EXPECT_EQ(log, (std::vector<std::string>{"saved 1", "saved again", "loaded 2"}));
}

}  // namespace
}  // namespace corvalla::platform::rx
