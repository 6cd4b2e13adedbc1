/*
 * Checks Optional as a container of zero or one value: how it is made, read, mapped, matched,
 * ordered and hashed. The difference that matters in most of these tests is between Of, which
 * accepts null as a value, and ToOptional, which turns null into an absent one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/optional/Optional.h"

namespace corvalla::foundation::optional {
namespace {

TEST(OptionalTest, NullIsAValueForOfButNotForToOptional) {
    std::shared_ptr<int> null;
    auto fallback = std::make_shared<int>(1);
    auto ofNull = Of(null);
    EXPECT_TRUE(ofNull.IsPresent());
    // A present null wins over the fallback, while the absent optional below returns the fallback.
    EXPECT_EQ(ofNull.ValueOr(fallback), nullptr);
    EXPECT_TRUE(ToOptional(null).IsNotPresent());
    EXPECT_EQ(ToOptional(null).ValueOr(fallback), fallback);
    // Zero is an ordinary value here; being falsy does not make it absent.
    EXPECT_TRUE(ToOptional(0).IsPresent());
}

TEST(OptionalTest, PresentAndAbsentBehaveAsTheirKind) {
    int calls = 0;
    auto three = Just(3);
    auto none = Nothing<int>();
    auto count = [&](const int&) { ++calls; };
    // IfPresent can be chained, and both calls see the same value, so the counter reaches 2.
    three.IfPresent(count).IfPresent(count);
    none.IfPresent(count);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(three.Matches([](int v) { return v == 3; }));
    // The predicate would raise the counter, so the unchanged 2 below proves that it is not run
    // for an absent value.
    EXPECT_FALSE(none.Matches([&](int) { return ++calls > 0; }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(three.ValueOr(7), 3);
    EXPECT_EQ(none.ValueOr(7), 7);
    EXPECT_EQ(std::vector<int>(three.begin(), three.end()), std::vector<int>{3});
    EXPECT_EQ(none.begin(), none.end());
}

TEST(OptionalTest, SelectMapsThroughToOptional) {
    int calls = 0;
    auto toNull = [&](int) {
        ++calls;
        return std::shared_ptr<std::string>();
    };
    // A mapper that returns null gives an absent result. For an absent input the mapper is not run
    // at all, which is why the counter stops at 1.
    EXPECT_TRUE(Select(Just(3), toNull).IsNotPresent());
    EXPECT_TRUE(Select(Nothing<int>(), toNull).IsNotPresent());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Select(Just(3), [](int v) { return v * 2.5; }).ValueOr(0), 7.5);
    EXPECT_EQ(Match(
                  Nothing<int>(), [](int v) { return v; }, [] { return -1; }),
              -1);
}

TEST(OptionalTest, OrdersAbsentBelowPresent) {
    struct Case {
        Optional<int> left;
        Optional<int> right;
        int sign;
    };
    const Case cases[] = {
        {Just(3), Nothing<int>(), 1}, {Nothing<int>(), Just(3), -1}, {Nothing<int>(), Nothing<int>(), 0},
        {Just(3), Just(5), -1},       {Just(5), Just(3), 1},         {Just(3), Just(3), 0},
    };
    for (const auto& c : cases) {
        int result = c.left.CompareTo(c.right);
        // Reduces the result to -1, 0 or 1, so the test relies on its sign and not on its size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        // Equality and less-than must agree with CompareTo, or sorted and searched containers
        // would contradict each other.
        EXPECT_EQ(c.left == c.right, c.sign == 0);
        EXPECT_EQ(c.left < c.right, c.sign < 0);
    }
}

// Equal optionals must have equal hashes to work as keys in unordered containers. A present value
// hashes like the bare value.
TEST(OptionalTest, HashFollowsEquality) {
    std::hash<Optional<int>> hash;
    EXPECT_EQ(hash(Just(3)), std::hash<int>{}(3));
    EXPECT_EQ(hash(ToOptional(3)), hash(Just(3)));
    // A Nothing made from a null pointer equals one made as Nothing, and hashes alike.
    using Pointer = std::shared_ptr<int>;
    const auto fromNull = ToOptional(Pointer());
    const auto nothing = Nothing<Pointer>();
    ASSERT_TRUE(fromNull == nothing);
    EXPECT_EQ(std::hash<Optional<Pointer>>{}(fromNull), std::hash<Optional<Pointer>>{}(nothing));
}

}  // namespace
}  // namespace corvalla::foundation::optional
