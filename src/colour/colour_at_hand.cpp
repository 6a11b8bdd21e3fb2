/*
 * Keeps the colour rows in step with the options panel that is open. On each frame lateUpdate asks
 * openPanel for the current panel; when it differs from the remembered one, show takes the
 * category from the panel's name, sets what is visible, shortens the panel and fills both rows. A
 * palette change only raises a flag, which the same frame pass turns into a rebuild of the saved
 * row once the rows are visible.
 */
#include "colour/colour_at_hand.h"

#include <vector>

#include "colour/curated_colours.h"
#include "colour/hair_link.h"
#include "editor/category_model.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"
#include "records/manejador_datos.h"

namespace quilmera::colour {

namespace {

constexpr std::string_view kPanelPrefix = "ScrollRectOpciones";
constexpr std::string_view kPanelTag = "pnlElemento";

// A destroyed child can stay listed for a while, which is why openPanel also tests destroyPending.
void clearChildren(platform::SceneObject& parent) {
  for (const auto& child : parent.children()) {
    // Hidden at once, so the rebuilt ones of the same names are the ones found.
    child->setActive(false);
    child->destroy();
  }
}

}  // namespace

platform::SingleInstance<ColourAtHand> ColourAtHand::instance;
void ColourAtHand::awake() {
  if (!instance.claim(*this)) object().destroy();
}
void ColourAtHand::onDestroy() { instance.release(*this); }

// Hidden panels and those waiting to be destroyed are passed over; the first match in child order
// wins.
platform::SceneObject* ColourAtHand::openPanel() const {
  platform::SceneObject* area = options.get();
  if (area == nullptr) return nullptr;
  for (const auto& child : area->children())
    if (child->activeSelf() && !child->destroyPending() && child->tag() == kPanelTag &&
        child->name().starts_with(kPanelPrefix))
      return child.get();
  return nullptr;
}

void ColourAtHand::lateUpdate() {
  platform::SceneObject* panel = openPanel();
  // known_ forces the first pass through show even with no panel open: a null panel equals the
  // empty handle, and the rows would otherwise keep the visibility the scene gave them.
  if (!known_ || panel != shownPanel_.get()) {
    known_ = true;
    shownPanel_ = platform::ObjectHandle(panel);
    show(panel);
  }
  // While the rows are hidden the flag stays set, so several palette changes cost one rebuild.
  // After show has run buildSaved the flag is already down and nothing is built twice.
  if (paletteDirty_ && editor::isShown(rows)) buildSaved();
}

void ColourAtHand::show(platform::SceneObject* panel) {
  // "ScrollRectOpcionesojos" gives "ojos". openPanel returns only names with the prefix, so substr
  // cannot start past the end.
  const std::string category = panel ? panel->name().substr(kPanelPrefix.size()) : std::string();
  const bool colour = panel != nullptr && editor::inList(editor::kItemsColorBoton, category);
  editor::setShown(hairLink, colour && isHairPart(category));
  editor::setShown(rows, colour);
  if (!colour) return;
  // The panel ends above the rows; its grid keeps its top row in place.
  platform::RectLayout layout = panel->layout();
  // These are fixed values, not steps from the current layout, so showing the same panel again
  // does not shrink it further.
  layout.anchorMin = {0, 0};
  layout.anchorMax = {1, 1};
  layout.pivot = {0.5f, 0};
  layout.size = {0, -rowsHeight};
  panel->setLayout(layout);
  panel->setLocalPosition({0, rowsHeight, 0});
  buildCurated(category);
  buildSaved();
}

platform::SceneObject* ColourAtHand::addSwatch(platform::SceneObject& grid, int position, platform::Colour c) {
  const platform::SceneObject* tmpl = swatchTemplate.get();
  if (tmpl == nullptr) return nullptr;
  platform::SceneObject& swatch = engine()->instantiate(*tmpl, &grid);
  swatch.setName("swatch_" + std::to_string(position));
  swatch.setActive(true);
  if (auto* image = editor::imageOf(&swatch)) image->setColour(c);
  if (platform::SceneObject* cross = swatch.findChild("btnBorrar")) cross->setActive(false);
  return &swatch;
}

void ColourAtHand::buildCurated(const std::string& category) {
  platform::SceneObject* list = curated.get();
  const platform::SceneObject* tmpl = rowTemplate.get();
  if (list == nullptr || tmpl == nullptr) return;
  clearChildren(*list);
  for (const CuratedRow& row : curatedRowsFor(category)) {
    platform::SceneObject& made = engine()->instantiate(*tmpl, list);
    made.setName(std::string(row.name));
    made.setActive(true);
    editor::setLabelText(made.findChild("Title"), platform::tr(row.title));
    platform::SceneObject* grid = made.findDescendant("Swatches");
    if (grid == nullptr) continue;
    int i = 0;
    for (std::uint32_t rgb : row.colours) addSwatch(*grid, i++, fromRgb(rgb));
  }
}

void ColourAtHand::buildSaved() {
  // Lowered before the read, so a failing store is logged once and not on every frame; the next
  // palette or panel change tries again.
  paletteDirty_ = false;
  platform::SceneObject* grid = saved.get();
  if (grid == nullptr) return;
  clearChildren(*grid);
  const Result<std::vector<StoredColour>> palette = ManejadorDatos::Instance().ObtenerColores();
  if (!palette) platform::log("the saved colours could not be read for the row under the options: " + palette.error());
  // A failed read counts as an empty palette: the old swatches are gone and the hint shows.
  const std::size_t n = palette ? palette->size() : 0;
  editor::setShown(savedHint, n == 0);
  // Newest first, as in the picker's palette.
  for (std::size_t k = 0; k < n; ++k) {
    // With three stored colours, k = 0, 1, 2 reads entries 2, 1, 0, so "swatch_0" is the newest
    // one.
    const StoredColour& c = (*palette)[n - 1 - k];
    addSwatch(*grid, static_cast<int>(k), {c.r, c.g, c.b, c.a});
  }
}

}  // namespace quilmera::colour
