// The renderer's state and its parts, shared by the files that hold them:
//   renderer.cpp          the frame: walking the scene into the draw list, running it
//   renderer_copies.cpp   scaled, bordered and turned copies of sprites; images drawn
//   renderer_masks.cpp    where an image's mask lies, masked copies
//   renderer_text.cpp     texts laid out, tinted and cached; text fields and carets
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/core/geometry.h"
#include "platform/engine/render/control_look.h"
#include "platform/engine/render/copy_cache.h"
#include "platform/engine/render/copy_keys.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/label.h"
#include "platform/engine/render/masked_pixels.h"
#include "platform/engine/render/pixel_box.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/surface_ptr.h"
#include "platform/engine/render/text_fit.h"
#include "platform/engine/render/text_raster.h"

namespace quilmera::platform {

class Image;

struct Renderer::Impl {
  std::vector<DrawCmd> list, previous;
  std::vector<SurfacePtr> keep, keepPrevious;  // uncached surfaces the lists point at
  SurfacePtr frame;
  unsigned long long drawnRevision = 0;
  Affine2 drawnView{};
  std::uint32_t drawnBackground = 0;  // the clear colour the frame was drawn on
  bool valid = false;
  CopyCache<ImageKey, ImageKeyHash> images{Renderer::kCopyBudget};
  // Turned draws of the frame being built and of the last one: a turn drawn
  // in two frames running holds still, and only then is its copy kept.
  std::unordered_set<ImageKey, ImageKeyHash> turnsNow, turnsBefore;
  std::vector<Renderer::DrawnText> textsDrawn;        // this frame's, in drawing order
  std::vector<Renderer::DrawnControl> controlsDrawn;  // this frame's, in drawing order
  CopyCache<std::string> texts{Renderer::kTextBudget};
  // Masked copies are keyed by the image copies they were made from, so they
  // are made only from kept copies and all go when any image copy goes.
  CopyCache<MaskedKey, MaskedKeyHash> masked{Renderer::kCopyBudget};
  Affine2 view{};  // scene to screen of the frame being composed
  // The size each image was last drawn at, and when it last changed (in
  // composed frames): an image whose size changed in the last few frames is
  // being resized, and its copies are made for the frame only instead of
  // filling the cache with sizes that are not shown again.
  struct SizeTrack {
    unsigned long long sprite;
    int w, h;
    unsigned long long changed, seen;
    bool moved;
    int changesRunning = 0;  // frames in a row up to `changed` whose size changed
  };
  static constexpr unsigned long long kStillFrames = 3;
  std::unordered_map<const void*, SizeTrack> sizes;
  unsigned long long composing = 0;
  // The frame drew an image mid-resize: the next one is composed even when
  // nothing changed, so a size that stops shows its scaled pixels.
  bool drewMidResize = false;
  std::unique_ptr<TextRaster> raster;
  TextFitter fitter;
  Renderer* owner = nullptr;
  // The focus ring's control, the one it was last drawn round, and where
  // it shows in the frame being composed.
  const SceneObject* ring = nullptr;
  const SceneObject* drawnRing = nullptr;
  std::optional<PixelBox> ringBox;
  std::optional<PixelBox> caret;
  void emitRing(const PixelBox& round);

  TextRaster& text();

  // Whether what `drawer` (an image or a mask) draws now at w × h has changed
  // its size in the last few frames. Another sprite in it starts anew: a
  // part swapped is not a part resized.
  bool resizing(const void* drawer, unsigned long long sprite, int w, int h);

  // Whether the size of what `drawer` draws now at w × h changed in this
  // frame and the two before: a size that moves continuously (a button
  // pressed and let go in two frames is not).
  bool resizedEveryFrame(const void* drawer, unsigned long long sprite, int w, int h);

  // Forgets the sizes of images not drawn for a while (gone or hidden).
  void forgetOldSizes();

  PixelBox toBox(const RectF& r) const;

  SDL_Surface* cached(const ImageKey& key);

