/*
 * Turns a start point and waypoints into a path that is sampled by share of its length, so equal
 * steps in percent cover roughly equal distances. The constructor filters the points and then
 * measures the path into a table of running lengths. Queries go through locate, which searches
 * that table for a segment and a parameter within it, and segmentPoint or segmentDerivative
 * evaluates the curve there. The two free functions at the end turn a pair of positions into a
 * facing rotation.
 */
#include "platform/path.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace engine {
namespace {

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Clamp01OrZero(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN -> 0

// Scales a tiny but non-zero direction up so the math helpers, which treat magnitudes below
// kEpsilon as zero, still see it. Returns zero for an exactly zero vector.
Vector3 Rescaled(Vector3 d) {
  // Scaling by the largest component avoids squaring, which would underflow to zero for values
  // such as 1e-30.
  float m = std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
  return m > 0.0f && std::isfinite(m) ? d / m : Vector3{};
}

}  // namespace

// One point and one table entry, so reading the first element of either is valid on a default
// path.
Path::Path() : points_{Vector3{}}, table_{0.0f} {}

Path::Path(PathType type, Vector3 start, std::span<const Vector3> waypoints, bool closed,
           int resolution, Log* log)
    : type_(type), closed_(closed) {
  if (resolution < 1 || resolution > kMaxResolution) {
    if (log)
      log->error("Path: resolution " + std::to_string(resolution) + " out of range, using " +
                 std::to_string(std::clamp(resolution, 1, kMaxResolution)));
    resolution = std::clamp(resolution, 1, kMaxResolution);
  }
  resolution_ = resolution;
  // A straight segment has constant speed, so its end alone describes it. Curves need samples in
  // between.
  samplesPerSegment_ = type_ == PathType::CatmullRom ? resolution_ : 1;

  if (!IsFinite(start)) {
    if (log) log->error("Path: start position " + ToString(start) + " is not finite, using (0, 0, 0)");
    start = Vector3{};
  }
  points_.reserve(waypoints.size() + 1);
  points_.push_back(start);
  for (std::size_t i = 0; i < waypoints.size(); ++i) {
    if (!IsFinite(waypoints[i])) {
      if (log)
        log->error("Path: dropped waypoint " + std::to_string(i) + " " + ToString(waypoints[i]) +
                   ", it is not finite");
      continue;
    }
    points_.push_back(waypoints[i]);
  }
  // A repeated start would add a closing segment of no length. Only an exact match is removed.
  if (closed_ && points_.size() > 1 && points_.back() == points_.front()) {
    points_.pop_back();
    if (log) log->info("Path: closed path's last waypoint repeats the start; the loop closes itself");
  }
  if (points_.size() < 2 && log) log->error("Path: no waypoints, the path is a single point");

  const int n = static_cast<int>(points_.size());
  // Four points make three segments when open and four when closed, the last one leading back to
  // the start.
  segments_ = n < 2 ? 0 : (closed_ ? n : n - 1);

  // Entry j holds the length from the start to sample j, with a leading 0. Three segments of 10
  // samples need 31 entries.
  table_.assign(static_cast<std::size_t>(segments_) * static_cast<std::size_t>(samplesPerSegment_) + 1, 0.0f);
  // Summed in double so that many short steps are not rounded away on a long path.
  double acc = 0;
  std::size_t j = 0;
  for (int s = 0; s < segments_; ++s) {
    Vector3 prev = segmentPoint(s, 0.0f);
    for (int k = 1; k <= samplesPerSegment_; ++k) {
      Vector3 p = segmentPoint(s, static_cast<float>(k) / static_cast<float>(samplesPerSegment_));
      acc += static_cast<double>(Vector3::Distance(prev, p));
      table_[++j] = static_cast<float>(acc);
      prev = p;
    }
  }
  total_ = static_cast<float>(acc);
  if (!std::isfinite(total_)) {
    // Only reachable with coordinates near the float limit; keep the path usable as a point.
    if (log) log->error("Path: length overflows, the path is reduced to its start");
    points_.resize(1);
    segments_ = 0;
    table_.assign(1, 0.0f);
    total_ = 0;
  }
}

// Supplies the neighbours a curve needs past its ends. Closed paths wrap, so -1 is the last point.
// Open paths mirror: with points at 0 and 10, index -1 gives -10 and index 2 gives 20. An open
// path needs at least two points for this.
Vector3 Path::control(int i) const {
  const int n = static_cast<int>(points_.size());
  if (closed_) return points_[static_cast<std::size_t>(((i % n) + n) % n)];
  if (i < 0) return points_[0] * 2.0f - points_[1];
  if (i >= n) return points_[static_cast<std::size_t>(n - 1)] * 2.0f - points_[static_cast<std::size_t>(n - 2)];
  return points_[static_cast<std::size_t>(i)];
}

Vector3 Path::segmentPoint(int s, float u) const {
  const Vector3 p1 = control(s), p2 = control(s + 1);
  // The ends return the control points themselves, so neighbouring segments meet exactly, free of
  // rounding.
  if (u <= 0.0f) return p1;
  if (u >= 1.0f) return p2;
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
  const Vector3 p0 = control(s - 1), p3 = control(s + 2);
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

// Derivative by u, not by distance: its length is the curve's speed in the parameter, which locate
// uses to even out the motion.
Vector3 Path::segmentDerivative(int s, float u) const {
  const Vector3 p1 = control(s), p2 = control(s + 1);
  if (type_ == PathType::Linear) return p2 - p1;
  const Vector3 p0 = control(s - 1), p3 = control(s + 2);
  return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * u) +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * u * u)) *
         0.5f;
}

