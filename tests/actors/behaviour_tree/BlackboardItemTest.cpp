/*
 * Checks that a blackboard item can be viewed repeatedly without losing its pointer, while
 * consuming hands the pointer over once and leaves null behind, as in a new item.
 */
#include <gtest/gtest.h>

#include <memory>

#include "actors/behaviour_tree/BlackboardItem.h"

namespace corvalla::actors::behaviour_tree {
namespace {

struct Spot {};

TEST(BlackboardItemTest, ViewKeepsTheValueAndConsumeEmptiesTheItem) {
    BlackboardItem<std::shared_ptr<Spot>> item;
    EXPECT_EQ(item.View(), nullptr);

    auto spot = std::make_shared<Spot>();
    item.Store(spot);
    EXPECT_EQ(item.View(), spot);
    EXPECT_EQ(item.View(), spot);

    EXPECT_EQ(item.Consume(), spot);
    EXPECT_EQ(item.View(), nullptr);
    EXPECT_EQ(item.Consume(), nullptr);
}

}  // namespace
}  // namespace corvalla::actors::behaviour_tree
