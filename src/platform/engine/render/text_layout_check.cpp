#include "platform/engine/render/text_layout_check.h"

#include <algorithm>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/control_look.h"
#include "platform/engine/render/renderer.h"

namespace quilmera::platform {

namespace {

// Overlaps narrower than this, in frame pixels, are a glyph's edge or a
// rounded corner's empty square, not text hidden.
constexpr int kSliver = 3;

bool within(const SceneObject* o, const SceneObject* root) {
  for (; o != nullptr; o = o->parent())
    if (o == root) return true;
  return false;
}

}  // namespace

std::string pathFromRoot(const SceneObject& o) {
  std::string path = o.name();
  for (const SceneObject* p = o.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

std::vector<std::string> cutTexts(const Renderer& renderer) {
  std::vector<std::string> cut;
  for (const Renderer::DrawnText& t : renderer.drawnTexts())
    if (t.cut) cut.push_back(pathFromRoot(*t.object));
  return cut;
}

std::vector<CoveredText> coveredTexts(const Renderer& renderer) {
  std::vector<CoveredText> covered;
  const std::vector<Renderer::DrawnText>& texts = renderer.drawnTexts();
  const PixelBox screen{0, 0, renderer.fit().width, renderer.fit().height};
  for (const Renderer::DrawnControl& c : renderer.drawnControls()) {
    // A shade over the whole screen (a menu's backdrop) dims what it covers
    // on purpose, and a scroll area holds texts rather than stands over them.
    if (c.holdsOthers || cut(c.box, screen) == screen) continue;
    for (std::size_t i = 0; i < std::min(c.textsBefore, texts.size()); ++i) {
      const Renderer::DrawnText& t = texts[i];
      // The label's card: its parent, or its button's parent for a button's text.
      const SceneObject* card = t.object->parent();
      if (card != nullptr && card->get<ControlLook>() != nullptr) card = card->parent();
      if (card == nullptr || !within(c.object, card) || within(t.object, c.object)) continue;
      const PixelBox both = cut(t.box, c.box);
      if (both.x1 - both.x0 < kSliver || both.y1 - both.y0 < kSliver) continue;
      covered.push_back({pathFromRoot(*t.object), c.object->name()});
    }
  }
  return covered;
}

}  // namespace quilmera::platform
