#include "colour/raised_figure.h"

#include "editor/columns.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"

namespace quilmera::colour {

void RaisedFigure::onEnable() {
  platform::SceneObject* o = figure.get();
  if (o == nullptr || raised_) return;
  // Two columns: the card stands in the other one, the figure stays as it is.
  if (editor::twoColumns(engine()->screen().visibleSize())) return;
  restPosition_ = o->localPosition();
  restScale_ = o->localScale();
  o->setLocalPosition({restPosition_.x, raisedY, restPosition_.z});
  o->setLocalScale({raisedScale, raisedScale, restScale_.z});
  raised_ = true;
}

void RaisedFigure::onDisable() {
  platform::SceneObject* o = figure.get();
  if (o == nullptr || !raised_) return;
  o->setLocalPosition(restPosition_);
  o->setLocalScale(restScale_);
  raised_ = false;
}

}  // namespace quilmera::colour
