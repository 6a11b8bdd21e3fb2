// Quaternion and affine helpers of geometry.h.
#include "platform/engine/core/geometry.h"

#include <algorithm>
#include <numbers>

namespace quilmera::platform {

Quat Quat::aboutZ(float degrees) {
  // Half the angle in radians, as a unit quaternion needs: 90 degrees gives h = pi/4, so z and w
  // are both about 0.707.
  const float h = degrees * std::numbers::pi_v<float> / 360.0f;
  return {0, 0, std::sin(h), std::cos(h)};
}

Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

float Quat::zDegrees() const {
  const Affine2 m = Affine2::rotation(*this);
  // Undo a mirror before reading the angle so a mirrored part keeps its turn.
  const float a = mirrorsX() ? -m.a : m.a;
  const float b = mirrorsX() ? -m.b : m.b;
  // The plain mirror has m.a = -1 and m.b = 0, which would read as 180 degrees; with both signs
  // turned it reads 0. Results stay within -180..180, so aboutZ(270) reads back as -90.
  return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

bool Quat::mirrorsX() const {
  const Affine2 m = Affine2::rotation(*this);
  // A negative determinant means the xy block reverses orientation, so a half turn about x counts
  // as well as one about y.
  return m.a * m.d - m.b * m.c < 0;
}

RectF RectF::intersect(const RectF& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  // Rects that lie apart would give a negative size; clamping to 0 makes empty() true for the
  // result.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
  const float det = a * d - b * c;
  // A flattened map, such as a scale with a zero side, has no inverse. The all-zero map returned
  // instead sends every point to the origin and avoids dividing by zero.
  if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // Undoing p' = L*p + t gives p = inv(L)*p' - inv(L)*t, hence the negated translation.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

RectF Affine2::bounds(const RectF& r) const {
  // All four corners are needed, since a turn or flip can make any of them the extreme one.
  const Vec2 p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}),
                     apply({r.x + r.w, r.y + r.h})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Affine2 Affine2::rotation(Quat q) {
  // Upper-left 2×2 block of the quaternion's rotation matrix.
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, zw = q.z * q.w;
  return {1 - 2 * (yy + zz), 2 * (xy + zw), 2 * (xy - zw), 1 - 2 * (xx + zz), 0, 0};
}

}  // namespace quilmera::platform
