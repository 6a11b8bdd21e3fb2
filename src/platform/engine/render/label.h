// Label: text drawn in its object's rect (fonts and fallback: text_raster.h).
#pragma once

#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/geometry.h"

namespace quilmera::platform {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 40;  // in reference-screen units
  Colour colour{0, 0, 0, 1};
  HAlign hAlign = HAlign::Centre;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  bool bold = false;
  // Room kept clear inside the rect on every side (reference units): text
  // on a pill or card does not touch its edge.
  float padding = 0;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class Label : public ComponentOf<Label> {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t);
  // Shows `english` in the interface language and keeps it, so that a
  // change of language shows it again (retranslate). setText forgets it.
  void setTranslatedText(std::string english);
  void retranslate();
  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& s);
  void setColour(Colour c);
  Colour colour() const { return style_.colour; }

 private:
  std::string text_;
  std::string english_;
  TextStyle style_;
};

}  // namespace quilmera::platform