// Needs at least one segment, so callers check for a single-point path first. For straight
// segments of length 3 and 1 the table is {0, 3, 4}: percent 0.875 gives d = 3.5, which is segment
// 1 at u = 0.5.
Path::Place Path::locate(float percent) const {
  percent = Clamp01OrZero(percent);
  if (percent >= 1.0f) return {segments_ - 1, 1.0f};
  const float d = percent * total_;
  const int samples = static_cast<int>(table_.size()) - 1;
  // Last sample at or before d; equal entries (segments of no length) are skipped forward.
  int j = static_cast<int>(std::upper_bound(table_.begin(), table_.end(), d) - table_.begin()) - 1;
  // Rounding can place d on the final entry. Stopping one earlier keeps j + 1 inside the table.
  j = std::clamp(j, 0, samples - 1);
  const float span = table_[static_cast<std::size_t>(j) + 1] - table_[static_cast<std::size_t>(j)];
  float f = span > 0.0f ? std::clamp((d - table_[static_cast<std::size_t>(j)]) / span, 0.0f, 1.0f) : 0.0f;
  const int segment = j / samplesPerSegment_;
  const float h = 1.0f / static_cast<float>(samplesPerSegment_);
  const float u0 = static_cast<float>(j % samplesPerSegment_) * h;
  if (type_ == PathType::CatmullRom && span > 0.0f && f > 0.0f && f < 1.0f) {
    // Within one sample interval the curve's speed still varies, so a share of the interval's
    // length is not the same share of its parameter. Interpolate the parameter as a cubic in the
    // distance, matching the inverse speed at both samples (slopes capped at 3 so the parameter
    // keeps rising): this keeps the motion even without a finer table.
    auto slope = [&](float u) {
      // Multiplying by h turns the speed into length per sample interval, comparable with span.
      // Evenly paced curves give a slope of 1.
      const float speed = segmentDerivative(segment, u).magnitude() * h;
      return speed > span / 3.0f ? span / speed : 3.0f;
    };
    const float m0 = slope(u0), m1 = slope(u0 + h);
    const float f2 = f * f, f3 = f2 * f;
    // Cubic Hermite from 0 to 1 with end slopes m0 and m1. With both slopes 1 it reduces to f
    // itself.
    f = std::clamp((f3 - 2 * f2 + f) * m0 + (-2 * f3 + 3 * f2) + (f3 - f2) * m1, 0.0f, 1.0f);
  }
  return {segment, u0 + f * h};
}

