// ControlJuego: the category buttons and the options panels. At most one
// options panel exists; its grid is named "PANEL" + category and tagged
// "panel", which is how the other commands learn the active category.
#include <cstddef>
#include <vector>

#include "catalogue/button_pictures.h"
#include "catalogue/editor_icons.h"
#include "catalogue/sprite_naming.h"
#include "catalogue/sprites.h"
#include "editor/category_model.h"
#include "editor/code_wired_buttons.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "platform/engine/core/click_binding.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/pressed_along.h"
#include "platform/services/services.h"
#include "platform/system/log.h"
#include "platform/system/picture_picker.h"

namespace quilmera {

using platform::SceneObject;

namespace {

// Bound below: each option's button in its copy of the slot, and each copy
// of the category button.
constexpr platform::BehaviourRegistry::CodeWiredButton kPanelButtons[] = {
    {"prefabElementoPanel", "btnItem"},
    {"PrefabBtnElemento", ""},
};

// A press handler given as data, so copies of the slot keep it and a method
// another module registers later is found at click time.
platform::ClickBinding bindingTo(SceneObject& target, const char* className, const char* method,
                                 platform::Value argument) {
  return platform::ClickBinding{target.handle(), className, method, std::move(argument)};
}

// The slot's button "btnItem": renamed like the option, showing its picture.
// A thumbnail is drawn for the tile as a whole, framing included, so it fills
// the button's rect as it is; any other picture is fitted by its content.
platform::Button* prepareItemButton(SceneObject& slot, const std::string& name, const platform::SpritePtr& sp,
                                    bool thumbnail = false) {
  SceneObject* item = slot.findDescendant("btnItem");
  if (item == nullptr) return nullptr;
  item->setName(name);
  // The whole tile shows the press of the option's button.
  slot.add<platform::PressedAlong>(item->handle());
  if (auto* image = editor::imageOf(item)) {
    image->setSprite(sp);
    image->setFitContent(!thumbnail);
  }
  return item->get<platform::Button>();
}

// The pictures of the tiles below `o`, in panel order.
void tilePictures(const SceneObject& o, std::vector<platform::SpritePtr>& pictures) {
  if (const auto* image = o.get<platform::Image>(); image && image->sprite() && !image->sprite()->hasPixels())
    pictures.push_back(image->sprite());
  for (std::size_t i = 0; i < o.childCount(); ++i) tilePictures(*o.child(i), pictures);
}

}  // namespace

const editor::CodeWiredButtons editor::kPanelButtonsWiredByCode = kPanelButtons;

void ControlJuego::ConstruirPanelCategoria(const std::string& categoria) {
  platform::Engine& eng = scene();
  editor::playSound(buttonClick);
  editor::setShown(pposicion, !editor::inList(itemsNoP, categoria));

  bool alreadyOpen = false;
  if (SceneObject* open = editor::findShownWithTag(eng, "pnlElemento")) {
    if (editor::inList(open->name(), "letras")) editor::setShown(panelLetras, false);
    else if (editor::inList(open->name(), categoria)) alreadyOpen = true;
    else open->destroy();
  }
  if (categoria == "letras") {
    editor::setShown(panelLetras, true);
    return;
  }
  if (alreadyOpen) return;

  SceneObject* area = editor::findShown(eng, "PanelOpciones");
  if (area == nullptr || !PrefabPanel) {
    platform::log("no options area or panel template: the \"" + categoria + "\" panel is not built");
    return;
  }
  SceneObject& panel = eng.instantiate(*PrefabPanel.get(), area);
  panel.setName("ScrollRectOpciones" + categoria);
  // The fresh copy's grid: only this copy still bears the template's name.
  SceneObject* grid = panel.findDescendant("PANEL");
  if (grid == nullptr) return;
  grid->setName("PANEL" + categoria);
  grid->setTag("panel");
  cargarElementosTema(categoria);
}

void ControlJuego::closeOpenPanel() {
  SceneObject* open = editor::findShownWithTag(scene(), "pnlElemento");
  if (open == nullptr) return;
  // The letters panel is part of the scene, not a copy: it is only hidden.
  if (open == panelLetras.get()) open->setActive(false);
  else open->destroy();
}

void ControlJuego::cargarElementosTema(const std::string& categoria) {
  const std::string& c = categoria;
  std::vector<platform::SpritePtr> base = sprites().set(catalogue::setPath(c));
  SceneObject* grid = editor::findShown(scene(), "PANEL" + c);
  if (grid == nullptr || !prefabElementoPanel) return;
  fillingGrid_ = grid->handle();

  if (!editor::lacksEmptyOption(c)) {
    SceneObject& slot = scene().instantiate(*prefabElementoPanel.get(), grid);
    std::string name = c + "_none";
    slot.setName(name);
    if (c == "fondo") {
      // The import option: its picture comes from the gallery.
      platform::Button* button = prepareItemButton(slot, name, sprites().single(catalogue::icon::kImport));
      if (button) button->addBinding(bindingTo(object(), "ControlJuego", "PickImage", 1080));
      // Without a file dialog the picture comes as a file dropped on the window.
      if (!scene().services().picker().hasChooser()) editor::setShown(slot.findDescendant("DropHint"), true);
    } else {
      platform::Button* button = prepareItemButton(slot, name, emptySprite());
      if (button) button->addBinding(bindingTo(object(), "ControlJuego", "CambiarItem", c));
    }
  }
  for (std::size_t i = 0; i < base.size(); ++i) ponerElementoTema(c, static_cast<int>(i), false, base[i]);
  if (catalogue::hasSecondSet(c)) {
    std::vector<platform::SpritePtr> second = sprites().set(catalogue::setPath(c, true));
    for (std::size_t i = 0; i < second.size(); ++i) ponerElementoTema(c, static_cast<int>(i), true, second[i]);
  }
  fillingGrid_.reset();
  // Tiles are decoded when first drawn; the rest ahead of a scroll, in panel order.
  std::vector<platform::SpritePtr> tiles;
  tilePictures(*grid, tiles);
  sprites().warm(std::move(tiles));
}

void ControlJuego::ponerElementoTema(const std::string& categoria, int i, bool compra, const platform::SpritePtr& sp) {
  const std::string gridName = "PANEL" + categoria;
  // While a panel is being filled its grid is known; a lone call looks it up.
  SceneObject* grid =
      fillingGrid_ && fillingGrid_->name() == gridName ? fillingGrid_.get() : editor::findShown(scene(), gridName);
  if (grid == nullptr || !prefabElementoPanel) return;
  SceneObject& slot = scene().instantiate(*prefabElementoPanel.get(), grid);
  slot.setName(editor::slotName(categoria, compra, i));
  const std::string name = editor::optionName(categoria, compra, i);
  // The tile shows the option's thumbnail where the art has one; the figure
  // wears `sp` itself once the option is chosen.
  platform::SpritePtr thumbnail = sprites().thumbnail(categoria, name);
  platform::Button* button = prepareItemButton(slot, name, thumbnail ? thumbnail : sp, thumbnail != nullptr);
  if (button == nullptr) return;
  if (editor::isPropCategory(categoria))
    button->addBinding(bindingTo(object(), "ControlJuego", "CrearDragables", categoria));
  else
    button->addBinding(bindingTo(object(), "ControlJuego", "CambiarItem",
                                 compra ? categoria + std::string(editor::kCompra) : categoria));
}

void ControlJuego::ConstruirBtnCategoria(const std::string& categoria, int indice) {
  SceneObject* bar = editor::findShown(scene(), "PanelPartes");
  if (bar == nullptr || !PrefabBtnElemento) return;
  SceneObject& btn = scene().instantiate(*PrefabBtnElemento.get(), bar);
  btn.setName("Btn" + categoria);
  if (SceneObject* picture = btn.findChild("Image")) {
    std::vector<platform::SpritePtr> icons = sprites().set(catalogue::kButtonsSetPath);
    if (auto* image = editor::imageOf(picture))
      image->setSprite(indice >= 0 && static_cast<std::size_t>(indice) < icons.size() ? icons[indice] : nullptr);
  }
  if (auto* button = btn.get<platform::Button>())
    button->addBinding(bindingTo(object(), "ControlJuego", "ConstruirPanelCategoria", categoria));
  btn.setActive(true);
}

}  // namespace quilmera
