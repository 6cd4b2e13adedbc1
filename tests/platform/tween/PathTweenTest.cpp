/*
 * Walks a point along waypoints at a given speed and checks when it arrives, which points it
 * reports and that it does not jump. Walk builds a tween whose setter records each position in
 * trail and whose waypoint callback stamps each index with now. Step moves now and the runner
 * together, so the stamps share the tween's time. Index 0 is the starting position, and the given
 * waypoints follow from 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/PathTween.h"
#include "platform/tween/TweenTestSupport.h"

namespace corvalla::platform::tween {
namespace {

using core::Vector3;
using ::testing::ElementsAre;
using testing::TweenFixture;

class PathTweenTest : public ::testing::Test, protected TweenFixture {
protected:
    struct Reached {
        int index;
        float time;
    };

    Vector3 position;
    std::vector<Vector3> trail;
    std::vector<Reached> reached;
    float now = 0.0f;

    std::shared_ptr<PathTween> Walk(std::vector<Vector3> waypoints, float speed) {
        auto tween = runner.Path([this] { return position; },
                                 [this](Vector3 p) {
                                     position = p;
                                     trail.push_back(p);
                                 },
                                 std::move(waypoints), speed);
        tween->OnWaypoint([this](int index) { reached.push_back({index, now}); });
        return tween;
    }

    void Step(float seconds, float step = 0.05f) {
        // The half step of slack absorbs rounding in the summed floats: Step(0.95f) makes 19
        // updates of 0.05.
        for (float done = 0.0f; done + step / 2.0f < seconds; done += step) {
            // The clock moves before the update, so a waypoint reached inside it is stamped with
            // the end of the step.
            now += step;
            runner.Update(step);
        }
    }

    std::vector<int> ReachedIndices() const {
        std::vector<int> indices;
        for (const auto& r : reached) indices.push_back(r.index);
        return indices;
    }
};

TEST_F(PathTweenTest, ArrivesAfterItsLengthAtTheGivenSpeed) {
    auto walk = Walk({{2, 0, 0}, {4, 0, 0}}, 2.0f);  // a straight line of length 4
    walk->OnComplete(Log("arrived"));
    Step(1.0f);
    EXPECT_NEAR(position.x, 2.0f, 1e-4);
    EXPECT_EQ(walk->GetEase(), Ease::Linear);
    Step(0.95f);
    // 1.95 s have passed, which is 3.9 of the 4 units, so the arrival has to wait for one more
    // step.
    EXPECT_TRUE(events.empty());
    Step(0.05f);
    EXPECT_THAT(events, ElementsAre("arrived"));
    EXPECT_EQ(position, (Vector3{4, 0, 0}));
    EXPECT_NEAR(walk->Duration(), 2.0f, 1e-5);
}

TEST_F(PathTweenTest, ReportsEachPointInOrderWhenItIsReachedAndMovesSmoothly) {
    const std::vector<Vector3> corners{{3, 0, 0}, {3, 4, 0}, {0, 4, 0}};
    const float speed = 5.0f;
    const float step = 0.05f;
    auto walk = Walk(corners, speed);
    walk->OnComplete(Log("arrived"));
    Step(4.0f, step);
    ASSERT_THAT(events, ElementsAre("arrived"));
    EXPECT_EQ(position, corners.back());

    // The curve through the corners is a little longer than the straight legs (10).
    const double duration = walk->Duration();
    EXPECT_GE(duration, 10.0 / speed);
    EXPECT_LT(duration, 1.2 * 10.0 / speed);
    ASSERT_THAT(ReachedIndices(), ElementsAre(0, 1, 2, 3));
    for (const auto& r : reached) {
        SCOPED_TRACE(r.index);
        const double due = walk->Path().DistanceToPoint(r.index) / speed;
        // Points are noticed only at an update, so a stamp may trail the exact time by up to one
        // step but must not precede it.
        EXPECT_GE(r.time + 1e-4, due);
        EXPECT_LT(r.time, due + step + 1e-4);
    }
    // Within a subdivision the curve is followed by its parameter, so the pace varies a little.
    for (std::size_t i = 1; i < trail.size(); ++i) {
        // An even pace covers 5 * 0.05 = 0.25 per update; up to 0.3125 is accepted.
        EXPECT_LE(Vector3::Distance(trail[i - 1], trail[i]), speed * step * 1.25f) << "jump at " << i;
    }
}

TEST_F(PathTweenTest, ZeroLengthSegmentsAreNormal) {
    position = {1, 1, 0};
    // The walker stands on the first waypoint, and a later waypoint repeats.
    auto walk = Walk({{1, 1, 0}, {3, 1, 0}, {3, 1, 0}}, 2.0f);
    Step(0.05f);
    // The starting position and the first waypoint both lie at distance 0, so one update reports
    // both.
    EXPECT_THAT(ReachedIndices(), ElementsAre(0, 1));
    // The remaining 2 units at speed 2 end at 1 s, where both copies of the last point are due.
    Step(0.95f);
    EXPECT_THAT(ReachedIndices(), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(walk->IsComplete());
    EXPECT_EQ(position, (Vector3{3, 1, 0}));
    for (const auto& p : trail) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_EQ(p.y, 1.0f);  // repeated points do not bend the curve
    }
}

TEST_F(PathTweenTest, APathWithNowhereToGoFinishesOnTheFirstUpdate) {
    position = {5, 5, 5};
    auto walk = Walk({{5, 5, 5}, {5, 5, 5}}, 1.0f);
    walk->OnComplete(Log("arrived"));
    // Even a path of length 0 does nothing when it is made; its points and its completion wait for
    // an update.
    EXPECT_TRUE(reached.empty());
    Step(0.05f);
    EXPECT_THAT(ReachedIndices(), ElementsAre(0, 1, 2));
    EXPECT_THAT(events, ElementsAre("arrived"));
    EXPECT_EQ(position, (Vector3{5, 5, 5}));
}

TEST_F(PathTweenTest, RejectsABadSpeed) {
    EXPECT_THROW(Walk({{1, 0, 0}}, 0.0f), core::ArgumentOutOfRangeError);
    // NaN is neither below nor above zero, so a plain test for speed <= 0 would let it through.
    EXPECT_THROW(Walk({{1, 0, 0}}, NAN), core::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace corvalla::platform::tween
