/*
 * Implements the heavier vector, quaternion and angle math, plus the text forms of the math types.
 * Rotations are built through AngleAxis or from an axis frame in LookRotation. RotateTowards
 * measures with Angle and steps with Slerp, which hands nearly equal inputs to Lerp. Degenerate
 * input, such as a zero axis, gives identity instead of a division by zero. Nothing is stored
 * between calls: the damping velocity belongs to the caller, who passes it back on the next step.
 */
#include "platform/math.h"

#include <charconv>
#include <cstdio>

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  Vector3 originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance also limits the speed. The target is then moved to match the shortened
  // change, which is why originalTo was saved first for the overshoot test.
  change = ClampMagnitude(change, maxChange);
  target = current - change;
  Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * exp;
  Vector3 output = target + (change + temp) * exp;
  // Never overshoot the target.
  if (Dot(originalTo - current, output - originalTo) > 0) {
    output = originalTo;
    // Output was just set to originalTo, so this leaves a zero velocity. The floor on deltaTime
    // avoids 0/0.
    velocity = (output - originalTo) / std::max(deltaTime, 1e-12f);
  }
  return output;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  // normalized() returns either a zero vector or one of length about 1, so this catches just the
  // axis that has no direction.
  if (n.sqrMagnitude() < kEpsilon) return identity();
  // A quaternion stores the half angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < kEpsilon) return identity();
  return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = q v q^-1, expanded.
  Vector3 u{x, y, z};
  // This short form holds for unit quaternions only. For 90 degrees about y and v = (0, 0, 1), t
  // is (1.414, 0, 0) and the result is (1, 0, 0).
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < kEpsilon) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // Up is not normalised here, so a very short hint also counts as parallel and takes the fallback
  // axis.
  if (r.sqrMagnitude() < 1e-10f) {
    // Forward is parallel to up: pick any perpendicular right axis.
    r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f);
  }
  r = r.normalized();
  // Both f and r are unit length and perpendicular, so u needs no normalising. It replaces the
  // hint, which may lean towards f.
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by the component known to be large, which keeps s away from zero. Looking
  // along (0, 0, -1) gives trace -1 and m11 = 1, so the y branch runs with s = 4 and yields (0, 1,
  // 0, 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = Dot(a, b);
  // q and -q are the same rotation. Flipping one makes the blend take the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Close to 1, sin(theta) nears zero and the weights below would lose precision.
  if (d > 0.9995f) return Lerp(a, b, t);
  float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
      .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  // Rotations closer than about 0.16 degrees read as exactly 0. RotateTowards relies on that exact
  // zero before it divides by the angle.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and maxDegrees 30, t is 1/3. Slerp clamps a negative share to 0, so the
  // turn never runs backwards.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // Rotation matrix entries needed for the y-x-z product (applied z, x, y).
  float m12 = 2 * (q.y * q.z - q.w * q.x);
  // Entry m12 equals -sin(x), so x is recovered within -90 to 90 degrees. Euler(100, 0, 0)
  // therefore reads back as (80, 180, 180), the same rotation in other angles.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex, ey, ez;
  ex = std::asin(sx);
  if (std::fabs(sx) < 0.9999f) {
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: put all of the remaining turn on y.
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  auto wrap = [](float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay inside
    // the range.
    if (r >= 360.0f) r -= 360.0f;
    return r;
  };
  return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

namespace mathf {
// Floor makes negatives wrap upwards: Repeat(-30, 360) is 330. The clamp absorbs rounding at both
// ends.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
  // One full cycle is up and back: for length 5, t = 7 stays 7 and returns 5 - 2 = 3.
  t = Repeat(t, length * 2);
  return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  // From 10 to 350 the raw difference 340 becomes -20, while exactly 180 stays positive.
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  Vector3 v{velocity, 0, 0};
  Vector3 r = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, v, smoothTime, deltaTime, maxSpeed);
  velocity = v.x;
  return r.x;
}
}  // namespace mathf

std::string FormatFloat(float v) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating zero, so the length comes from res.ptr.
  return std::string(buf, res.ptr);
}

static std::string Join(std::initializer_list<float> vs) {
  std::string s = "(";
  bool first = true;
  for (float v : vs) {
    if (!first) s += ", ";
    first = false;
    s += FormatFloat(v);
  }
  return s + ")";
}

std::string ToString(Vector2 v) { return Join({v.x, v.y}); }
std::string ToString(Vector3 v) { return Join({v.x, v.y, v.z}); }
std::string ToString(Vector4 v) { return Join({v.x, v.y, v.z, v.w}); }
std::string ToString(Quaternion q) { return Join({q.x, q.y, q.z, q.w}); }
std::string ToString(Color c) { return "RGBA" + Join({c.r, c.g, c.b, c.a}); }

}  // namespace engine