Vector3 Path::pointAt(float percent) const {
  if (segments_ == 0) return points_[0];
  percent = Clamp01OrZero(percent);
  if (percent <= 0.0f) return points_[0];
  // The end is returned directly, so a finished motion lands exactly on its last point.
  if (percent >= 1.0f) return closed_ ? points_[0] : points_.back();
  Place p = locate(percent);
  return segmentPoint(p.segment, p.u);
}

// Gives a unit direction, or zero for a path without length.
Vector3 Path::tangentAt(float percent) const {
  if (segments_ == 0 || total_ <= 0.0f) return Vector3{};
  Place p = locate(percent);
  Vector3 d = Rescaled(segmentDerivative(p.segment, p.u)).normalized();
  // After normalising, the squared length is either 0 or about 1, so 0.5 separates the two cases
  // cleanly.
  if (d.sqrMagnitude() > 0.5f) return d;
  // A cusp or a segment of no length: take the chord through nearby points instead.
  percent = Clamp01OrZero(percent);
  constexpr float h = 1e-3f;
  // The clamps make the chord one-sided at the ends of the path.
  return Rescaled(pointAt(std::min(percent + h, 1.0f)) - pointAt(std::max(percent - h, 0.0f))).normalized();
}

Vector3 Path::lookAheadPoint(float percent, float lookAhead) const {
  percent = Clamp01OrZero(percent);
  // Without a positive look-ahead (NaN included), aims one unit along the current direction.
  if (!(lookAhead > 0.0f)) return pointAt(percent) + tangentAt(percent);
  float target = percent + lookAhead;
  // Wraps round the loop: 0.9 plus 0.3 becomes 0.2.
  if (closed_) return pointAt(target - std::floor(target));
  if (target <= 1.0f) return pointAt(target);
  const Vector3 end = pointAt(1.0f);
  // Past an open end the target continues straight on, so the facing does not collapse at the last
  // point. On a path of length 20, 0.05 beyond the end is 1 unit.
  const float beyond = (target - 1.0f) * total_;
  return end + tangentAt(1.0f) * (beyond > 0.0f ? beyond : 1.0f);
}

// Index 0 is the start. Points are counted after the constructor's filtering, so a dropped
// waypoint shifts later ones down. Returns -1 for an index outside the path.
float Path::percentAtPoint(int index, Log* log) const {
  if (index < 0 || static_cast<std::size_t>(index) >= points_.size()) {
    if (log)
      log->error("Path: no point " + std::to_string(index) + " (path has " +
                 std::to_string(points_.size()) + " points)");
    return -1.0f;
  }
  if (index == 0 || total_ <= 0.0f) return 0.0f;
  // Each point sits on a segment boundary: with 10 samples per segment, point 2 is entry 20.
  const std::size_t j = static_cast<std::size_t>(index) * static_cast<std::size_t>(samplesPerSegment_);
  return std::min(table_[j] / total_, 1.0f);
}

// Turns about z so that the local x axis points at the target, ignoring depth: from (0, 0) to (1,
// 1) is 45 degrees. Coinciding points give identity.
Quaternion SideViewRotation(Vector3 from, Vector3 towards) {
  const float dx = towards.x - from.x, dy = towards.y - from.y;
  if (dx == 0.0f && dy == 0.0f) return Quaternion::identity();
  if (!std::isfinite(dx) || !std::isfinite(dy)) return Quaternion::identity();
  return Quaternion::AngleAxis(std::atan2(dy, dx) * kRad2Deg, Vector3::forward());
}

Quaternion LookRotationTowards(Vector3 from, Vector3 towards, Vector3 up) {
  const Vector3 d = Rescaled(towards - from);
  // Rescaled looks only at the largest component and can let a NaN through, hence the second test.
  if (d.sqrMagnitude() == 0.0f || !IsFinite(d)) return Quaternion::identity();
  // The hint is rescaled too, because LookRotation would treat a very short up as parallel to
  // forward.
  return Quaternion::LookRotation(d, Rescaled(up));
}

}  // namespace engine
