// The two value types inside stored records: a colour (four 32-bit floats,
// normally 0..1) and a position (three 32-bit floats). Both default to all 0,
// as a freshly read record does. They are kept apart from the engine's own
// vector and colour types, whose defaults differ.
#pragma once

namespace quilmera {

// The largest coordinate a stored position may hold, in reference pixels
// (the screen is 1080 x 1920): far past any place a drag can reach, finite
// for the physics, and small enough that the renderer's scales stay inside
// its integers (which clamp what they are given all the same).
inline constexpr float kStoredCoordinateLimit = 1e8f;

struct StoredColour {
  float r = 0, g = 0, b = 0, a = 0;
  // Component-wise exact comparison (what removing a palette colour matches).
  friend bool operator==(const StoredColour&, const StoredColour&) = default;
};

struct StoredPosition {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const StoredPosition&, const StoredPosition&) = default;
};

}  // namespace quilmera
