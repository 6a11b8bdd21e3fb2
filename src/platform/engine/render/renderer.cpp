// Software compositor: scene tree → ARGB frame, with cached scaled/tinted
// sprites and texts (kept within a budget), and frame reuse while the scene
// is unchanged. This file holds the frame: the scene walked into the draw
// list, the list run where it changed; renderer_impl.h names the other parts.
#include "platform/engine/render/renderer_impl.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/affine_blit.h"
#include "platform/engine/render/draw_pose.h"
#include "platform/engine/render/drawn_turn.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/pixel_kernels.h"
#include "platform/engine/render/pressed_look.h"

namespace quilmera::platform {

// Scene y runs up and frame rows run down, so the top edge becomes y0: with 100 rows, y = 10 and h
// = 20 give rows 70 to 90. Edges are rounded rather than sizes, so rects that share an edge leave
// no gap or overlap.
PixelBox Renderer::Impl::toBox(const RectF& r) const {
  const int H = frame->h;
  return {roundPixel(r.x), H - roundPixel(double(r.y) + r.h), roundPixel(double(r.x) + r.w), H - roundPixel(r.y)};
}

// Rounds outwards so that partly covered pixels are included. Rows are not flipped here, so r has
// to be in top-down frame pixels already.
PixelBox Renderer::Impl::outerBox(const RectF& r) {
  return {floorPixel(r.x), floorPixel(r.y), ceilPixel(double(r.x) + r.w), ceilPixel(double(r.y) + r.h)};
}

void Renderer::Impl::emitBlit(SDL_Surface* s, int x, int y, const PixelBox& clip, SurfacePtr scratch) {
  DrawCmd c{DrawCmd::Blit};
  c.surface = s;
  c.x = x;
  c.y = y;
  c.clip = clip;
  c.box = cut({x, y, x + s->w, y + s->h}, clip);
  if (c.box.empty()) return;
  // The command holds only a bare pointer, so a surface made for this one blit moves into keep to
  // outlive it. When nothing shows, the return above frees it instead.
  if (scratch) keep.push_back(std::move(scratch));
  list.push_back(std::move(c));
}

void Renderer::Impl::emitFill(const PixelBox& b, std::uint32_t argb) {
  DrawCmd c{DrawCmd::Fill};
  c.box = c.clip = b;
  c.colour = argb;
  if (!b.empty()) list.push_back(std::move(c));
}

// Called once per damaged box with the whole list, so commands outside the box must fall out
// cheaply here.
void Renderer::Impl::run(const DrawCmd& c, const PixelBox& damage) {
  const PixelBox clip = cut(c.clip, damage);
  if (cut(c.box, clip).empty()) return;
  switch (c.kind) {
    case DrawCmd::Blit: blend(c.surface, frame.get(), c.x, c.y, clip); break;
    case DrawCmd::Fill: fill(cut(c.box, clip), c.colour); break;
    case DrawCmd::Rotated: affineBlit(*c.surface, *frame, c.m, cut(c.box, clip)); break;
  }
}

// A see-through argb has to be premultiplied already, since overRow adds its channels as they are.
void Renderer::Impl::fill(const PixelBox& b, std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 0) return;
  const int x0 = std::max(0, b.x0), x1 = std::min(frame->w, b.x1);
  if (x1 <= x0) return;
  // A see-through colour is laid over like a picture: one row of it, reused.
  if (a < 255) fillRow.assign(static_cast<std::size_t>(x1 - x0), argb);
  for (int y = std::max(0, b.y0); y < std::min(frame->h, b.y1); ++y) {
    std::uint32_t* d = row(frame.get(), y);
    if (a == 255) std::fill(d + x0, d + x1, argb);
    else overRow(fillRow.data(), d + x0, x1 - x0);
  }
}

