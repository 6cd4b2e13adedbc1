#pragma once

#include <vector>

#include "platform/core/Vector.h"

namespace corvalla::platform::tween {

// A Catmull-Rom curve through a list of points, measured by straight chords over a fixed number of
// subdivisions per segment; positions along it are looked up by distance, so a mover at constant
// speed covers each chord in the same time per unit. Repeated consecutive points form zero-length
// segments: they take no distance and do not bend the curve.
class CatmullRomPath {
public:
    static constexpr int kDefaultSubdivisions = 5;

    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<core::Vector3> points,
                            int subdivisionsPerSegment = kDefaultSubdivisions);

    int PointCount() const { return static_cast<int>(pointDistances_.size()); }
    double Length() const { return length_; }
    // Distance along the curve from the first point to point `index`.
    double DistanceToPoint(int index) const;
    // Position at `distance` along the curve, clamped to the ends; the points themselves are exact.
    core::Vector3 PointAtDistance(double distance) const;

private:
    struct Segment {
        core::Vector3 before, from, to, after;  // control points of the segment from `from` to `to`
        double startDistance = 0.0;
        std::vector<double> sampleDistances;  // from startDistance, at each subdivision boundary
    };

    static core::Vector3 Evaluate(const Segment& segment, double t);
    void BuildSegments(const std::vector<core::Vector3>& distinct);

    int subdivisions_ = kDefaultSubdivisions;
    core::Vector3 first_;
    std::vector<Segment> segments_;
    std::vector<double> pointDistances_;
    double length_ = 0.0;
};

}  // namespace corvalla::platform::tween