  // Keeps a made copy in the cache, or until the frame is drawn: without
  // caches, for a size that is changing, and when it exceeds the budget.
  SDL_Surface* keepCopy(const ImageKey& key, SurfacePtr copy, SurfacePtr& scratch, bool forFrameOnly = false);

  // The sprite scaled to w × h, tinted, flipped, premultiplied: cached or made now.
  // `drawer` (the image or mask) tells a size that changes from one that holds.
  SDL_Surface* prepared(const void* drawer, const Sprite& sprite, int w, int h, std::uint8_t tint[4], bool flipX,
                        bool flipY, SurfacePtr& scratch);

  // The sprite halved `level` times, tinted and premultiplied inside a
  // transparent border, for the affine blit.
  SDL_Surface* bordered(const Sprite& sprite, int level, std::uint8_t tint[4], SurfacePtr& scratch);

  // An image under a map that turns, shears or scales its axes unevenly:
  // bilinear through the affine blit, from a picture halved while it would
  // still be shown at half its size or less. A turn that holds still from
  // one frame to the next is kept as a turned copy and drawn as a plain blit;
  // a masked one is turned into a copy of its box, then weighed by the mask.
  void drawTurned(const Sprite& sprite, const RectF& dr, const Affine2& m, std::uint8_t tint[4], const PixelBox& clip,
                  const MaskPlacement* mask);

  // The whole pixels a rect touches, rows top-down (the rect's y already runs down).
  static PixelBox outerBox(const RectF& r);

  // Where an image's mask lies on the frame; nothing when the image draws
  // whole (no mask picture, or a frame turned other than by a mirror, which
  // masks do not follow). A mask that covers no pixel has no coverage.
  std::optional<MaskPlacement> placeMask(const SceneObject& o, const Affine2& m, const Affine2& parent);

  // The picture at (x, y) through the mask: cached, or made now.
  SDL_Surface* maskedPicture(SDL_Surface* s, int x, int y, const MaskPlacement& mask, SurfacePtr& scratch);

  void drawImage(const Image& img, const Affine2& m, const PixelBox& outerClip, bool pressed,
                 const std::optional<MaskPlacement>& mask);

  void emitBlit(SDL_Surface* s, int x, int y, const PixelBox& clip, SurfacePtr scratch);

  void emitFill(const PixelBox& b, std::uint32_t argb);

  void run(const DrawCmd& c, const PixelBox& damage);

  // Text tinted and premultiplied, cached per shown text, style and size.
  SDL_Surface* preparedText(const std::string& str, const TextStyle& st, Colour colour, int px, int wrap,
                            const PixelBox& most, SurfacePtr& scratch);

  // How drawText laid a text out, so that a caret can be placed in it.
  struct TextPlacement {
    std::string shown;  // the part of the text laid out
    int askedSize = 1, pixelSize = 1;
    int wrap = 0;
    int mostWidth = 1, mostHeight = 1;
    PixelBox box{};    // where the text is aligned in
    bool cut = false;  // it did not fit at the smallest size and is cut at the rect
    PixelBox ink{};    // its inked pixels on the frame, while the layout is noted
  };

  // Draws text in a rect, set smaller where it would run past it (text_fit.h);
  // returns the pixel box of the text drawn, and how it was laid out in `placed`.
  PixelBox drawText(const std::string& str, const TextStyle& st, Colour colour, const Affine2& m, const RectF& rect,
                    PixelBox clip, TextPlacement* placed = nullptr);

  // A premultiplied colour over a box of the frame, as blend() lays a pixel.
  void fill(const PixelBox& b, std::uint32_t argb);
  std::vector<std::uint32_t> fillRow;

  void drawField(const FieldLook& in, const Affine2& m, const RectF& rect, const PixelBox& clip);

  void visit(SceneObject& o, const Affine2& parent, PixelBox clip, bool pressed = false);
  // What the draw poses of the objects being walked multiply colours by (draw_pose.h).
  float poseShade = 1;
};

}  // namespace quilmera::platform