// Draws the object's own components, then its children over them. The matrix, clip and pressed
// flag go down by value, so siblings do not affect one another; poseShade is a member and has to
// be put back at the end.
void Renderer::Impl::visit(SceneObject& o, const Affine2& parent, PixelBox clip, bool pressed) {
  if (!o.activeSelf()) return;
  Affine2 m = parent * drawnLocalToParent(o);
  const DrawPose* pose = o.get<DrawPose>();
  // Applied on the right, so the pose acts in the object's own coordinates and its children move
  // with it.
  if (pose && !pose->still()) m = m * pose->map();
  // A pose's shade darkens the object and what lies under it, until the walk leaves it.
  const float outerShade = poseShade;
  if (pose) poseShade *= pose->shade();
  bool held = false, clips = false, control = false;
  o.forEach<ControlLook>([&](const ControlLook* look) {
    held = held || look->drawsPressed();
    clips = clips || look->clipsDescendants();
    control = true;
  });
  if (control && owner->notesLayout)
    controlsDrawn.push_back({&o, cut(clip, toBox(m.bounds(o.localRect()))), textsDrawn.size(), clips});
  // Inside something already drawn pressed it shrinks once, with its holder.
  if (held && !pressed) m = pressedTransform(m, o.localRect());
  // Passed down so that descendants are drawn pressed too, even though only the holder's matrix
  // was shrunk.
  pressed = pressed || held;
  for (const auto& comp : o.components()) {
    if (comp->is<Image>()) {
      drawImage(*componentAs<Image>(comp.get()), m, clip, pressed, placeMask(o, m, parent));
    } else if (comp->is<Label>()) {
      const Label& lab = *componentAs<Label>(comp.get());
      TextPlacement placed;
      drawText(lab.text(), lab.style(), lab.style().colour, m, o.localRect(), clip, &placed);
      if (owner->notesLayout && !placed.ink.empty())
        textsDrawn.push_back({&o, cut(placed.ink, clip), placed.askedSize, placed.pixelSize, placed.cut});
    } else if (comp->is<ControlLook>()) {
      if (const std::optional<FieldLook> field = componentAs<ControlLook>(comp.get())->field())
        drawField(*field, m, o.localRect(), clip);
    }
  }
  // Taken before the object's own clipping but after its ancestors', so a control half scrolled
  // away gets a ring round the visible half.
  if (&o == ring) ringBox = cut(toBox(m.bounds(o.localRect())), clip);
  // Narrowed only after the object's own components are drawn: they may reach beyond its rect, its
  // descendants may not.
  if (clips) clip = cut(clip, toBox(m.bounds(o.localRect())));
  // With nothing left to show the whole subtree is skipped, so its texts and controls are not
  // noted either.
  if (!clip.empty())
    for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), m, clip, pressed);
  poseShade = outerShade;
}

// Two bands round the control, dark outside and white inside, so the ring
// shows on light and dark backgrounds alike; their width follows the screen.
void Renderer::Impl::emitRing(const PixelBox& round) {
  // At scale 1, t is 6 and gap 3: white covers the 3 pixels next to the control and dark the 6
  // beyond. The minimums keep both bands visible on small screens.
  const int t = std::max(2, static_cast<int>(std::lround(6 * owner->fit_.scale())));
  const int gap = std::max(1, t / 2);
  auto band = [&](int out, int width, std::uint32_t argb) {
    const PixelBox b{round.x0 - out, round.y0 - out, round.x1 + out, round.y1 + out};
    emitFill({b.x0, b.y0, b.x1, b.y0 + width}, argb);
    emitFill({b.x0, b.y1 - width, b.x1, b.y1}, argb);
    // The sides run only between the top and bottom strips, so no corner is filled twice.
    emitFill({b.x0, b.y0 + width, b.x0 + width, b.y1 - width}, argb);
    emitFill({b.x1 - width, b.y0 + width, b.x1, b.y1 - width}, argb);
  };
  band(gap + t, t, 0xFF4A1F8Cu);
  band(gap, gap, 0xFFFFFFFFu);
}

// No invalidate is needed: draw compares this pointer with the ring it last drew and recomposes
// when they differ.
void Renderer::setFocusRing(const SceneObject* control) { impl_->ring = control; }

std::optional<PixelBox> Renderer::caretBox() const { return impl_->caret; }

Renderer::Renderer(ScreenFit fit) : impl_(std::make_unique<Impl>()), fit_(fit) {
  impl_->owner = this;
  resize(fit.width, fit.height);
}

Renderer::~Renderer() = default;

void Renderer::resize(int width, int height) {
  fit_.width = std::max(1, width);
  fit_.height = std::max(1, height);
  impl_->frame.reset(newArgb(fit_.width, fit_.height));
  invalidate();
}

// Needed after a change that the revision, view, background and ring do not reveal, such as a new
// frame surface.
void Renderer::invalidate() {
  impl_->valid = false;
  impl_->previous.clear();
}

SDL_Surface* Renderer::frame() const { return impl_->frame.get(); }

const std::vector<Renderer::DrawnText>& Renderer::drawnTexts() const { return impl_->textsDrawn; }

const std::vector<Renderer::DrawnControl>& Renderer::drawnControls() const { return impl_->controlsDrawn; }

