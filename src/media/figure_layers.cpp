// Reading a figure's worn parts off its scene objects.
#include "media/figure_layers.h"

#include <algorithm>

#include "catalogue/sprite_naming.h"
#include "platform/engine/render/drawn_turn.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/image_mask.h"

namespace quilmera::media {

namespace {

// Scene units (y up, origin at the centre) → reference pixels (y down, origin top-left).
constexpr platform::Affine2 kSceneToReference{1, 0, 0, -1, 540, 960};

// A sprite's canvas (pixels, y down) spread over `rect` of an object's own space (y up).
platform::Affine2 canvasOnto(const platform::Sprite& sprite, const platform::RectF& rect) {
  return {rect.w / sprite.width(), 0, 0, -rect.h / sprite.height(), rect.x, rect.y + rect.h};
}

bool drawsSomething(const platform::Image* image) {
  if (!image || !image->sprite() || image->colour().a <= 0) return false;
  const platform::Sprite& s = *image->sprite();
  return s.name() != catalogue::kEmptySprite && s.width() > 0 && s.height() > 0;
}

}  // namespace

std::vector<FigureLayer> figureLayers(const platform::SceneObject& figure) {
  std::vector<FigureLayer> layers;
  for (const auto& child : figure.children()) {
    const platform::SceneObject& part = *child;
    const auto* image = part.get<platform::Image>();
    if (!part.activeSelf() || !drawsSomething(image)) continue;
    FigureLayer layer;
    layer.category = part.name();
    layer.sprite = image->sprite();
    layer.tint = image->colour();
    layer.canvasToReference =
        kSceneToReference * platform::drawnWorldTransform(part) * canvasOnto(*layer.sprite, part.localRect());
    if (const auto* mask = part.get<platform::ImageMask>(); mask && mask->sprite() && mask->sprite()->width() > 0) {
      const platform::SceneObject* frame = mask->frame();
      layer.mask = FigureMask{
          mask->sprite(),
          kSceneToReference * platform::drawnWorldTransform(*frame) * canvasOnto(*mask->sprite(), frame->localRect()),
          mask->inverted()};
    }
    layers.push_back(std::move(layer));
  }
  return layers;
}

platform::RectF referenceBounds(const FigureLayer& layer) {
  const platform::PixelRect c = layer.sprite->content();
  // Canvas rows run down like reference rows, so the rect is taken as it is.
  return layer.canvasToReference.bounds(
      {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h)});
}

}  // namespace quilmera::media
