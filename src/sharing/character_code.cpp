/*
 * Shares the edited character as a text code and opens a character from such a code. The code card
 * is filled from the editor's current elements, and its copy button uses the code remembered in
 * shown_ until the card is closed. The entry panel goes the other way: its field is filled by
 * typing or pasting, and only confirming decodes the text and replaces the edited character.
 * Panels and labels are looked up by name on each use, so no pointers to them are kept between
 * calls.
 */
#include "sharing/character_code.h"

#include "editor/encontrar_objeto_inactivo.h"
#include "editor/part_turns.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/ui/text_input.h"
#include "platform/services/services.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"
#include "sharing/shared_look.h"

namespace quilmera::sharing {
namespace {

using platform::SceneObject;

constexpr const char* kCodeCard = "panelCodigo";
constexpr const char* kCodeEntry = "panelEnterCode";
constexpr const char* kCodeHint =
    platform::translatable("Anyone with Quilmera can open it: My characters, Enter code.");

// A panel of the editor's canvas, shown or not.
SceneObject* panel(ControlJuego& juego, const char* name) {
  return EncontrarObjetoInactivo::EncontrarObjeto(juego.engine()->scenes().findAnyPreferShown("Canvas"), name);
}

void setText(SceneObject* holder, const char* name, const std::string& text) {
  editor::setLabelText(EncontrarObjetoInactivo::EncontrarObjeto(holder, name), text);
}

// The code in groups of five, so it reads and types easily and a long one
// breaks between groups; blanks are ignored when a code is entered.
std::string groupedForReading(const std::string& code) {
  std::string text;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // The blank goes before a group, so there is none at either end: 12 characters become groups
    // of 5, 5 and 2, and 10 become two groups of 5.
    if (i > 0 && i % 5 == 0) text += ' ';
    text += code[i];
  }
  return text;
}

// Null when the field object or its text input is missing; callers test for that.
platform::TextInput* codeField(SceneObject* entry) {
  SceneObject* field = EncontrarObjetoInactivo::EncontrarObjeto(entry, "inputCodigo");
  return field ? field->get<platform::TextInput>() : nullptr;
}

}  // namespace

void CharacterCode::menuCommand(const std::string& word) {
  if (word != "code") return;
  ControlJuego& juego = controller();
  const Result<ShareCode> code = encodeShareCode(sharedLookOf(juego.editorElements(), juego.initialPositions()));
  if (!code) {
    platform::log("no share code: " + code.error());
    juego.PonerTextoPanel("panelConfirmacion", platform::tr("NO CODE"), platform::tr(code.error()), "btnCerrar", {},
                          false);
    return;
  }
  SceneObject* card = panel(juego, kCodeCard);
  if (card == nullptr) return;
  // Kept without the blanks, since this is what gets copied; the grouping is only for the card.
  shown_ = code->text;
  setText(card, "textoCodigo", groupedForReading(shown_));
  // With fewer than 8 tint bits the note about rounded colours takes the place of the hint on how
  // to open the code.
  setText(card, "textoEstadoCodigo",
          platform::tr(code->tintBits < 8 ? "Colours are rounded a little to keep the code short." : kCodeHint));
  card->setActive(true);
}

void CharacterCode::copiarCodigo() {
  ControlJuego& juego = controller();
  juego.sonidoClick();
  // Empty until a code has been shown, and again after the card is closed; the clipboard is then
  // left as it was.
  if (shown_.empty()) return;
  juego.engine()->services().clipboard().setText(shown_);
  setText(panel(juego, kCodeCard), "textoEstadoCodigo",
          platform::tr("Copied! Paste it anywhere to share your character."));
}

void CharacterCode::closeCodeCard() {
  controller().sonidoClick();
  shown_.clear();
  if (SceneObject* card = panel(controller(), kCodeCard)) card->setActive(false);
}

void CharacterCode::openCodeEntry() {
  ControlJuego& juego = controller();
  juego.sonidoClick();
  SceneObject* entry = panel(juego, kCodeEntry);
  if (entry == nullptr) return;
  entry->setActive(true);
  // Clears the error of an earlier attempt, which would otherwise still show beside the emptied
  // field.
  setText(entry, "textoErrorCodigo", "");
  if (platform::TextInput* field = codeField(entry)) {
    field->setText("");
    // So a paste (ctrl+v) or typing goes straight in.
    juego.engine()->setFocusedInput(EncontrarObjetoInactivo::EncontrarObjeto(entry, "inputCodigo"));
  }
}

void CharacterCode::pasteCode() {
  ControlJuego& juego = controller();
  juego.sonidoClick();
  // Replaces the whole text of the field; nothing is decoded until the user confirms.
  if (platform::TextInput* field = codeField(panel(juego, kCodeEntry)))
    field->setText(juego.engine()->services().clipboard().text());
}

void CharacterCode::confirmarCodigo() {
  ControlJuego& juego = controller();
  juego.sonidoClick();
  SceneObject* entry = panel(juego, kCodeEntry);
  platform::TextInput* field = codeField(entry);
  if (field == nullptr) return;
  const Result<SharedLook> look = decodeShareCode(field->text());
  // A code that cannot be decoded leaves the panel open with the text in place, so it can be
  // corrected, and the edited character is untouched.
  if (!look) {
    setText(entry, "textoErrorCodigo", platform::tr(look.error()));
    return;
  }
  entry->setActive(false);
  juego.engine()->setFocusedInput(nullptr);
  Personaje record;
  record.Elementos = elementosOf(*look, juego.initialPositions());
  // Must come before the loop below, which clears mirroring on the parts shown in the editor, and
  // those have to be the new character's.
  juego.openCharacter(std::move(record), std::nullopt);
  // Placing never undoes a mirror; the code says which parts are mirrored.
  for (std::size_t p = 0; p < kSharedParts; ++p)
    if (!(*look)[p].mirrored)
      if (SceneObject* part = editor::findShown(*juego.engine(), sharedCategories()[p]))
        editor::setMirrored(*part, false);
  platform::log("character opened from a share code");
}

void CharacterCode::closeCodeEntry() {
  controller().sonidoClick();
  if (SceneObject* entry = panel(controller(), kCodeEntry)) entry->setActive(false);
  // Focus is released even when the panel is not found, so typing does not keep going to its
  // field.
  controller().engine()->setFocusedInput(nullptr);
}

}  // namespace quilmera::sharing
