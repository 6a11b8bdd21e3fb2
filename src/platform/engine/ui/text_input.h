// TextInput: an editable one-line text field. A press focuses it; typing
// (SDL text input events or the driver's `type`) edits it at the caret. An
// input method's text being composed shows at the caret, apart from the
// text, until the method commits it (as typed text) or drops it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/core/key_chord.h"
#include "platform/engine/render/label.h"
#include "platform/engine/ui/ui_control.h"
#include "platform/system/clipboard.h"

namespace quilmera::platform {

class TextInput : public ComponentOf<TextInput, UiControl> {
 public:
  const std::string& text() const { return text_; }
  // Sets the text (cut to the character limit, at the end of its last whole
  // word when one fits), caret at the end.
  void setText(std::string t);
  // 0: no limit. Counted in characters (UTF-8 code points).
  int characterLimit() const { return limit_; }
  // Characters that still fit under the limit; -1 without a limit.
  int roomLeft() const;
  void setCharacterLimit(int n) { limit_ = n; }
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string p);
  // The placeholder in the interface language, shown again on a change of
  // language (retranslate), as Label::setTranslatedText.
  void setTranslatedPlaceholder(std::string english);
  void retranslate();
  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& s) { style_ = s; }
  bool focused() const { return focused_; }
  void setFocused(bool on);
  // Caret position in characters.
  int caret() const { return caret_; }
  // Inserts UTF-8 text at the caret (respecting the limit, cut like setText).
  void typeText(const std::string& utf8);
  void backspace();
  void moveCaret(int delta);
  // Editing keys while focused: backspace, left, right, home, end, ctrl+v
  // pasting the clipboard as typed text (line breaks dropped, the limit
  // kept) and ctrl+c copying the text. False for any other key.
  bool editingKey(const KeyChord& key, Clipboard* clipboard);
  // The input method's composition ("" when none), shown at the caret; the
  // limit does not cut it, since the method may still shorten it.
  const std::string& preedit() const { return preedit_; }
  void setPreedit(std::string text);
  // Runs after each change of the text.
  void setOnChanged(std::function<void(const std::string&)> fn) { onChanged_ = std::move(fn); }
  void pointerUp(Vec2, bool inside) override;
  std::optional<FieldLook> field() const override {
    return FieldLook{text_, placeholder_, style_, focused_, caret_, preedit_};
  }

 private:
  void changed();
  std::string text_;
  std::string placeholder_;
  std::string englishPlaceholder_;
  std::string preedit_;
  TextStyle style_;
  int limit_ = 0;
  int caret_ = 0;
  bool focused_ = false;
  std::function<void(const std::string&)> onChanged_;
};

}  // namespace quilmera::platform
