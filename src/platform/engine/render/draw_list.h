// The draw list: a composed frame as the steps that drew it, so the next
// frame redraws only where its list differs from the last one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/geometry.h"
#include "platform/engine/render/pixel_box.h"

struct SDL_Surface;

namespace quilmera::platform {

// One step of a composed frame.
struct DrawCmd {
  enum Kind { Blit, Rotated, Fill } kind;
  // Blit: premultiplied pixels placed at (x, y); Rotated: a bordered picture
  // (affine_blit.h) drawn through m, from its pixels to the frame's.
  SDL_Surface* surface = nullptr;
  int x = 0, y = 0;
  PixelBox clip{};
  PixelBox box{};  // pixels the step may touch (inside clip)
  Affine2 m{};
  std::uint32_t colour = 0;  // Fill colour (ARGB)
  bool operator==(const DrawCmd& o) const {
    return kind == o.kind && surface == o.surface && x == o.x && y == o.y && clip == o.clip && m.a == o.m.a &&
           m.b == o.m.b && m.c == o.m.c && m.d == o.m.d && m.tx == o.m.tx && m.ty == o.m.ty && colour == o.colour &&
           box == o.box;
  }
};

// Where a list differs from the one drawn before it, of any length: the
// boxes of the steps that changed, came or went, kept apart while they are
// not much more than their round box (a dressed part and a mark in the
// options panel are recomposed as two small boxes, not as the box round
// both), else the one box round them all.
std::vector<PixelBox> changedBoxes(const std::vector<DrawCmd>& now, const std::vector<DrawCmd>& before);

}  // namespace quilmera::platform
