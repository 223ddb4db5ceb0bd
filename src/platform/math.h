// Vector, quaternion and colour types of the platform layer, with the engine's conventions:
// left-handed, y up, z forward; rotations built from Euler angles in degrees apply z, then x,
// then y (so Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Vectors no longer than this normalise to zero, and quaternions shorter than this normalise to
// identity.
inline constexpr float kEpsilon = 1e-5f;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison with no tolerance, so results of arithmetic that should match may still
  // differ in the last bit.
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    float m = magnitude();
    // Too short a vector has no reliable direction. Callers get zero back and can test for it,
    // instead of receiving infinities or NaN.
    return m > kEpsilon ? *this / m : Vector2{};
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamping t keeps the result between a and b, so overshooting animation curves are cut off
    // here.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Deliberately not explicit: a Vector2 can be passed wherever a Vector3 is expected and lands on
  // the z = 0 plane.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  // Index 0 is x and 1 is y; every other value selects z, so callers must keep i within 0 to 2.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    return m > kEpsilon ? *this / m : Vector3{};
  }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, since swapping the arguments flips the sign. With these axes Cross(right, up)
  // is forward and Cross(up, forward) is right, which LookRotation depends on.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  // A t outside 0 to 1 extrapolates along the same line: t = 1.5 goes half the distance past b.
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Moves from `current` towards `target` by at most `maxDelta`.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Returns target itself, not a computed neighbour, so a caller can test for arrival with ==.
    // The epsilon test also prevents dividing by a zero distance.
    if (m <= maxDelta || m < kEpsilon) return target;
    return current + d / m * maxDelta;
  }
  // Angle between two directions in degrees, 0 to 180.
  static float Angle(Vector3 a, Vector3 b) {
    float den = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // A zero vector has no direction, so the angle is reported as 0 instead of dividing by zero.
    if (den < 1e-15f) return 0;
    // Rounding can push the ratio slightly past 1, where acos would return NaN.
    return std::acos(std::clamp(Dot(a, b) / den, -1.0f, 1.0f)) * kRad2Deg;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float m = v.magnitude();
    // Shortens but never lengthens: (3, 4, 0) limited to 2.5 becomes (1.5, 2, 0). An infinite
    // maxLength fails the first test and leaves v as it is.
    return m > maxLength && m > 0 ? v / m * maxLength : v;
  }
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sq = onNormal.sqrMagnitude();
    // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) onto (2, 0,
    // 0) scales by 6 / 4 and gives (3, 0, 0).
    return sq < 1e-15f ? Vector3{} : onNormal * (Dot(v, onNormal) / sq);
  }
  // The engine's critically damped smoothing step; `velocity` carries state between calls.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = INFINITY);
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Vector4&) const = default;
};

// Rotation stored as four components, identity by default. Nothing enforces unit length, yet
// rotating vectors and Inverse depend on it, so values filled in by hand should go through
// normalized(). Equality is per component, so q and -q compare unequal although they rotate alike.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Quaternion&) const = default;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Euler angles in degrees, applied z, then x, then y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // Rotation whose forward (z) axis points along `forward`, with `up` as the up hint.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);  // normalised linear
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  // Negating the vector part gives the inverse for unit quaternions only, since there is no
  // division by the squared length.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // For unit inputs this is the cosine of half the angle between the rotations. A negative value
  // means the two lie on opposite signs, which Slerp and Lerp correct for.
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations (0 to 180).
  static float Angle(Quaternion a, Quaternion b);

  // Euler angles in degrees, each in [0, 360), in the same z-x-y convention.
  Vector3 eulerAngles() const;
  Quaternion normalized() const;

  // The right-hand rotation is applied first: (a * b) * v equals a * (b * v). The product is not
  // renormalised, so long chains slowly drift from unit length.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
};

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Divides by 255, so 0 maps to 0 and 255 to exactly 1. Values outside that range are not
  // clamped.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // A slightly warm yellow, the same as FromBytes(255, 235, 4), not pure (1, 1, 0).
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  constexpr bool operator==(const Color&) const = default;
  // Alpha is blended like the other channels and colour is not premultiplied, so fading to clear()
  // also darkens towards black.
  static Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

// A half-line: ray casts (physics) and screen rays (camera) share it.
struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length when made by the engine
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d) {}
  // Normalising here makes distance a true length even for a hand-made ray: direction (0, 0, 5)
  // and distance 2 moves 2 along z. A zero direction returns the origin.
  Vector3 GetPoint(float distance) const { return origin + direction.normalized() * distance; }
};

namespace mathf {
// NaN fails both comparisons and passes straight through. Code that must reject it needs its own
// test.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Works for descending ranges too: from 10 to 0, v = 2.5 gives 0.75. An empty range returns 0
// instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Snaps to target once within reach, so repeated calls settle exactly instead of jittering
  // around it.
  return std::fabs(target - cur) <= maxDelta ? target : cur + (target > cur ? maxDelta : -maxDelta);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger input: near 1000 it is about 0.001. The tiny floor lets 0
  // match 0 under the strict comparison, but 0 and 1e-7 still differ.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1754944e-38f * 8);
}
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
// With the default rounding mode 2.5 gives 2 and 3.5 gives 4. For all three conversions the
// rounded value must fit in an int, as the cast is undefined otherwise.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even
// Rounds towards minus infinity, unlike a plain cast: -1.5 becomes -2, not -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Zero counts as positive, so the result is never 0 and is usable as a direction factor.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
}  // namespace mathf

// Text forms used by logs and the scene dump: "(1, 2.5, 3)", each number in its shortest exact form.
std::string ToString(Vector2 v);
std::string ToString(Vector3 v);
std::string ToString(Vector4 v);
std::string ToString(Quaternion q);
std::string ToString(Color c);
std::string FormatFloat(float v);  // shortest form that reads back to the same float

}  // namespace engine
