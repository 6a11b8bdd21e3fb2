/*
 * Fills the empty options area with one tile for each button of the category bar on show. Each
 * frame, after the other updates, it compares that bar with the one the tiles were built for,
 * rebuilds them if it differs, and shows or hides the view depending on whether a panel is open. A
 * tapped tile goes through open, which finds the matching bar button by name, scrolls to it and
 * presses it, so the button's own handlers do the actual work.
 */
#include "editor/category_tiles.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "catalogue/category_names.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/system/translations.h"

namespace quilmera::editor {

namespace {
constexpr std::string_view kButtonPrefix = "Btn";
constexpr std::string_view kTilePrefix = "Tile";
constexpr std::string_view kPanelTag = "pnlElemento";
}  // namespace

const platform::BehaviourRegistry::CodeWiredButton CategoryTiles::kWiredButtons[1] = {{"tileTemplate", ""}};

// If both bars are shown, the editor's wins, being tested first.
platform::SceneObject* CategoryTiles::shownBar() const {
  for (const platform::ObjectHandle* bar : {&editorBar, &sceneBar})
    if (isShown(*bar)) return bar->get();
  return nullptr;
}

bool CategoryTiles::panelOpen() const {
  const platform::SceneObject* area = options.get();
  if (area == nullptr) return false;
  // The tag tells panels from the tiles' own view, which is a child of the same area. A panel
  // waiting to be destroyed no longer counts as open.
  return std::any_of(area->children().begin(), area->children().end(), [](const auto& child) {
    return child->activeSelf() && !child->destroyPending() && child->tag() == kPanelTag;
  });
}

void CategoryTiles::lateUpdate() {
  platform::SceneObject* bar = shownBar();
  if (bar != nullptr && bar != builtFor_.get()) build(*bar);
  // Shown while nothing else fills the area; a hidden bar (an overlay's
  // moment) leaves the tiles as they are.
  if (bar != nullptr) setShown(view, !panelOpen());
}

void CategoryTiles::build(platform::SceneObject& bar) {
  // Recorded before the checks below, so a missing grid or template is not tried again each frame.
  builtFor_ = bar.handle();
  platform::SceneObject* holder = grid.get();
  const platform::SceneObject* tmpl = tileTemplate.get();
  if (holder == nullptr || tmpl == nullptr) return;
  for (const auto& old : holder->children()) {
    // Hidden as well as destroyed, so an old tile still awaiting removal does not show beside the
    // new ones.
    old->setActive(false);
    old->destroy();
  }
  for (const auto& tab : bar.children()) {
    if (!tab->name().starts_with(kButtonPrefix)) continue;
    const std::string category = tab->name().substr(kButtonPrefix.size());
    platform::SceneObject& tile = engine()->instantiate(*tmpl, holder);
    tile.setName(std::string(kTilePrefix) + category);
    tile.setActive(true);
    const platform::SceneObject* picture = tab->findChild("Image");
    const platform::Image* shows = picture ? picture->get<platform::Image>() : nullptr;
    // The sprite is taken once, at building; a later change of the bar's picture does not reach
    // the tile.
    if (auto* image = imageOf(tile.findChild("Picture")); image && shows) image->setSprite(shows->sprite());
    setLabelText(tile.findChild("Name"), platform::tr(catalogue::categoryName(category)));
    if (auto* button = tile.get<platform::Button>()) button->addHandler([this, category] { open(category); });
  }
}

void CategoryTiles::open(const std::string& category) {
  platform::SceneObject* bar = shownBar();
  // Looked up at each press rather than kept by the tile, so a button that has gone makes the tap
  // do nothing.
  platform::SceneObject* tab = bar ? bar->findChild(std::string(kButtonPrefix) + category) : nullptr;
  auto* button = tab ? tab->get<platform::Button>() : nullptr;
  if (button == nullptr) return;
  scrollTo(*tab);
  button->press();
}

void CategoryTiles::scrollTo(platform::SceneObject& button) {
  // Expects the button in a strip whose parent has the scroll view, and does nothing otherwise.
  platform::SceneObject* strip = button.parent();
  platform::SceneObject* barView = strip ? strip->parent() : nullptr;
  auto* scroll = barView ? barView->get<platform::ScrollView>() : nullptr;
  if (scroll == nullptr) return;
  // The strip is laid out from its left edge: the button's x is its centre's
  // distance from there. Centred in the bar, as far as the strip allows.
  const float centre = button.localPosition().x;
  // Half the bar's width is taken off to centre the button: x 500 in a bar 300 wide gives 350. The
  // vertical offset is passed back unchanged.
  scroll->setOffset({centre - barView->rectSize().x / 2, scroll->offset().y});
}

}  // namespace quilmera::editor
