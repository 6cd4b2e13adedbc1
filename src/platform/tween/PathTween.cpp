/*
 * Moves a position along a curve and reports the curve points it passes. ComputeDuration reads the
 * start position and builds the path, so it has to run before Render, which turns progress into a
 * distance, sets the position and lets ReachPoints catch up. PreparePass and RewindValues reset
 * nextPoint_, the counter that ReachPoints moves on. The getter, setter and callback are called
 * through Guarded.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"

namespace corvalla::platform::tween {

using core::Vector3;

PathTween::PathTween(TweenKey, std::shared_ptr<TweenErrorSink> errors, Getter getter, Setter setter,
                     std::vector<Vector3> waypoints, float speed)
    : Tween(std::move(errors), Ease::Linear),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      speed_(speed) {
    if (!getter_)
        throw core::ArgumentNullError("getter");
    if (!setter_)
        throw core::ArgumentNullError("setter");
    if (!std::isfinite(speed) || !(speed > 0.0f))
        throw core::ArgumentOutOfRangeError("speed", "Speed must be above 0");
}

PathTween& PathTween::OnWaypoint(WaypointCallback callback) {
    // An empty function clears the callback. Shared ownership lets ReachPoints hold on to the one
    // it is calling.
    onWaypoint_ = callback ? std::make_shared<const WaypointCallback>(std::move(callback)) : nullptr;
    return *this;
}

double PathTween::ComputeDuration() {
    Vector3 start = waypoints_.empty() ? Vector3{} : waypoints_.front();  // what a failing getter leaves
    Guarded("getter", [&] { start = getter_(); });
    std::vector<Vector3> points{start};
    points.insert(points.end(), waypoints_.begin(), waypoints_.end());
    path_ = CatmullRomPath(std::move(points), kSubdivisionsPerSegment);
    return path_.Length() / speed_;
}

void PathTween::Render(double progress, int /*loop*/, bool forward, RenderMode mode) {
    const double distance = std::clamp(progress, 0.0, 1.0) * path_.Length();
    // The position is set before the points are reported, so a waypoint callback runs after the
    // move.
    Set(path_.PointAtDistance(distance));
    ReachPoints(distance, forward, mode);
}

void PathTween::ReachPoints(double distance, bool forward, RenderMode mode) {
    const int count = path_.PointCount();
    if (mode == RenderMode::Silent) {
        // Position the counter as if the pass had played up to here.
        nextPoint_ = forward ? 0 : count - 1;
        if (forward) {
            while (nextPoint_ < count && path_.DistanceToPoint(nextPoint_) <= distance) ++nextPoint_;
        } else {
            while (nextPoint_ >= 0 && path_.DistanceToPoint(nextPoint_) >= distance) --nextPoint_;
        }
        return;
    }
    const unsigned generation = Generation();
    // One step may pass several points: going from distance 1 to 8 with points at 3 and 7 reports
    // both. A point exactly at the distance counts as reached.
    while (forward ? nextPoint_ < count && path_.DistanceToPoint(nextPoint_) <= distance
                   : nextPoint_ >= 0 && path_.DistanceToPoint(nextPoint_) >= distance) {
        // The counter moves on before the callback runs, so a render started from inside it does
        // not report the same point again.
        const int index = forward ? nextPoint_++ : nextPoint_--;
        if (onWaypoint_) {
            // This copy keeps the function alive while it runs, even if it replaces itself through
            // OnWaypoint.
            const auto keep = onWaypoint_;
            Guarded("OnWaypoint", [&] { (*keep)(index); });
            if (Interrupted(generation))
                return;
        }
    }
}

void PathTween::PreparePass(int /*loop*/, bool forward) {
    nextPoint_ = forward ? 0 : path_.PointCount() - 1;
}

void PathTween::RewindValues() {
    Set(path_.PointAtDistance(0.0));
    nextPoint_ = 0;
}

void PathTween::ReleaseResources() {
    // Dropping the functions frees what they captured; Set does nothing once the setter is gone.
    getter_ = nullptr;
    setter_ = nullptr;
    onWaypoint_.reset();
    Tween::ReleaseResources();
}

void PathTween::Set(Vector3 position) {
    if (setter_)
        Guarded("setter", [&] { setter_(position); });
}

}  // namespace corvalla::platform::tween
