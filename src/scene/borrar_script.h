// BorrarScript: the trash ("borrar1.1"), shown in a bottom corner of the stage
// while something is dragged. It takes only the object being dragged (see
// DragScript): that object lights it up while its body is over it, and
// leaves the scene once the drag's touch or the object's centre reaches it.
// Whatever else stands under the trash when it appears stays where it is.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::scene {

class BorrarScript : public platform::BehaviourOf<BorrarScript> {
 public:
  platform::ObjectHandle buttonClick;  // carries the click sound played on a deletion

  // Whether the scene point (the drag's touch) is on the trash.
  bool holds(platform::Vec2 scenePoint) const;
  // Whether the object's body is over the trash's body.
  bool covers(const platform::SceneObject& dragged) const;
  // The lit look while a dragged object is over the trash.
  void setLit(bool lit);
  bool lit() const { return lit_; }
  // Deletes the dragged object from the scene and the stored scene, then hides the trash.
  void take(platform::SceneObject& dragged);
  // Showing and hiding for a drag: hidden, it is never lit.
  void showForDrag(bool shown);

  void awake() override;

 private:
  bool lit_ = false;
  platform::Colour restColour_;
  platform::Vec3 restScale_{1, 1, 1};
};

}  // namespace quilmera::scene
