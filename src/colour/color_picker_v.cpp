// The picker's sampling, picking and saturation override, and the palette.
#include "colour/color_picker_v.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "colour/colour_at_hand.h"
#include "colour/hex_field.h"
#include "colour/tint_target.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/image.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/slider.h"
#include "platform/system/log.h"
#include "records/manejador_datos.h"

namespace quilmera {

using platform::Colour;

namespace {

// Null both when the handle yields no object and when the object has no slider, so callers need a
// single check.
platform::Slider* sliderOf(const platform::ObjectHandle& h) {
  platform::SceneObject* o = h.get();
  return o != nullptr ? o->get<platform::Slider>() : nullptr;
}

Colour fromStored(const StoredColour& c) { return {c.r, c.g, c.b, c.a}; }
StoredColour toStored(Colour c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

platform::SingleInstance<ColorPickerV> ColorPickerV::instance;

void ColorPickerV::awake() {
  if (!instance.claim(*this)) object().destroy();
}
void ColorPickerV::onDestroy() { instance.release(*this); }

// Connects the sliders, fills the palette, then draws the first preview. That comes last because
// it reads the saturation, set to 0.5 above it.
void ColorPickerV::start() {
  if (auto* main = sliderOf(colorPallete)) main->addHandler([this](float) { changeColor(false); });
  if (auto* shade = sliderOf(colorPalleteDark)) shade->addHandler([this](float) { changeColor(true); });
  if (auto* sat = sliderOf(slider_sat)) {
    sat->addHandler([this](float) { changeSaturation(); });
    sat->setValue(0.5f, false);
  }
  const Result<std::vector<StoredColour>> palette = ManejadorDatos::Instance().ObtenerColores();
  if (palette)
    for (const StoredColour& c : *palette) handleColor(fromStored(c));
  else platform::log("stored palette could not be read, starting with an empty palette: " + palette.error());
  changeSaturation();
}

// Only shows a swatch and stores nothing, because start() also calls it for colours that are
// already in the store.
void ColorPickerV::handleColor(Colour c) {
  platform::SceneObject* grid = panel_color.get();
  const platform::SceneObject* tmpl = prefab_color.get();
  if (grid == nullptr || tmpl == nullptr) return;
  platform::SceneObject& swatch = engine()->instantiate(*tmpl, grid);
  swatch.setActive(true);
  if (auto* image = editor::imageOf(&swatch)) image->setColour(c);
  // Each new swatch takes place 2 and pushes the earlier ones back: adding A, B and C leaves them
  // as C, B, A from there on.
  swatch.setSiblingIndex(2);
  if (auto* layout = grid->get<platform::GridLayout>()) layout->constraintCount += 1;
}

void ColorPickerV::addColor() {
  const platform::Image* preview = editor::imageOf(colorShow.get());
  if (preview == nullptr) return;
  // The same quantised value is stored and shown, since colorController deletes an entry by the
  // colour its swatch displays.
  const Colour c = colour::quantised(preview->colour());
  if (Status stored = ManejadorDatos::Instance().guardarColor(toStored(c)); !stored) {
    // Nothing is shown that would not come back after a restart.
    engine()->failures().report("colour could not be stored", stored.error());
    return;
  }
  handleColor(c);
  if (auto* atHand = colour::ColourAtHand::instance.get()) atHand->paletteChanged();
  editor::setShown(panel_colorPicker, false);
}

// Reads the strip's pixel under its handle. When a piece is missing it returns transparent black,
// which callers multiply like any other colour.
Colour ColorPickerV::changeColorDarker(bool isDark) {
  platform::SceneObject* strip = (isDark ? colorPalleteDark : colorPallete).get();
  platform::SceneObject* handle = (isDark ? colorPickerDark : colorPicker).get();
  const platform::Image* image = editor::imageOf(strip);
  if (strip == nullptr || handle == nullptr || image == nullptr || !image->sprite()) return {0, 0, 0, 0};
  const platform::Sprite& texture = *image->sprite();
  const int w = texture.width();
  const float x = handle->localPosition().x;
  // The height comes from the strip, not the handle, so sliding the handle changes only the
  // column.
  const float y = strip->localPosition().y;
  const float rectWidth = strip->localRect().w;
  // Scales from strip width to texture width: on a 512 wide strip with a 256 pixel texture, x =
  // 100 gives column 50, and x = 512 gives 256, which the clamp brings to 255.
  int column = static_cast<int>(std::trunc(x * (static_cast<float>(w) / rectWidth)));
  // The fraction is dropped before 1 is added: y = 12.7 gives row 13, y = -0.5 gives row 1.
  int row = static_cast<int>(std::trunc(y)) + 1;
  // The strips clamp to their edges.
  column = std::clamp(column, 0, w - 1);
  row = std::clamp(row, 0, texture.height() - 1);
  const platform::Sprite::Rgba p = texture.pixelAt(column, row);
  return colour::fromColour8({p.r, p.g, p.b, p.a});
}

// Both strips are read whichever one moved; the flag only swaps the two factors.
void ColorPickerV::changeColor(bool isDark) {
  const Colour a = changeColorDarker(isDark);
  const Colour b = changeColorDarker(!isDark);
  showPreview(colour::multiply(a, b));
}

// Starts again from the strips instead of the preview, because a preview at saturation 0 is grey
// and has no hue left to bring back.
void ColorPickerV::changeSaturation() {
  const Colour shade = changeColorDarker(true);
  const Colour main = changeColorDarker(false);
  showPreview(colour::multiply(shade, main));
}

// Updates the preview and the code field but does not tint the open part.
void ColorPickerV::showPreview(Colour product) {
  auto* preview = editor::imageOf(colorShow.get());
  if (preview == nullptr) return;
  preview->setColour(getStaturation(colour::toColour8(product)));
  if (auto* field = colour::HexField::instance.get()) field->show(preview->colour());
}

Colour ColorPickerV::previewColour() const {
  const platform::Image* preview = editor::imageOf(colorShow.get());
  return preview != nullptr ? preview->colour() : Colour{1, 1, 1, 1};
}

// Sets the preview directly, past getStaturation(), so the picked saturation survives until a
// strip or the saturation slider next moves and the preview is computed afresh.
void ColorPickerV::takeColour(Colour c, bool fromCodeField) {
  const Colour picked = colour::quantised(c);
  if (auto* preview = editor::imageOf(colorShow.get())) preview->setColour(picked);
  if (auto* field = colour::HexField::instance.get(); field != nullptr && !fromCodeField) field->show(picked);
  colour::tintOpenPart(*engine(), picked, true);
}

// Replaces the saturation rather than scaling it: pure red (1, 0, 0) at 0.5 becomes (1, 0.5, 0.5)
// before quantising. Without a slider the value is 0 and the result is grey.
Colour ColorPickerV::getStaturation(colour::Colour8 color_Actual) {
  const platform::Slider* sat = sliderOf(slider_sat);
  const float s = sat != nullptr ? sat->value() : 0.0f;
  colour::Hsv hsv = colour::rgbToHsv(colour::fromColour8(color_Actual));
  hsv.s = s;
  return colour::quantised(colour::hsvToRgb(hsv));
}

void ColorPickerV::openPicker() { editor::setShown(panel_colorPicker, true); }
void ColorPickerV::closePicker() { editor::setShown(panel_colorPicker, false); }

}  // namespace quilmera
