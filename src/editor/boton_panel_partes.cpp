// The category bar's panel switching, button looks and the rotate button.
#include "editor/boton_panel_partes.h"

#include <cmath>

#include "catalogue/button_pictures.h"
#include "catalogue/sprites.h"
#include "editor/category_model.h"
#include "editor/encontrar_objeto_inactivo.h"
#include "editor/part_turns.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"

namespace quilmera {

using platform::SceneObject;

namespace {
// The accent of the interface (#8e5bd6), the selected category's fill.
constexpr platform::Colour kSelectedTint{0x8e / 255.0f, 0x5b / 255.0f, 0xd6 / 255.0f, 1};
}  // namespace

platform::SingleInstance<BotonPanelPartes> BotonPanelPartes::Instance;
const std::string BotonPanelPartes::itemsColor(editor::kItemsColorBoton);

void BotonPanelPartes::awake() { Instance.bind(*this); }

void BotonPanelPartes::onDestroy() { Instance.release(*this); }

// The click sound and the rotate button depend on the selection being this panel's own button: for
// "ojos" that is "Btnojos". With another selection, or none, the panel is switched without them.
void BotonPanelPartes::MostrarPanel(const std::string& nombrePanel) {
  platform::Engine& eng = *engine();
  SceneObject* selection = eng.currentSelection();
  if (selection && selection->name() == "Btn" + nombrePanel) {
    editor::playSound(audioClick);
    if (btngirar && !btngirar->activeSelf()) editor::setShown(btngirar, true);
  }
  if (panelAnterior) editor::setShown(panelAnterior, false);
  // The confirm button keeps its own picture: it is skipped here by its exact name and on the next
  // line by any name containing "Confirmar".
  if (nombreBotonAnterior && *nombreBotonAnterior != "btnConfirmar") cambiarImagen(false, *nombreBotonAnterior);
  if (selection && !editor::inList(selection->name(), "Confirmar")) cambiarImagen(true, selection->name());

  SceneObject* panel = EncontrarObjetoInactivo::EncontrarObjeto(editor::findShown(eng, "PanelOpciones"),
                                                                "ScrollRectOpciones" + nombrePanel);
  if (panel == nullptr) return;
  panel->setActive(true);
  bool colour = editor::inList(itemsColor, nombrePanel);
  editor::setShown(btnColor, colour);
  if (!colour) editor::setShown(btninfoColor, false);
  // Panel and button are remembered as a pair, because the next call undoes both: it hides the one
  // and gives the other its idle look.
  if (selection) {
    panelAnterior = panel->handle();
    nombreBotonAnterior = selection->name();
  } else {
    panelAnterior.reset();
    nombreBotonAnterior.reset();
  }
}

void BotonPanelPartes::cambiarImagen(bool activo, const std::string& name) {
  std::vector<platform::SpritePtr> backgrounds =
      catalogue::Sprites::of(*engine()).set(catalogue::kSelectedButtonSetPath);
  std::vector<platform::SpritePtr> pictures = catalogue::Sprites::of(*engine()).set(catalogue::kButtonsSetPath);
  // Set, index and tint switch together. An idle button is tinted white again, or it would keep
  // the accent from when it was selected.
  const auto& set = activo ? backgrounds : pictures;
  const std::size_t index = activo ? catalogue::kSelectedButton : catalogue::kIdleButton;
  if (auto* image = editor::imageOf(editor::findShown(*engine(), name))) {
    // A set too short for the index gives a null sprite instead of a read past its end.
    image->setSprite(index < set.size() ? set[index] : nullptr);
    // The selected button is filled with the accent colour, so it stands out
    // from the pale idle ones (its patterned picture alone reads as a halo).
    image->setColour(activo ? kSelectedTint : platform::Colour{1, 1, 1, 1});
  }
}

void BotonPanelPartes::rotarObjetoActivo() {
  editor::playSound(audioClick);
  SceneObject* grid = editor::findShownWithTag(*engine(), "panel");
  // On a shorter name substr(5) would throw. It drops the leading "PANEL", and the category left
  // over is also the name of the part's object.
  if (grid == nullptr || grid->name().size() < 5) return;
  const std::string c = grid->name().substr(5);
  SceneObject* part = editor::findShown(*engine(), c);
  if (part == nullptr) return;
  // Parts other than the held item are mirrored where they stand, so a second press turns them
  // back.
  if (c != editor::kHeldItem) {
    editor::setMirrored(*part, !editor::isMirrored(*part));
    return;
  }
  // The held item changes sides: x 40 becomes -40, with z set to 0. The turn passed on depends on
  // the logged angle, 120 up to 121 and -120 above it, so 0 gives 120 and 240 gives -120.
  platform::Vec3 p = part->localPosition();
  part->setLocalPosition({-p.x, p.y, 0});
  editor::turnAboutZ(*part, editor::loggedZAngle(*part) <= 121 ? 120 : -120);
}

}  // namespace quilmera
