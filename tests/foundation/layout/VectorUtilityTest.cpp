/*
 * Checks that the centre of a point list is the middle of its bounding box, and that an empty list
 * raises an ArgumentError.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/layout/VectorUtility.h"
#include "platform/core/Errors.h"

namespace corvalla::foundation::layout {
namespace {

using platform::core::Vector3;

// In the third case x spans 0 to 10 and gives 5, where an average would give 2.5. In the last, the
// box width of 6e38 does not fit in a float, so the centre can't be computed from max - min.
TEST(VectorUtilityTest, CentreOfTheBoundingBox) {
    EXPECT_EQ(VectorUtility::FindCenterPoint({{0, 0, 0}, {2, 4, 0}}), (Vector3{1, 2, 0}));
    EXPECT_EQ(VectorUtility::FindCenterPoint({{3, -1, 7}}), (Vector3{3, -1, 7}));
    // The box, not the average: the many points on the left do not pull the centre.
    EXPECT_EQ(VectorUtility::FindCenterPoint({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {10, 0, -4}}),
              (Vector3{5, 1, -2}));
    EXPECT_EQ(VectorUtility::FindCenterPoint({{-3e38f, 0, 0}, {3e38f, 0, 0}}), (Vector3{0, 0, 0}))
        << "far-apart corners do not overflow";
}

TEST(VectorUtilityTest, EmptyListIsRefused) {
    try {
        VectorUtility::FindCenterPoint({});
        FAIL() << "expected an error";
    } catch (const platform::core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Can't calculate center point of empty position list!");
    }
}

}  // namespace
}  // namespace corvalla::foundation::layout
