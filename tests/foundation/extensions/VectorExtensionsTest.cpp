/*
 * Checks how a direction vector is mapped to one of eight facings by its angle, using a table with
 * the sector centres, directions off the centre and inputs without a usable angle. A
 * three-dimensional vector is judged by x and y alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/extensions/VectorExtensions.h"

namespace corvalla::foundation::extensions {
namespace {

using platform::core::Vector2;
using platform::core::Vector3;

struct FacingCase {
    Vector2 direction;
    FacingDirection expected;
};

TEST(VectorExtensionsTest, MapsEachSectorAndBorder) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // (5, 1) is about 11 degrees and nearer to Right than to UpRight at 45. A y of -0.0 makes
    // atan2 give minus pi instead of pi, and both must mean Left. Zero and NaN fall back to Right.
    const FacingCase cases[] = {
        {{1, 0}, FacingDirection::Right},      {{1, 1}, FacingDirection::UpRight},
        {{0, 1}, FacingDirection::Up},         {{-1, 1}, FacingDirection::UpLeft},
        {{-1, 0}, FacingDirection::Left},      {{-1, -0.0f}, FacingDirection::Left},
        {{-1, -1}, FacingDirection::DownLeft}, {{0, -1}, FacingDirection::Down},
        {{1, -1}, FacingDirection::DownRight}, {{0, 0}, FacingDirection::Right},
        {{5, 1}, FacingDirection::Right},      {{1, 5}, FacingDirection::Up},
        {{nan, 1}, FacingDirection::Right},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VectorExtensions::ToFacingDirection(c.direction), c.expected)
            << c.direction.x << ", " << c.direction.y;
    }
}

TEST(VectorExtensionsTest, IgnoresZ) {
    EXPECT_EQ(VectorExtensions::ToFacingDirection(Vector3{0, 1, -100}), FacingDirection::Up);
    // With x and y at zero only z is left, so this is the zero vector case again.
    EXPECT_EQ(VectorExtensions::ToFacingDirection(Vector3{0, 0, 5}), FacingDirection::Right);
}

}  // namespace
}  // namespace corvalla::foundation::extensions
