#pragma once

#include <functional>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Tween.h"

namespace corvalla::platform::tween {

// Moves a position from where it is when the tween starts through a list of waypoints along a
// Catmull-Rom curve at a constant speed; the duration follows from the curve's length. Linear
// ease unless set otherwise. Point 0 of the curve is the start position, point k the k-th
// waypoint; the waypoint callback gets each point's index once per pass, in travel order, also
// for points that coincide with the one before.
class PathTween final : public Tween {
public:
    using Getter = std::function<core::Vector3()>;
    using Setter = std::function<void(core::Vector3)>;
    using WaypointCallback = std::function<void(int index)>;

    static constexpr int kSubdivisionsPerSegment = CatmullRomPath::kDefaultSubdivisions;

    PathTween(TweenKey, std::shared_ptr<TweenErrorSink> errors, Getter getter, Setter setter,
              std::vector<core::Vector3> waypoints, float speed);

    PathTween& OnWaypoint(WaypointCallback callback);

    const std::vector<core::Vector3>& Waypoints() const { return waypoints_; }
    float Speed() const { return speed_; }
    // The curve, known once the tween started (its start position is read then).
    const CatmullRomPath& Path() const { return path_; }

private:
    double ComputeDuration() override;
    void Render(double progress, int loop, bool forward, RenderMode mode) override;
    void PreparePass(int loop, bool forward) override;
    void RewindValues() override;
    void ReleaseResources() override;

    void ReachPoints(double distance, bool forward, RenderMode mode);
    void Set(core::Vector3 position);

    Getter getter_;
    Setter setter_;
    std::vector<core::Vector3> waypoints_;
    float speed_;
    std::shared_ptr<const WaypointCallback> onWaypoint_;
    CatmullRomPath path_;
    int nextPoint_ = 0;  // next curve point to report in the current pass
};

}  // namespace corvalla::platform::tween
