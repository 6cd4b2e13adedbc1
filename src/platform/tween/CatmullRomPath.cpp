/*
 * Builds a smooth curve through points and finds positions on it by travelled distance. The
 * constructor drops repeated points, BuildSegments turns each remaining pair into a segment with a
 * table of cumulative chord lengths, and the constructor then maps the original points back to
 * their distances. PointAtDistance looks up the segment, then the chord in its table, and hands
 * the resulting parameter to Evaluate. The tables are filled during construction and only read
 * afterwards.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <string>

#include "platform/core/Errors.h"

namespace corvalla::platform::tween {

using core::Vector3;

namespace {

constexpr float kSamePointDistance = 1e-5f;

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int subdivisionsPerSegment)
    : subdivisions_(subdivisionsPerSegment) {
    if (points.empty())
        throw core::ArgumentOutOfRangeError("points", "A path needs at least one point");
    if (subdivisionsPerSegment < 1) {
        throw core::ArgumentOutOfRangeError("subdivisionsPerSegment", "At least one subdivision per segment");
    }
    first_ = points.front();
    // Collapse repeated points; each original point remembers which distinct point it is.
    std::vector<Vector3> distinct{points.front()};
    std::vector<std::size_t> distinctIndex{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Compares with the last kept point, not the previous input, so a run of tiny steps
        // collapses only until it has drifted more than kSamePointDistance from the kept one.
        if (Vector3::Distance(points[i], distinct.back()) > kSamePointDistance)
            distinct.push_back(points[i]);
        distinctIndex.push_back(distinct.size() - 1);
    }
    BuildSegments(distinct);
    // Distinct point n is the end of segment n - 1, and point 0 has no segment before it. Points
    // A, A, B have the indices 0, 0, 1 and so the distances 0, 0 and the length of segment 0.
    for (std::size_t index : distinctIndex) {
        pointDistances_.push_back(index == 0 ? 0.0
                                             : segments_[index - 1].startDistance +
                                                   segments_[index - 1].sampleDistances.back());
    }
    length_ = pointDistances_.back();
}

void CatmullRomPath::BuildSegments(const std::vector<Vector3>& distinct) {
    const std::size_t count = distinct.size();
    double distance = 0.0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        Segment segment;
        segment.from = distinct[i];
        segment.to = distinct[i + 1];
        // The ends get mirrored control points, so a two-point path is a straight line.
        segment.before = i == 0 ? distinct[0] * 2.0f - distinct[1] : distinct[i - 1];
        segment.after = i + 2 < count ? distinct[i + 2] : distinct[count - 1] * 2.0f - distinct[count - 2];
        segment.startDistance = distance;
        segment.sampleDistances.push_back(0.0);
        Vector3 previous = segment.from;
        double along = 0.0;
        for (int k = 1; k <= subdivisions_; ++k) {
            const Vector3 sample = Evaluate(segment, static_cast<double>(k) / subdivisions_);
            along += Vector3::Distance(previous, sample);
            segment.sampleDistances.push_back(along);
            previous = sample;
        }
        distance += along;
        segments_.push_back(std::move(segment));
    }
}

double CatmullRomPath::DistanceToPoint(int index) const {
    if (index < 0 || index >= PointCount()) {
        throw core::ArgumentOutOfRangeError("index", "No point " + std::to_string(index) + " on the path");
    }
    return pointDistances_[static_cast<std::size_t>(index)];
}

Vector3 CatmullRomPath::PointAtDistance(double distance) const {
    // The negated test also sends NaN to the first point. There are no segments when all points
    // coincide.
    if (segments_.empty() || !(distance > 0.0))
        return first_;
    if (distance >= length_)
        return segments_.back().to;
    // The last segment that starts at or before the distance.
    auto segment = std::upper_bound(segments_.begin(), segments_.end(), distance,
                                    [](double d, const Segment& s) { return d < s.startDistance; });
    // A predecessor exists because the first segment starts at 0 and the distance is above 0 here.
    const Segment& s = *std::prev(segment);
    const double along = distance - s.startDistance;
    const auto& samples = s.sampleDistances;
    // Leaving out the first and last sample keeps k + 1 a valid index. With samples 0, 2, 4 and
    // along 3, k is 1 and the fraction 0.5, so t is (1 + 0.5) / 2 = 0.75.
    const auto upper = std::upper_bound(samples.begin() + 1, samples.end() - 1, along);
    const auto k = static_cast<std::size_t>(upper - samples.begin()) - 1;
    const double chord = samples[k + 1] - samples[k];
    const double fraction = chord > 0.0 ? std::clamp((along - samples[k]) / chord, 0.0, 1.0) : 0.0;
    return Evaluate(s, (static_cast<double>(k) + fraction) / subdivisions_);
}

Vector3 CatmullRomPath::Evaluate(const Segment& segment, double t) {
    if (t <= 0.0)
        return segment.from;
    if (t >= 1.0)
        return segment.to;
    const float t1 = static_cast<float>(t);
    const float t2 = t1 * t1;
    const float t3 = t2 * t1;
    const Vector3& p0 = segment.before;
    const Vector3& p1 = segment.from;
    const Vector3& p2 = segment.to;
    const Vector3& p3 = segment.after;
    return (p1 * 2.0f + (p2 - p0) * t1 + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace corvalla::platform::tween
