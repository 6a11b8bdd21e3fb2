// Sprite: a picture shared by many images. It has a name, a logical size (the
// canvas it was drawn on) and the rect its stored pixels occupy in that canvas
// (sprites may be stored trimmed to their content; margins cost nothing).
// A sprite's pixels may be made when they are first needed (deferred): a
// picture that is never drawn costs no decoding and no memory.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/bitmap.h"

struct SDL_Surface;

namespace quilmera::platform {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // x, y from the top-left corner of the canvas
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Sprite {
 public:
  // A sprite from RGBA pixels filling the whole canvas.
  static std::shared_ptr<const Sprite> fromBitmap(std::string name, const Bitmap& bitmap);
  // A sprite whose stored pixels occupy `content` of a canvas of canvasW × canvasH.
  static std::shared_ptr<const Sprite> fromTrimmed(std::string name, const Bitmap& pixels, int canvasW, int canvasH,
                                                   PixelRect content);
  // A sprite from PNG/JPG file bytes; null when they cannot be decoded.
  static std::shared_ptr<const Sprite> fromEncoded(std::string name, const std::vector<std::uint8_t>& bytes);
  // Same, trimming transparent margins away while keeping the canvas size.
  static std::shared_ptr<const Sprite> fromBitmapTrimmed(std::string name, const Bitmap& bitmap);
  // An opaque white w × h sprite, marked solid: drawn upright it is a fill of
  // its tint, with no scaled or tinted copies (and no pixels made).
  static std::shared_ptr<const Sprite> solidWhite(std::string name, int w, int h);
  // The pixels of `content` (content.w × content.h), or nothing when they
  // cannot be had (a damaged file, a wrong size).
  using PixelSource = std::function<std::optional<Bitmap>()>;
  // A sprite of a canvas of canvasW × canvasH whose pixels `source` makes
  // when they are first asked for, once, on whichever thread asks first.
  static std::shared_ptr<const Sprite> deferred(std::string name, int canvasW, int canvasH, PixelRect content,
                                                PixelSource source);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return canvasW_; }  // logical size in pixels
  int height() const { return canvasH_; }
  PixelRect content() const { return content_; }
  // The stored pixels (content rect only), as an ARGB8888 surface; made now
  // when deferred; null when they could not be made.
  SDL_Surface* surface() const;
  // Whether the pixels are made (always, unless deferred and not asked for yet).
  bool hasPixels() const { return made_; }
  // The colour at a canvas pixel (x, y from the top-left), transparent outside content.
  struct Rgba {
    std::uint8_t r, g, b, a;
  };
  Rgba pixelAt(int x, int y) const;
  // The whole canvas as a bitmap (margins transparent).
  Bitmap toBitmap() const;
  // A unique id for caches (stable for the sprite's life).
  unsigned long long id() const { return id_; }
  // Every pixel opaque white (solidWhite).
  bool solid() const { return solid_; }

 private:
  Sprite() = default;
  static std::shared_ptr<Sprite> makeDeferred(std::string name, int canvasW, int canvasH, PixelRect content,
                                              PixelSource source);
  std::string name_;
  int canvasW_ = 0, canvasH_ = 0;
  PixelRect content_;
  mutable std::once_flag once_;
  mutable PixelSource source_;  // until the pixels are made
  mutable SDL_Surface* surface_ = nullptr;
  mutable std::atomic<bool> made_ = false;
  unsigned long long id_ = 0;
  bool solid_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace quilmera::platform
