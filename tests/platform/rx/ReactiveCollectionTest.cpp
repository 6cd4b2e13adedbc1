/*
 * Changes an observable list and an observable map and checks the events they publish, above all
 * their order across separate streams. Each fixture subscribes to all the change streams in SetUp
 * and writes them into one log, so a test can compare the whole sequence. An event about an item
 * comes before the count event, and the count is published only when the size has changed. Other
 * tests cover bad indices and keys, lookup, iteration order and disposal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveDictionary.h"

namespace corvalla::platform::rx {
namespace {

using Log = std::vector<std::string>;

class ReactiveCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Captured by value below, since this local is gone by the time a test triggers the
        // callbacks.
        auto text = [](auto v) { return std::to_string(v); };
        items.ObserveAdd().Subscribe([this, text](const auto& e) { log.push_back("add " + text(e.Index) + ":" + e.Value); });
        items.ObserveRemove().Subscribe(
            [this, text](const auto& e) { log.push_back("remove " + text(e.Index) + ":" + e.Value); });
        items.ObserveMove().Subscribe([this, text](const auto& e) {
            log.push_back("move " + text(e.OldIndex) + "->" + text(e.NewIndex) + ":" + e.Value);
        });
        items.ObserveReplace().Subscribe([this, text](const auto& e) {
            log.push_back("replace " + text(e.Index) + ":" + e.OldValue + "->" + e.NewValue);
        });
        items.ObserveReset().Subscribe([this] { log.push_back("reset"); });
        items.ObserveCountChanged().Subscribe([this, text](std::size_t n) { log.push_back("count " + text(n)); });
    }

    ReactiveCollection<std::string> items;
    Log log;
};

TEST_F(ReactiveCollectionTest, EventOrder) {
    items.Add("a");
    items.Insert(0, "b");
    // The contents are b, a at this point and become a, b. That is why the SetItem below replaces
    // "a" with "a" and "b" is then removed at index 1. Neither a move nor a replace alters the
    // size, so no count follows them.
    items.Move(0, 1);
    items.SetItem(0, "a");  // equal value: still a replace
    items.Remove("b");
    EXPECT_FALSE(items.Remove("missing"));
    items.Clear();  // one item left: reset then count
    items.Clear();  // empty: reset only
    EXPECT_EQ(log, (Log{"add 0:a", "count 1", "add 0:b", "count 2", "move 0->1:b", "replace 0:a->a", "remove 1:b",
                        "count 1", "reset", "count 0", "reset"}));
}

TEST_F(ReactiveCollectionTest, SubscribersSeeTheChangedContentsAndCountDoesNotReplay) {
    // A value the count cannot have here, so a callback that never ran is told apart from one that
    // ran before the change and saw 0.
    std::size_t seenCount = 99;
    items.ObserveAdd().Subscribe([&](const auto&) { seenCount = items.Count(); });
    items.Add("a");
    EXPECT_EQ(seenCount, 1u);

    std::vector<std::size_t> counts;
    // Passing true delivers the present count on subscription, hence the leading 1. The second
    // subscriber adds 100 to mark its entries and hears only the later change: 102.
    items.ObserveCountChanged(true).Subscribe([&](std::size_t n) { counts.push_back(n); });
    items.ObserveCountChanged().Subscribe([&](std::size_t n) { counts.push_back(100 + n); });
    items.Add("b");
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 102}));
}

TEST_F(ReactiveCollectionTest, BadIndicesThrowNamingTheParameter) {
    items.Add("a");
    try {
        // With one item the only valid index is 0, so an index equal to the count is already
        // refused.
        items.RemoveAt(1);
        FAIL();
    } catch (const core::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "index");
    }
    // One past the end position, which is 1 while the list holds a single item.
    EXPECT_THROW(items.Insert(2, "x"), core::ArgumentOutOfRangeError);
    EXPECT_THROW(items.Move(0, 1), core::ArgumentOutOfRangeError);
    // The cast discards the result openly, as the call is made only for its exception.
    EXPECT_THROW(static_cast<void>(items.At(3)), core::ArgumentOutOfRangeError);
}

class ReactiveDictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        map.ObserveAdd().Subscribe([this](const auto& e) { log.push_back("add " + e.Key + "=" + std::to_string(e.Value)); });
        map.ObserveRemove().Subscribe(
            [this](const auto& e) { log.push_back("remove " + e.Key + "=" + std::to_string(e.Value)); });
        map.ObserveReplace().Subscribe([this](const auto& e) {
            log.push_back("replace " + e.Key + "=" + std::to_string(e.OldValue) + "->" + std::to_string(e.NewValue));
        });
        map.ObserveReset().Subscribe([this] { log.push_back("reset"); });
        map.ObserveCountChanged().Subscribe([this](std::size_t n) { log.push_back("count " + std::to_string(n)); });
    }

    // Collects the keys in the map's own iteration order, without sorting, so that a test can
    // check that order.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : map) {
            keys.push_back(key);
        }
        return keys;
    }

    ReactiveDictionary<std::string, double> map;
    Log log;
};

TEST_F(ReactiveDictionaryTest, EventOrder) {
    map.Set("cash", 1);
    map.Set("cash", 1);  // existing key, equal value: replace anyway
    map.Add("time", 2);
    EXPECT_TRUE(map.Remove("cash"));
    EXPECT_FALSE(map.Remove("cash"));
    map.Clear();
    map.Clear();
    // std::to_string writes a double with six decimals, so 1 appears as 1.000000.
    EXPECT_EQ(log, (Log{"add cash=1.000000", "count 1", "replace cash=1.000000->1.000000", "add time=2.000000",
                        "count 2", "remove cash=1.000000", "count 1", "reset", "count 0", "reset"}));
}

TEST_F(ReactiveDictionaryTest, KeepsInsertionOrderAndLooksUp) {
    map.Set("c", 1);
    map.Set("a", 2);
    map.Set("b", 3);
    map.Set("a", 4);  // replacing keeps the place
    map.Remove("c");
    map.Set("c", 5);  // re-added: goes last
    // The order goes c, a, b after three inserts, stays so when a is replaced, becomes a, b
    // without c, and ends as a, b, c.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.At("a"), 4);
    double value = 0;
    EXPECT_TRUE(map.TryGetValue("b", value));
    EXPECT_EQ(value, 3);
    // A missing key gives a null pointer from Find but an exception from At, so callers of Find
    // must check the result.
    EXPECT_EQ(map.Find("z"), nullptr);
    // Add refuses a key that is present, where Set would replace its value.
    EXPECT_THROW(map.Add("a", 1), core::ArgumentError);
    EXPECT_THROW(static_cast<void>(map.At("z")), core::ArgumentOutOfRangeError);
}

TEST_F(ReactiveDictionaryTest, DisposeCompletesTheStreams) {
    bool completed = false;
    map.ObserveAdd().Subscribe([](const auto&) {}, [&] { completed = true; });
    map.Dispose();
    // Disposal ends the streams, not the storage: the entry is still stored and the count becomes
    // 1.
    map.Set("x", 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(map.Count(), 1u);
}

}  // namespace
}  // namespace corvalla::platform::rx