void Renderer::draw(const std::vector<SceneObject*>& roots, const Affine2& sceneToScreen, unsigned long long revision) {
  Impl& d = *impl_;
  const unsigned long long rev = revision;
  const Affine2& v = sceneToScreen;
  const bool sameView = v.a == d.drawnView.a && v.b == d.drawnView.b && v.c == d.drawnView.c && v.d == d.drawnView.d &&
                        v.tx == d.drawnView.tx && v.ty == d.drawnView.ty;
  // The clear colour's alpha is ignored: the background has to be opaque, because overRow assumes
  // opaque pixels beneath it.
  const std::uint32_t bg = 0xFF000000u | (std::uint32_t(to8(clearColour.r)) << 16) |
                           (std::uint32_t(to8(clearColour.g)) << 8) | to8(clearColour.b);
  const bool sameBackground = bg == d.drawnBackground;
  // The whole frame is reused only if every input matches. One left with drewMidResize set is
  // composed again even when nothing else changed.
  if (useCaches && d.valid && rev == d.drawnRevision && sameView && sameBackground && !d.drewMidResize &&
      d.ring == d.drawnRing)
    return;
  d.drewMidResize = false;
  SDL_Surface* f = d.frame.get();
  // Roots lay out over the whole screen (ScreenFit::visibleSize), so drawing
  // covers all of it: no bars.
  const PixelBox whole{0, 0, f->w, f->h};
  const PixelBox screen = whole;
  d.list.clear();
  // After the swaps at the end, keep holds surfaces from two compositions ago. Those of the last
  // one stay alive in keepPrevious, as previous still points at them during the comparison below.
  d.keep.clear();
  d.view = sceneToScreen;
  d.images.nextFrame();
  d.texts.nextFrame();
  d.masked.nextFrame();
  ++d.composing;
  d.forgetOldSizes();
  d.turnsNow.clear();
  d.textsDrawn.clear();
  d.controlsDrawn.clear();
  d.ringBox.reset();
  d.caret.reset();
  for (SceneObject* r : roots) d.visit(*r, sceneToScreen, screen);
  // Emitted after the walk so that it lies over everything; a control clipped away entirely gets
  // no ring.
  if (d.ringBox && !d.ringBox->empty()) d.emitRing(*d.ringBox);
  d.drawnRing = d.ring;
  std::swap(d.turnsNow, d.turnsBefore);

  // Where this frame differs from the last one (all of it when the lists do not compare).
  const bool comparable = useCaches && d.valid && sameView && sameBackground;
  const std::vector<PixelBox> damage = comparable ? changedBoxes(d.list, d.previous) : std::vector<PixelBox>{whole};
  for (const PixelBox& box : damage) {
    if (box.empty()) continue;
    const SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    // Each box starts from the background and runs the full list in order, since see-through
    // commands laid over last frame's pixels would add up. This also keeps boxes that overlap
    // correct.
    SDL_FillRect(f, &r, bg);
    for (const DrawCmd& c : d.list) d.run(c, box);
  }
  // When the lists show no difference, no pixel was touched, so the count and the rects of the
  // last change stay as they are.
  if (!damage.empty() && !damage.front().empty()) {
    ++stats_.framesComposed;
    changed_ = damage;
  }
  // This frame's list becomes the one the next draw compares with; the older one is emptied there
  // and its storage reused.
  std::swap(d.list, d.previous);
  std::swap(d.keep, d.keepPrevious);
  d.valid = true;
  d.drawnRevision = rev;
  d.drawnView = sceneToScreen;
  d.drawnBackground = bg;
}

Bitmap Renderer::read(int x, int y, int w, int h) const {
  Bitmap out(std::max(0, w), std::max(0, h));
  SDL_Surface* f = impl_->frame.get();
  for (int ry = 0; ry < out.height; ++ry) {
    // With 100 rows, y = 10 and h = 20 read rows 70 to 89, the same flip as in toBox.
    const int fy = f->h - (y + out.height - ry);  // top row of the rect first
    if (fy < 0 || fy >= f->h) continue;
    const std::uint32_t* src = row(f, fy);
    for (int rx = 0; rx < out.width; ++rx) {
      const int fx = x + rx;
      if (fx < 0 || fx >= f->w) continue;
      const std::uint32_t p = src[fx];
      std::uint8_t* d = out.pixel(rx, ry);
      d[0] = std::uint8_t(p >> 16), d[1] = std::uint8_t(p >> 8), d[2] = std::uint8_t(p), d[3] = 255;
    }
  }
  return out;
}

std::vector<std::uint8_t> Renderer::readJpg(int x, int y, int w, int h, int quality) const {
  SDL_Surface* f = impl_->frame.get();
  // A rect that leaves the frame goes through read, which copes with the outside pixels; the
  // direct way below would read past the surface.
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > f->w || y + h > f->h) return encodeJpg(read(x, y, w, h), quality);
  const int top = f->h - (y + h);
  // The frame's pitch is passed on so the encoder steps over the pixels beside the rect.
  return encodeJpgArgb(reinterpret_cast<const std::uint8_t*>(row(f, top) + x), w, h, f->pitch, quality);
}

Bitmap Renderer::readAll() const { return read(0, 0, fit_.width, fit_.height); }

std::size_t Renderer::copyBytes() const { return impl_->images.bytes(); }
std::size_t Renderer::textBytes() const { return impl_->texts.bytes(); }

void Renderer::clearCaches() {
  impl_->images.clear();
  impl_->texts.clear();
  impl_->fitter.clear();
  impl_->masked.clear();
  // Its commands point at surfaces without owning them, so the list goes along with the caches;
  // with valid false the next draw repaints everything.
  impl_->previous.clear();
  impl_->keepPrevious.clear();
  impl_->valid = false;
}

}  // namespace quilmera::platform
