// Sprites: shared pictures stored as ARGB surfaces of their content rect.
#include "platform/engine/render/sprite.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace quilmera::platform {

namespace {
// Builds shared pictures, either with their pixels packed at once or with a source that makes them
// later. The bitmap and file routes end in fromTrimmed, which copies RGBA into an ARGB surface;
// deferred and solidWhite end in makeDeferred, which only stores the source. Both kinds meet in
// surface(), which runs a stored source once, and pixelAt and toBitmap read through it. Ids come
// from this atomic counter, so threads building sprites at once get different ones; it starts at
// 1, leaving 0 for a sprite not yet numbered.
std::atomic<unsigned long long> g_nextSprite{1};

// Repacks rect r of an RGBA bitmap as ARGB words: the bytes 10 20 30 FF (hex) become 0xFF102030.
// An empty rect still gives a 1 × 1 surface, so null means only that SDL could not make one. r
// must lie inside b.
SDL_Surface* argbFrom(const Bitmap& b, PixelRect r) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(r.w, 1), std::max(r.h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < r.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < r.w; ++x) {
      const std::uint8_t* p = b.pixel(r.x + x, r.y + y);
      row[x] = (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
  }
  return s;
}
}  // namespace

// The surface goes with the sprite, so a pointer got from surface() must not outlive the last
// shared_ptr.
Sprite::~Sprite() {
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* Sprite::surface() const {
  std::call_once(once_, [this] {
    if (!source_) return;
    std::optional<Bitmap> pixels = source_();
    // Dropping the source frees whatever it captured. If it gave nothing or a wrong size, surface_
    // stays null for good, since the once flag is spent.
    source_ = nullptr;
    if (pixels && pixels->width == content_.w && pixels->height == content_.h)
      surface_ = argbFrom(*pixels, {0, 0, content_.w, content_.h});
    made_ = true;
  });
  return surface_;
}

std::shared_ptr<const Sprite> Sprite::fromTrimmed(std::string name, const Bitmap& pixels, int canvasW, int canvasH,
                                                  PixelRect content) {
  if (pixels.width < content.w || pixels.height < content.h) return nullptr;
  // The constructor is private, out of make_shared's reach.
  std::shared_ptr<Sprite> s(new Sprite());
  s->name_ = std::move(name);
  s->canvasW_ = canvasW;
  s->canvasH_ = canvasH;
  s->content_ = content;
  s->surface_ = argbFrom(pixels, {0, 0, content.w, content.h});
  s->id_ = g_nextSprite++;
  if (!s->surface_) return nullptr;
  s->made_ = true;
  return s;
}

std::shared_ptr<const Sprite> Sprite::deferred(std::string name, int canvasW, int canvasH, PixelRect content,
                                               PixelSource source) {
  return makeDeferred(std::move(name), canvasW, canvasH, content, std::move(source));
}

std::shared_ptr<Sprite> Sprite::makeDeferred(std::string name, int canvasW, int canvasH, PixelRect content,
                                             PixelSource source) {
  // The source is not run here, so a failure in it shows only later, as a null surface().
  if (!source || content.w < 1 || content.h < 1) return nullptr;
  std::shared_ptr<Sprite> s(new Sprite());
  s->name_ = std::move(name);
  s->canvasW_ = canvasW;
  s->canvasH_ = canvasH;
  s->content_ = content;
  s->source_ = std::move(source);
  s->id_ = g_nextSprite++;
  return s;
}

std::shared_ptr<const Sprite> Sprite::fromBitmap(std::string name, const Bitmap& bitmap) {
  if (bitmap.empty()) return nullptr;
  return fromTrimmed(std::move(name), bitmap, bitmap.width, bitmap.height, {0, 0, bitmap.width, bitmap.height});
}

std::shared_ptr<const Sprite> Sprite::solidWhite(std::string name, int w, int h) {
  if (w < 1 || h < 1) return nullptr;
  // Its pixels are made only for a draw that is not a plain fill (turned).
  std::shared_ptr<Sprite> s = makeDeferred(std::move(name), w, h, {0, 0, w, h}, [w, h] {
    Bitmap white(w, h);
    std::fill(white.rgba.begin(), white.rgba.end(), 255);
    return std::optional<Bitmap>(std::move(white));
  });
  // makeDeferred returns a non-const sprite so that this can be set before the sprite is shared.
  s->solid_ = true;
  return s;
}

std::shared_ptr<const Sprite> Sprite::fromBitmapTrimmed(std::string name, const Bitmap& bitmap) {
  if (bitmap.empty()) return nullptr;
  // The bounds start inside out, so x1 stays -1 when no pixel has alpha. Visible pixels at (2, 3)
  // and (5, 4) give x 2..5 and y 3..4, a 4 × 2 content at (2, 3).
  int x0 = bitmap.width, y0 = bitmap.height, x1 = -1, y1 = -1;
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x)
      if (bitmap.pixel(x, y)[3]) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  // The 1 × 1 bitmap only stands in to pass the size check; with an empty content rect none of it
  // is copied.
  if (x1 < 0) return fromTrimmed(std::move(name), Bitmap(1, 1), bitmap.width, bitmap.height, {0, 0, 0, 0});
  Bitmap content(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = 0; y < content.height; ++y)
    std::memcpy(content.pixel(0, y), bitmap.pixel(x0, y0 + y), static_cast<std::size_t>(content.width) * 4);
  return fromTrimmed(std::move(name), content, bitmap.width, bitmap.height, {x0, y0, content.width, content.height});
}

std::shared_ptr<const Sprite> Sprite::fromEncoded(std::string name, const std::vector<std::uint8_t>& bytes) {
  std::optional<Bitmap> b = decodePicture(bytes);
  return b ? fromBitmap(std::move(name), *b) : nullptr;
}

Sprite::Rgba Sprite::pixelAt(int x, int y) const {
  const int cx = x - content_.x, cy = y - content_.y;
  // Asking for a colour makes deferred pixels, even when the point turns out to lie outside the
  // content.
  SDL_Surface* pixels = surface();
  if (!pixels || cx < 0 || cy < 0 || cx >= content_.w || cy >= content_.h) return {0, 0, 0, 0};
  const auto* row =
      reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels->pixels) + cy * pixels->pitch);
  const std::uint32_t p = row[cx];
  return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
}

Bitmap Sprite::toBitmap() const {
  Bitmap b(canvasW_, canvasH_);
  for (int y = 0; y < content_.h; ++y)
    for (int x = 0; x < content_.w; ++x) {
      const Rgba p = pixelAt(content_.x + x, content_.y + y);
      const int tx = content_.x + x, ty = content_.y + y;
      // Nothing forces the content rect to lie inside the canvas, so what sticks out is skipped.
      if (tx < 0 || ty < 0 || tx >= canvasW_ || ty >= canvasH_) continue;
      std::uint8_t* d = b.pixel(tx, ty);
      d[0] = p.r, d[1] = p.g, d[2] = p.b, d[3] = p.a;
    }
  return b;
}

}  // namespace quilmera::platform
