// Text field editing on UTF-8 text, counted in code points.
#include "platform/engine/ui/text_input.h"

#include <algorithm>

#include "platform/engine/core/engine.h"
#include "platform/system/translations.h"

namespace quilmera::platform {

namespace {
// UTF-8 marks every byte after a character's first as 10xxxxxx, so counting the other bytes counts
// code points: "é" is two bytes and one code point.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int codePoints(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !continuation(c); }));
}

// Byte offset of code point n.
std::size_t byteAt(const std::string& s, int n) {
  std::size_t i = 0;
  for (int k = 0; k < n && i < s.size(); ++k) {
    ++i;
    while (i < s.size() && continuation(s[i])) ++i;
  }
  return i;
}
bool blank(char c) { return c == ' ' || c == '\t'; }

// Cuts `s` to `n` characters, before the word the cut would split when an
// earlier blank leaves something to keep (a single long word is cut in it).
void cutToRoom(std::string& s, int n) {
  if (n <= 0) {
    s.clear();
    return;
  }
  if (codePoints(s) <= n) return;
  // The text is longer than n and n is at least 1, so both s[cut] and s[cut - 1] exist.
  std::size_t cut = byteAt(s, n);
  if (!blank(s[cut]) && !blank(s[cut - 1])) {
    const std::size_t space = s.find_last_of(" \t", cut - 1);
    // "hello world" cut to 8 would split the second word, so it ends at the blank, 5 bytes in, as
    // "hello"; a blank at 0 is passed over since it would leave nothing.
    if (space != std::string::npos && space > 0) cut = space;
  }
  s.resize(cut);
}
}  // namespace

// The limit can be lowered without cutting the text, so the difference may be negative and is held
// at 0.
int TextInput::roomLeft() const { return limit_ > 0 ? std::max(0, limit_ - codePoints(text_)) : -1; }

void TextInput::setPlaceholder(std::string p) {
  englishPlaceholder_.clear();
  if (p == placeholder_) return;
  placeholder_ = std::move(p);
  touchVisuals();
}

void TextInput::setTranslatedPlaceholder(std::string english) {
  // setPlaceholder clears englishPlaceholder_, so the English text is stored after it; the other
  // order would leave retranslate nothing to work with.
  setPlaceholder(tr(english));
  englishPlaceholder_ = std::move(english);
}

void TextInput::retranslate() {
  if (!englishPlaceholder_.empty()) setTranslatedPlaceholder(std::move(englishPlaceholder_));
}

void TextInput::setText(std::string t) {
  if (limit_ > 0) cutToRoom(t, limit_);
  text_ = std::move(t);
  caret_ = codePoints(text_);
  changed();
}

void TextInput::setFocused(bool on) {
  if (focused_ == on) return;
  focused_ = on;
  // A composition belongs to the focus it began in.
  if (!on) preedit_.clear();
  touchVisuals();
}

void TextInput::setPreedit(std::string text) {
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  if (text == preedit_) return;
  preedit_ = std::move(text);
  touchVisuals();
}

void TextInput::typeText(const std::string& utf8) {
  // Committed text ends the composition it came from.
  if (!preedit_.empty()) {
    preedit_.clear();
    touchVisuals();
  }
  std::string add = utf8;
  std::erase_if(add, [](char c) { return c == '\n' || c == '\r'; });
  // roomLeft is -1 without a limit, which cutToRoom would take as no room and clear the text,
  // hence the check.
  if (limit_ > 0) cutToRoom(add, roomLeft());
  if (add.empty()) return;
  // caret_ counts code points while insert takes bytes, so byteAt converts.
  text_.insert(byteAt(text_, caret_), add);
  caret_ += codePoints(add);
  changed();
}

void TextInput::backspace() {
  if (caret_ <= 0) return;
  const std::size_t from = byteAt(text_, caret_ - 1), to = byteAt(text_, caret_);
  text_.erase(from, to - from);
  --caret_;
  changed();
}

void TextInput::moveCaret(int delta) {
  caret_ = std::clamp(caret_ + delta, 0, codePoints(text_));
  touchVisuals();
}

// Returns true for a known key even when nothing changed, such as backspace at the start. Shift
// does not matter for the plain keys; without a clipboard, ctrl+v and ctrl+c count as unhandled.
bool TextInput::editingKey(const KeyChord& key, Clipboard* clipboard) {
  const bool plain = !key.ctrl && !key.alt;
  if (plain && key.key == "backspace") backspace();
  else if (plain && key.key == "left") moveCaret(-1);
  else if (plain && key.key == "right") moveCaret(1);
  else if (plain && key.key == "home") moveCaret(-caret_);
  else if (plain && key.key == "end") moveCaret(codePoints(text_) - caret_);
  else if (key.ctrl && !key.alt && !key.shift && key.key == "v" && clipboard) typeText(clipboard->text());
  else if (key.ctrl && !key.alt && !key.shift && key.key == "c" && clipboard) clipboard->setText(text_);
  else return false;
  return true;
}

void TextInput::pointerUp(Vec2, bool inside) {
  if (inside && interactable() && engine()) engine()->setFocusedInput(&object());
}

void TextInput::changed() {
  touchVisuals();
  if (onChanged_) onChanged_(text_);
}

}  // namespace quilmera::platform
