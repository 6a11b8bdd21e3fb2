/*
 * Works out which part of the figure the open options panel stands for and colours its image,
 * along with the parts tinted together with it. The panel's name is read afresh on each call, so
 * the tint follows whichever panel is shown at that moment.
 */
#include "colour/tint_target.h"

#include "colour/hair_link.h"
#include "editor/scene_access.h"
#include "platform/engine/render/image.h"

namespace quilmera::colour {

std::optional<std::string> openCategory(platform::Engine& engine) {
  const platform::SceneObject* panel = editor::findShownWithTag(engine, "panel");
  if (panel == nullptr) return std::nullopt;
  const std::string& name = panel->name();
  // Cuts the five letters of "PANEL" off: "PANELojos" gives "ojos", while five characters or fewer
  // give an empty category.
  return name.size() > 5 ? name.substr(5) : std::string();
}

std::string tintedPart(const std::string& category, bool redirectEyes) {
  return redirectEyes && category == "ojos" ? std::string("pupila") : category;
}

void tintPart(platform::Engine& engine, const std::string& part, platform::Colour c) {
  if (auto* image = editor::imageOf(editor::findShown(engine, part))) image->setColour(c);
}

bool tintOpenPart(platform::Engine& engine, platform::Colour c, bool redirectEyes) {
  const auto category = openCategory(engine);
  if (!category) return false;
  for (const std::string& part : tintedTogether(tintedPart(*category, redirectEyes), HairLink::hairLinked()))
    tintPart(engine, part, c);
  return true;
}

}  // namespace quilmera::colour
