// FigureLife: on a figure (the editor's own and each character on the
// scene) it breathes, the whole figure settling by a few screen pixels and
// rising back, and blinks every two to three seconds, the eyes and pupils
// closing about the eye line for a fifth of a second. Both are draw poses
// (platform/engine/render/draw_pose.h): no part's sprite, colour, position,
// rotation or scale changes, nor anything stored. Its timing follows app
// time from a start of its own that comes from the figure's name, so two
// characters do not breathe or blink together and a run is repeatable; all
// move on fifteen ticks a second they share. The breath moves by whole
// pixels, so the frame changes only a few times a second and each change
// reuses the figure's drawn copies.
#pragma once

#include <cstdint>

#include "editor/life_switch.h"
#include "platform/engine/core/behaviour.h"

namespace quilmera::editor {

// Where the figure stands at app time t (seconds since its own start).
struct LifePose {
  float breath = 0;  // share of the breath's depth, 0 (at rest) .. 1
  float eyes = 1;    // the eyes' height, 1 open .. small closed
  float lids = 1;    // the eyes' shade: shut, they darken to their lashes' line
};
LifePose lifePoseAt(double t);

class FigureLife : public platform::BehaviourOf<FigureLife> {
 public:
  void setSwitch(const LifeSwitch* life) { life_ = life; }
  void start() override;
  void update() override;
  void onDisable() override;

 private:
  void pose(const LifePose& p);
  const LifeSwitch* life_ = nullptr;
  double startsAt_ = 0;
};

}  // namespace quilmera::editor
