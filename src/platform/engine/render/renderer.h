// Renderer: composes the scene into a software frame (ARGB8888 surface of the
// screen size) in tree order, parents before children, with caches: each
// sprite is scaled once to the size it is shown at, tinted copies are kept per
// colour, text is rendered once per text and style, and a frame whose scene
// did not change is not recomposed. The window presents this frame through
// SDL's (accelerated where available) renderer.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/core/camera.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/render/bitmap.h"
#include "platform/engine/render/pixel_box.h"

struct SDL_Surface;

namespace quilmera::platform {

class SceneObject;

struct RenderStats {
  unsigned long long framesComposed = 0;
  unsigned long long cacheHits = 0;
  unsigned long long cacheMisses = 0;
};

class Renderer {
 public:
  explicit Renderer(ScreenFit fit);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  const ScreenFit& fit() const { return fit_; }
  void resize(int width, int height);
  // Background colour where nothing is drawn (and the letterbox bars).
  Colour clearColour{0, 0, 0, 1};
  // Off: every image is scaled and tinted anew each frame (the naive peer).
  bool useCaches = true;
  // On: the frames composed note where their texts and controls lie
  // (drawnTexts, drawnControls), for checks of the layout; off, as in use,
  // they note nothing and pay nothing for it.
  bool notesLayout = false;

  // Composes the frame from the roots (skipped when nothing changed).
  // `revision` counts the scene's visual changes: an unchanged one with the
  // same view reuses the last frame.
  void draw(const std::vector<SceneObject*>& roots, const Affine2& sceneToScreen, unsigned long long revision);
  // The control the keyboard's focus ring goes round (null: no ring), drawn
  // over everything round the part of it that shows.
  void setFocusRing(const SceneObject* control);
  // Where the last composed frame drew a focused field's caret (frame
  // pixels, rows from the top), if it drew one.
  std::optional<PixelBox> caretBox() const;
  // Forgets the last frame so the next draw recomposes it.
  void invalidate();
  SDL_Surface* frame() const;
  // The frame's pixels of a rect, y counted from the bottom (x, y: its
  // lower-left pixel); the bitmap's rows run top to bottom, pixels outside the frame are black.
  Bitmap read(int x, int y, int w, int h) const;
  Bitmap readAll() const;
  // The same rect as JPG bytes (empty on failure), encoded straight from the
  // frame when the rect lies inside it.
  std::vector<std::uint8_t> readJpg(int x, int y, int w, int h, int quality) const;
  const RenderStats& stats() const { return stats_; }
  // What the last composed frame drew of the interface while it noted the
  // layout, in drawing order (text_layout_check.h). The objects are valid
  // until the scene next changes.
  struct DrawnText {
    const SceneObject* object;
    PixelBox box;         // the text's inked pixels on the frame, inside the clip
    int askedSize, size;  // pixel sizes asked for and drawn at
    bool cut;             // did not fit even at the smallest size: cut at its rect
  };
  struct DrawnControl {
    const SceneObject* object;
    PixelBox box;             // its rect on the frame, inside the clip
    std::size_t textsBefore;  // the texts the frame drew before it
    bool holdsOthers;         // it cuts its descendants to its rect (a scroll area)
  };
  const std::vector<DrawnText>& drawnTexts() const;
  const std::vector<DrawnControl>& drawnControls() const;
  // The rects the last composed frame redrew: where it may differ from the
  // frame composed before it (the whole frame after invalidate or resize).
  const std::vector<PixelBox>& lastChanged() const { return changed_; }
  // Drops cached scaled/tinted sprites and texts (memory pressure, tests).
  void clearCaches();

  // Pixel bytes the kept copies may hold: scaled and tinted sprites, and
  // rendered texts. The least recently used go first; a frame that needs more
  // keeps its own copies until the next one.
  static constexpr std::size_t kCopyBudget = 32u << 20;
  static constexpr std::size_t kTextBudget = 4u << 20;
  // Pixel bytes they hold now.
  std::size_t copyBytes() const;
  std::size_t textBytes() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  ScreenFit fit_;
  RenderStats stats_;
  std::vector<PixelBox> changed_;
};

}  // namespace quilmera::platform
