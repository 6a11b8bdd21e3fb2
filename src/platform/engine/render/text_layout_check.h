// Checks of how the interface's texts lie in the frame the renderer last
// composed, for the driver and tests: texts cut at their rect, and texts that
// a control of their own card is drawn over (a close button over a title
// that grew in another language).
#pragma once

#include <string>
#include <vector>

namespace quilmera::platform {

class Renderer;
class SceneObject;

// The object's path from its root ("Canvas/Card/Title").
std::string pathFromRoot(const SceneObject& o);

// The labels whose text did not fit their rect even at the smallest size
// and is cut, in drawing order.
std::vector<std::string> cutTexts(const Renderer& renderer);

// A label's text with a control drawn over it: the control lies in the
// label's card (the label's parent, or its button's parent for a button's
// text), is not the label's own button, nor a scroll area or a shade over
// the whole screen, and the two overlap by more than a sliver.
struct CoveredText {
  std::string text;     // the label's path from its root
  std::string control;  // the control's name
};
std::vector<CoveredText> coveredTexts(const Renderer& renderer);

}  // namespace quilmera::platform
