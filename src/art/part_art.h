// The vector art of the character parts, for drawing at any size while the
// app runs: the same drawing code that made the packaged part sprites, so a
// figure drawn larger than the screen is as sharp as its size allows instead
// of an enlarged packaged picture.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "draw.h"

namespace quilmera::art {

class PartArt {
 public:
  // Every part set of the figure, learnt once (safe from any thread).
  static const PartArt& shared();

  // Whether `sprite` ("cabelloFrente_12", "ojosCompra_3") is a part drawn here.
  bool has(std::string_view sprite) const;
  // Draws it through the canvas's context as the caller set it up: user space
  // is the part's canvas (kFigureW × kFigureH, y down). False when unknown.
  bool draw(std::string_view sprite, Canvas& canvas) const;

 private:
  PartArt();
  struct Set {
    int count = 0;
    std::function<void(int, Canvas&)> draw;
  };
  const Set* find(std::string_view sprite, int& index) const;
  std::map<std::string, Set, std::less<>> sets_;
};

}  // namespace quilmera::art
