/*
 * Checks that the event bus delivers a message by its exact type, to subscribers in the order they
 * joined. A message reaches only those subscribed when it is published, and disposing of a handle
 * ends its subscription alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/ReactiveEventBus.h"

namespace corvalla::foundation::events {
namespace {

using ::testing::ElementsAre;

struct TableUnlocked {
    int index;
};
struct Derived : TableUnlocked {};

TEST(ReactiveEventBusTest, MessagesGoToSubscribersOfTheirExactType) {
    ReactiveEventBus bus;
    IEventBus& events = bus;
    events.Publish(TableUnlocked{0});  // nobody listens: lost

    std::vector<std::string> log;
    auto first = events.OnEvent<TableUnlocked>().Subscribe(
        [&log](const TableUnlocked& e) { log.push_back("first " + std::to_string(e.index)); });
    auto second = events.OnEvent<TableUnlocked>().Subscribe(
        [&log](const TableUnlocked& e) { log.push_back("second " + std::to_string(e.index)); });
    auto other = events.OnEvent<Derived>().Subscribe([&log](const Derived&) { log.push_back("derived"); });

    // The Derived subscriber stays silent here, although its type inherits from the one published.
    events.Publish(TableUnlocked{1});
    first->Dispose();
    events.Publish(TableUnlocked{2});
    EXPECT_THAT(log, ElementsAre("first 1", "second 1", "second 2"));
}

}  // namespace
}  // namespace corvalla::foundation::events
