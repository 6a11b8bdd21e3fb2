/*
 * Keeps the text field and the picked colour in agreement in both directions. A colour from
 * elsewhere comes in through show and is written as text; typed text goes through changed, which
 * parses it and hands a good code to the picker. The writing_ flag keeps the first path from
 * setting off the second.
 */
#include "colour/hex_field.h"

#include "colour/color_picker_v.h"
#include "colour/colour_code.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/text_input.h"
#include "platform/services/services.h"
#include "platform/system/clipboard.h"

namespace quilmera::colour {

platform::SingleInstance<HexField> HexField::instance;

void HexField::awake() {
  if (!instance.claim(*this)) object().destroy();
}
void HexField::onDestroy() { instance.release(*this); }

void HexField::start() {
  if (auto* input = object().get<platform::TextInput>()) {
    input->setOnChanged([this](const std::string& text) { changed(text); });
    // The field first shows when the picker opens, after the preview was set.
    if (auto* picker = ColorPickerV::instance.get()) code_ = colourCode(toColour8(picker->previewColour()));
    setText(code_);
  }
}

void HexField::setText(const std::string& text) {
  auto* input = object().get<platform::TextInput>();
  if (input == nullptr) return;
  // Up only during the call, so a change reported from within setText is ignored by changed.
  writing_ = true;
  input->setText(text);
  writing_ = false;
}

void HexField::show(platform::Colour c) {
  code_ = colourCode(toColour8(c));
  setText(code_);
  editor::setShown(invalidMark, false);
}

void HexField::changed(const std::string& text) {
  if (writing_) return;
  std::optional<Colour8> c = parseColourCode(text);
  // A code pasted behind a code already there: the pasted one counts.
  const std::size_t hash = text.rfind('#');
  // "#112233#abc" is no code as a whole, but the part before the last "#" is one, so "#abc" is
  // tried and replaces the text. If that tail is no code either, the text stays and is marked.
  if (!c && hash != std::string::npos && hash > 0 && parseColourCode(std::string_view(text).substr(0, hash))) {
    const std::string pasted = text.substr(hash);
    if ((c = parseColourCode(pasted))) setText(pasted);
  }
  editor::setShown(invalidMark, !c);
  if (!c) return;
  // Set only past the check, so copyCode still has the last good code while refused text stands in
  // the field. It is the full form: typing "#abc" copies "#AABBCC".
  code_ = colourCode(*c);
  if (auto* picker = ColorPickerV::instance.get()) picker->takeColour(fromColour8(*c), true);
}

void HexField::copyCode() { engine()->services().clipboard().setText(code_); }

}  // namespace quilmera::colour
