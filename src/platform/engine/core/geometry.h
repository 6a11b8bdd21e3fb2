// Small value types of the engine: vectors, the rotation quaternion, colours,
// rectangles and the 2D affine transform that drawing and hit testing use.
#pragma once

#include <cmath>

namespace quilmera::platform {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend bool operator==(Vec3, Vec3) = default;
};

// Rotation as a unit quaternion (x, y, z, w); identity is (0, 0, 0, 1).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  // Rotation about z by the given degrees (counter-clockwise, y up).
  static Quat aboutZ(float degrees);
  // The mirror: a half turn about y, printed as (0, -1, 0, 0).
  static Quat mirror() { return {0, -1, 0, 0}; }
  // Hamilton product: apply b first, then a.
  friend Quat operator*(Quat a, Quat b);
  Quat inverse() const { return {-x, -y, -z, w}; }
  // The angle about z in degrees of this rotation as seen in the xy plane.
  float zDegrees() const;
  // Whether this rotation flips x in the xy plane (a half turn about y).
  bool mirrorsX() const;
  friend bool operator==(Quat, Quat) = default;
};

// Colour with four floats in 0..1.
struct Colour {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Colour, Colour) = default;
};

// Axis-aligned rectangle: lower-left corner and size (y up).
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  RectF intersect(const RectF& o) const;
  bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

// 2D affine map p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyLinear(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // this ∘ o: apply o first.
  Affine2 operator*(const Affine2& o) const;
  Affine2 inverse() const;
  // The bounding box of a transformed rectangle.
  RectF bounds(const RectF& r) const;
  // True when the map keeps rectangles axis aligned (no rotation, maybe flips).
  bool axisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
  static Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // The xy part of a 3D rotation.
  static Affine2 rotation(Quat q);
};

}  // namespace quilmera::platform
