// HsbPicker: a hue strip and a saturation/brightness square, dragged by
// touch (a tap moves the handle there). After each change it reports hue,
// saturation, brightness and alpha, each 0..1, to its handlers. The strip's
// and the square's pictures are made here; the square follows the hue.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::platform {

class HsbPicker : public BehaviourOf<HsbPicker> {
 public:
  using Handler = std::function<void(Colour hsba)>;

  // --- scene references (each an object with an image)
  ObjectHandle hueStrip;      // vertical: hue 0 at the bottom, 1 at the top
  ObjectHandle hueHandle;     // child of hueStrip
  ObjectHandle square;        // saturation left to right, brightness bottom to top
  ObjectHandle squareHandle;  // child of square

  void addHandler(Handler fn) { handlers_.push_back(std::move(fn)); }
  Colour hsba() const { return {hue_, saturation_, brightness_, 1.0f}; }
  // Sets the pick (each clamped to 0..1) and reports it.
  void pick(float hue, float saturation, float brightness);

  void start() override;
  void update() override;

 private:
  enum class Drag { None, Hue, Square };
  void dragTo(Vec2 scenePoint);
  void placeHandles();
  void paintSquare();

  float hue_ = 0, saturation_ = 1, brightness_ = 1;
  float paintedHue_ = -1;
  Drag drag_ = Drag::None;
  std::vector<Handler> handlers_;
};

}  // namespace quilmera::platform
