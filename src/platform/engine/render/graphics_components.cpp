// Image and label settings; every change marks the frame for redrawing.
#include <algorithm>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"
#include "platform/system/translations.h"

namespace quilmera::platform {

// Keeps the settings that say how pictures and texts are drawn, and works out where a picture
// lands. Setters store the value and call touchVisuals(); those that compare first return early
// when nothing differs. drawRect() works in two steps: it fits the picture into the object's rect,
// then storedPixelsRect() narrows that to the trimmed pixels the sprite holds. Label text has one
// order to keep: setText() forgets the English source, so setTranslatedText() stores it
// afterwards.
void Image::setSprite(SpritePtr s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  touchVisuals();
}

void Image::setColour(Colour c) {
  if (c == colour_) return;
  colour_ = c;
  touchVisuals();
}

void Image::setPreserveAspect(bool on) {
  preserveAspect_ = on;
  touchVisuals();
}

void Image::setCover(bool on) {
  cover_ = on;
  touchVisuals();
}

void Image::setFitContent(bool on) {
  fitContent_ = on;
  touchVisuals();
}

void Image::setFillAmount(float amount) {
  // Clamped before comparing, so 1.3 on a full bar counts as no change.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  touchVisuals();
}

void Image::setNativeSize() {
  if (sprite_) object().setSize({static_cast<float>(sprite_->width()), static_cast<float>(sprite_->height())});
}

RectF Image::drawRect() const {
  RectF rect = object().localRect();
  if (!sprite_ || sprite_->width() <= 0 || sprite_->height() <= 0) return rect;
  const PixelRect c = sprite_->content();
  // The picture being fitted: the whole canvas, or only its content.
  const float pw = fitContent_ ? c.w : sprite_->width();
  const float ph = fitContent_ ? c.h : sprite_->height();
  if (pw <= 0 || ph <= 0) return {rect.x, rect.y, 0, 0};
  if (preserveAspect_ || fitContent_ || cover_) {
    // A 100 x 100 picture in a 200 x 100 rect gets s = 2 when covering (200 x 200, starting 50
    // below the rect) and s = 1 when fitting (100 x 100, 50 in from the left).
    const float s = cover_ ? std::max(rect.w / pw, rect.h / ph) : std::min(rect.w / pw, rect.h / ph);
    rect = {rect.x + (rect.w - pw * s) / 2, rect.y + (rect.h - ph * s) / 2, pw * s, ph * s};
  }
  // The content was fitted itself, so mapping it through the canvas again would shrink it twice.
  if (fitContent_) return rect;
  return storedPixelsRect(*sprite_, rect);
}

RectF storedPixelsRect(const Sprite& sprite, const RectF& rect) {
  if (sprite.width() <= 0 || sprite.height() <= 0) return rect;
  // Stored pixels cover only the content rect of the canvas (y from the top).
  const PixelRect c = sprite.content();
  const float sx = rect.w / sprite.width(), sy = rect.h / sprite.height();
  // Content y counts from the top, the rect's from the bottom: on a canvas 100 high, content at y
  // 10 and 30 high starts 60 up.
  return {rect.x + c.x * sx, rect.y + (sprite.height() - c.y - c.h) * sy, c.w * sx, c.h * sy};
}

void Label::setText(std::string t) {
  // Cleared before the comparison, so even an equal text drops the old translation source.
  english_.clear();
  if (t == text_) return;
  text_ = std::move(t);
  touchVisuals();
}

void Label::setTranslatedText(std::string english) {
  std::string shown = tr(english);
  setText(std::move(shown));
  english_ = std::move(english);
}

void Label::retranslate() {
  if (!english_.empty()) setTranslatedText(std::move(english_));
}

void Label::setStyle(const TextStyle& s) {
  style_ = s;
  touchVisuals();
}

void Label::setColour(Colour c) {
  if (c == style_.colour) return;
  style_.colour = c;
  touchVisuals();
}

}  // namespace quilmera::platform
