/*
 * Checks the range rules of RandomNumberService with fixed seeds, so a failing run can be
 * repeated. Integer ranges leave the upper end out, floating ranges allow both ends, and an empty
 * or reversed range yields the first argument. Two services with equal seeds must give equal
 * sequences.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/services/random/RandomNumberService.h"

namespace corvalla::shell::services::random {
namespace {

constexpr int Draws = 2000;

TEST(RandomNumberServiceTest, IntegerRangesExcludeTheUpperEnd) {
    RandomNumberService random(7);
    struct Case {
        int min, max;
        std::set<int> expected;
    };
    const Case cases[] = {
        {0, 1, {0}},
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 5, {5}},  // empty range: the lower end
        {5, 3, {5}},  // reversed range: the lower end
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), {std::numeric_limits<int>::max()}},
    };
    // With 2000 draws from at most three values, each value is practically certain to appear, so
    // comparing the whole set checks both that nothing falls outside and that nothing is left out.
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < Draws; ++i) {
            seen.insert(random.Range(c.min, c.max));
        }
        EXPECT_EQ(seen, c.expected) << c.min << ".." << c.max;
    }
    // The distance between these ends is 2^32 - 1, more than an int can hold, so computing it in
    // int would overflow.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(RandomNumberServiceTest, FloatingRangesIncludeBothEnds) {
    RandomNumberService random(11);
    struct Case {
        double min, max;
    };
    const Case cases[] = {{0.0, 1.0}, {-3.5, 2.25}, {0.1, 0.3}, {2.0, 2.0}, {5.0, 1.0}};
    for (const Case& c : cases) {
        // The double overload returns exact floats, so the ends are rounded to float too: 0.1
        // becomes about 0.1000000015, a slightly different limit from the double 0.1.
        const double low = static_cast<float>(c.min);
        // For the reversed range 5 to 1 this lifts the upper limit to 5, so both checks together
        // demand exactly 5.
        const double high = std::max(low, static_cast<double>(static_cast<float>(c.max)));
        for (int i = 0; i < Draws; ++i) {
            const double value = random.Range(c.min, c.max);
            ASSERT_GE(value, low) << c.min << ".." << c.max;
            ASSERT_LE(value, high) << c.min << ".." << c.max;
            ASSERT_EQ(value, static_cast<double>(static_cast<float>(value)));  // an exact float
            const float single = random.Range(static_cast<float>(c.min), static_cast<float>(c.max));
            ASSERT_GE(single, low);
            ASSERT_LE(single, high);
        }
    }
    EXPECT_EQ(random.Range(2.0, 2.0), 2.0);
    EXPECT_EQ(random.Range(5.0f, 1.0f), 5.0f);  // reversed range: the lower end
}

TEST(RandomNumberServiceTest, ASeedReplaysItsSequence) {
    RandomNumberService first(42);
    RandomNumberService second(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.Range(0, 1000), second.Range(0, 1000));
        ASSERT_EQ(first.Range(0.0f, 1.0f), second.Range(0.0f, 1.0f));
    }
}

}  // namespace
}  // namespace corvalla::shell::services::random
