/*
 * Checks each easing curve at its ends, at its midpoint and outside the 0 to 1 range, using a
 * table of midpoint values.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace corvalla::platform::tween {
namespace {

struct EaseCase {
    Ease ease;
    // The back curves leave the 0 to 1 range here, with -0.0876975 and 1.0876975.
    double atHalf;
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.5},     {Ease::InSine, 0.2928932},  {Ease::OutSine, 0.7071068},
        {Ease::InOutSine, 0.5},  {Ease::InQuad, 0.25},       {Ease::OutQuad, 0.75},
        {Ease::InOutQuad, 0.5},  {Ease::InCubic, 0.125},     {Ease::OutCubic, 0.875},
        {Ease::InOutCubic, 0.5}, {Ease::InBack, -0.0876975}, {Ease::OutBack, 1.0876975},
        {Ease::InOutBack, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly; the midpoints get a tolerance because the table holds
        // rounded values.
        EXPECT_EQ(EaseExtensions::Evaluate(c.ease, 0.0), 0.0);
        EXPECT_EQ(EaseExtensions::Evaluate(c.ease, 1.0), 1.0);
        EXPECT_NEAR(EaseExtensions::Evaluate(c.ease, 0.5), c.atHalf, 1e-6);
        EXPECT_EQ(EaseExtensions::Evaluate(c.ease, -3.0), 0.0);  // progress is clamped
        EXPECT_EQ(EaseExtensions::Evaluate(c.ease, 7.0), 1.0);
    }
    EXPECT_FALSE(EaseExtensions::IsDefined(static_cast<Ease>(99)));
}

}  // namespace
}  // namespace corvalla::platform::tween
