/*
 * Checks when disposables run their action, alone or held by a group or slot. The fixture's items
 * write their name to a shared log when disposed, so the log shows both how often and in what
 * order that happened. The holders have one rule in common: an item handed over after the holder
 * was disposed is disposed at once instead of being kept.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/SingleAssignmentDisposable.h"

namespace corvalla::platform::rx {
namespace {

class DisposableTest : public ::testing::Test {
protected:
    // The action holds a plain pointer to the fixture, so an item must not be disposed after the
    // test object is gone.
    DisposablePtr Item(const std::string& name) {
        return Disposable::Create([this, name] { log.push_back(name); });
    }
    DisposablePtr Throwing(const std::string& name) {
        return Disposable::Create([this, name] {
            // The name is logged before the throw, so the log shows the attempt even though it
            // failed.
            log.push_back(name);
            throw std::runtime_error(name);
        });
    }
    std::vector<std::string> log;
};

TEST_F(DisposableTest, ActionRunsOnce) {
    auto item = Item("a");
    item->Dispose();
    item->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(DisposableTest, CompositeDisposesOnceInInsertionOrderAndLateAddsAtOnce) {
    CompositeDisposable group;
    group.Add(Item("a"));
    group.Add(Item("b"));
    group.Add(Item("c"));
    group.Dispose();
    // A second Dispose does nothing; the log would otherwise hold the names twice.
    group.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    group.Add(Item("late"));
    EXPECT_EQ(log.back(), "late");
    EXPECT_EQ(group.Count(), 0u);
}

TEST_F(DisposableTest, CompositeDisposesEveryItemWhenSomeThrowAndRethrowsTheFirst) {
    CompositeDisposable group;
    group.Add(Item("a"));
    group.Add(Throwing("first"));
    group.Add(Throwing("second"));
    group.Add(Item("d"));
    try {
        group.Dispose();
        FAIL() << "expected the first error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    // "d" comes after both failures, so an error must not stop the loop. It is held until the end,
    // and of the two errors only the first reaches the caller.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "first", "second", "d"}));
    EXPECT_TRUE(group.IsDisposed());
}

TEST_F(DisposableTest, CompositeItemAddingDuringDisposalIsDisposedAtOnce) {
    auto group = std::make_shared<CompositeDisposable>();
    // The group has to count as disposed before it runs its items, or the item added from inside
    // would be stored and left there. The lambda refers to the local pointer instead of copying
    // it, so the group does not own itself.
    group->Add(Disposable::Create([&] { group->Add(Item("added while ending")); }));
    group->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"added while ending"}));
}

TEST_F(DisposableTest, CompositeClearDisposesButStaysOpenAndRemoveDisposesOne) {
    CompositeDisposable group;
    auto kept = Item("kept");
    group.Add(Item("a"));
    group.Clear();
    group.Add(kept);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(group.Remove(kept));
    // The item is no longer in the group, so nothing is disposed a second time.
    EXPECT_FALSE(group.Remove(kept));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "kept"}));
    EXPECT_THROW(group.Add(nullptr), core::ArgumentNullError);
}

TEST_F(DisposableTest, SerialReplacesAndDisposesLateAssignments) {
    SerialDisposable slot;
    slot.Set(Item("a"));
    slot.Set(Item("b"));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // Clear disposes the current item but leaves the slot open, so "c" is kept until Dispose.
    slot.Clear();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    slot.Set(Item("c"));
    slot.Dispose();
    slot.Set(Item("late"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "late"}));
}

TEST_F(DisposableTest, SingleAssignmentDisposesLateItemAndRefusesASecond) {
    SingleAssignmentDisposable slot;
    slot.Dispose();
    slot.Set(Item("late"));
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
    // The late item used up the one assignment although it was disposed at once, so a second one
    // is an error and not another late item.
    EXPECT_THROW(slot.Set(Item("again")), core::InvalidOperationError);
}

}  // namespace
}  // namespace corvalla::platform::rx
