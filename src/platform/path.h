// Paths for path tweens: a start position and waypoints joined by straight segments or by a
// Catmull-Rom curve, walked at constant speed (positions are looked up by arc length).
//
// Curve choice: uniform Catmull-Rom. An open path needs a control point before its first point and
// after its last; both are mirrored (p[-1] = 2 p[0] - p[1], p[n] = 2 p[n-1] - p[n-2]), so the curve
// leaves the start heading at the second point and arrives at the end from the one before it, at
// full speed rather than slowing down at the ends. A closed path joins the last point back to the
// start and takes its control points around the loop.
#pragma once

#include <span>
#include <vector>

#include "platform/math.h"

namespace engine {

class Log;

enum class PathType { Linear, CatmullRom };

class Path {
 public:
  static constexpr int kDefaultResolution = 10;
  static constexpr int kMaxResolution = 1000;

  // A path of one point at the origin.
  Path();
  // The path passes through `start` and then every waypoint in order; `closed` adds the way back
  // from the last waypoint to the start. `resolution` is the number of samples per segment in the
  // arc-length table of a Catmull-Rom path (clamped to 1..kMaxResolution); linear paths measure
  // their segments exactly and ignore it. Non-finite points are dropped, a closed path whose last
  // waypoint repeats the start drops that repeat; every such fix is logged when `log` is given.
  Path(PathType type, Vector3 start, std::span<const Vector3> waypoints, bool closed = false,
       int resolution = kDefaultResolution, Log* log = nullptr);

  PathType type() const { return type_; }
  bool closed() const { return closed_; }
  int resolution() const { return resolution_; }
  // The points the path passes through, start first (after the fixes above).
  const std::vector<Vector3>& points() const { return points_; }
  int segmentCount() const { return segments_; }
  // Arc length of the whole path (of the table's samples for a Catmull-Rom path).
  float length() const { return total_; }

  // Position at `percent` of the path's length (clamped to [0, 1]; NaN counts as 0). pointAt(0) is
  // the start and pointAt(1) the last point (the start again on a closed path), exactly.
  Vector3 pointAt(float percent) const;
  // Unit direction of travel at `percent`; zero on a path of no length.
  Vector3 tangentAt(float percent) const;
  // The point `lookAhead` (a fraction of the length) further on: pointAt(percent + lookAhead). On
  // an open path, a look-ahead past the end continues straight on along the end tangent for the
  // remaining distance, so a look direction stays defined up to and at the end; on a closed path
  // it wraps around. A look-ahead of 0 or less gives the point one unit ahead along the tangent.
  Vector3 lookAheadPoint(float percent, float lookAhead) const;
  // The percent at which the path passes points()[index]; -1 (logged) for an index out of range.
  float percentAtPoint(int index, Log* log = nullptr) const;

 private:
  struct Place {
    int segment;
    float u;  // curve parameter within the segment, 0 to 1
  };
  Place locate(float percent) const;
  Vector3 control(int i) const;
  Vector3 segmentPoint(int segment, float u) const;
  Vector3 segmentDerivative(int segment, float u) const;

  PathType type_ = PathType::Linear;
  bool closed_ = false;
  int resolution_ = kDefaultResolution;
  int samplesPerSegment_ = 1;
  int segments_ = 0;
  std::vector<Vector3> points_;
  std::vector<float> table_;  // arc length from the start to each sample, table_[0] = 0
  float total_ = 0;
};

// The same paths under the names path tweens use.
class CatmullRomPath : public Path {
 public:
  CatmullRomPath(Vector3 start, std::span<const Vector3> waypoints, bool closed = false,
                 int resolution = kDefaultResolution, Log* log = nullptr)
      : Path(PathType::CatmullRom, start, waypoints, closed, resolution, log) {}
};

class LinearPath : public Path {
 public:
  LinearPath(Vector3 start, std::span<const Vector3> waypoints, bool closed = false,
             Log* log = nullptr)
      : Path(PathType::Linear, start, waypoints, closed, kDefaultResolution, log) {}
};

// Orientation for the 2D side-view path mode: a turn about z only, by the angle of the direction
// from `from` to `towards` in the x-y plane, so the object's x axis points along it. Identity when
// the two points coincide in x-y.
Quaternion SideViewRotation(Vector3 from, Vector3 towards);
// Orientation for the 3D path mode: forward (z) along the direction from `from` to `towards`, with
// `up` as the up hint. Identity when the two points coincide.
Quaternion LookRotationTowards(Vector3 from, Vector3 towards, Vector3 up = Vector3::up());

}  // namespace engine
