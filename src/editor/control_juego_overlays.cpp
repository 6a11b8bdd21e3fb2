// ControlJuego: the two message panels and the closing of the overlay on top
// (its "isClose" animation, then the hide 0.7 seconds later).
#include <array>
#include <utility>

#include "editor/code_wired_buttons.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/label.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"
#include "platform/system/utf8.h"

namespace quilmera {

using platform::SceneObject;

namespace {

// The question's confirm button: PonerTextoPanel gives it the one answer.
constexpr platform::BehaviourRegistry::CodeWiredButton kAnswerButtons[] = {
    {"panelConfirmar", "btnConfirmar"},
};

void setPanelText(SceneObject* panel, const char* labelName, const std::string& text) {
  SceneObject* holder = panel ? panel->findDescendant("Panel") : nullptr;
  SceneObject* labelObject = holder ? holder->findDescendant(labelName) : nullptr;
  if (auto* label = labelObject ? labelObject->get<platform::Label>() : nullptr) label->setText(text);
}

}  // namespace

const editor::CodeWiredButtons editor::kAnswerButtonsWiredByCode = kAnswerButtons;

void ControlJuego::PonerTextoPanel(const std::string& nomrePanel, const std::string& texto1, const std::string& texto2,
                                   const std::string& nmboton, platform::Button::Handler action, bool inputnombre) {
  const ObjectHandle& panel = nomrePanel == "panelConfirmar" ? panelConfirmar : panelConfirmacion;
  editor::setShown(panel, true);
  editor::setShown(inputNombre, inputnombre);
  setPanelText(panel.get(), "texto1", texto1);
  setPanelText(panel.get(), "texto2", texto2);
  if (nmboton == "btnCerrar") return;  // the close button keeps the scene's handlers
  SceneObject* buttonObject = editor::findShown(scene(), nmboton);
  if (auto* button = buttonObject ? buttonObject->get<platform::Button>() : nullptr) {
    button->clearHandlers();
    button->addHandler(std::move(action));
  }
}

void ControlJuego::mostrarFallo(const std::string& why) {
  // The reason may carry a long path or a stored value; the panel shows its start.
  constexpr std::size_t kShownCharacters = 160;
  const std::string said = platform::tr(why);
  const std::string_view shown = utf8Prefix(said, kShownCharacters);
  PonerTextoPanel("panelConfirmacion", platform::tr("SOMETHING WENT WRONG"),
                  std::string(shown) + (shown.size() < said.size() ? "..." : ""), "btnCerrar", {}, false);
}

void ControlJuego::cerrar() {
  editor::playSound(buttonClick);
  // The overlays in the order they stack, with the names they are found by.
  const std::array<std::pair<const ObjectHandle*, const char*>, 8> overlays = {{
      {&tutorial, "tutorial"},
      {&panelCofre, "panelCofre"},
      {&panelConfirmar, "panelConfirmar"},
      {&panelConfirmacion, "panelConfirmacion"},
      {&tienda, "tienda"},
      {&infoBio, "infoBio"},
      {&paneltermsOfService, "termsOfService"},
      {&panelSettings, "panelSettings"},
  }};
  const char* top = nullptr;
  for (const auto& [handle, name] : overlays) {
    if (editor::isShown(*handle)) {
      top = name;
      break;
    }
  }
  SceneObject* overlay = top ? editor::findShown(scene(), top) : nullptr;
  if (auto* animator = overlay ? overlay->get<platform::Animator>() : nullptr) {
    animator->setTrigger("isClose");
    scene().invokeAfter(object().handle(), kCloseAnimationSeconds, [this] { cerrarPanel(); });
    return;
  }
  platform::log("no animation detected");
  cerrarPanel();
}

void ControlJuego::cerrarPanel() {
  using editor::isShown;
  using editor::setShown;
  if (isShown(panelConfirmacion) && isShown(tienda)) {
    setShown(panelConfirmacion, false);
  } else if (isShown(panelCofre) && isShown(tienda)) {
    setShown(panelCofre, false);
    setShown(panelConfirmar, false);
  } else if (isShown(tienda) && isShown(panelConfirmar)) {
    setShown(panelConfirmar, false);
  } else {
    // The plain view: the character area (unless the scene's characters
    // stand there), the props layer and the main bar; no overlay.
    if (!isShown(campoPersonaje) && !inSceneMode()) setShown(campoPersonaje, true);
    if (!isShown(ObjetosDrag)) setShown(ObjetosDrag, true);
    for (const ObjectHandle* h : {&panelConfirmar, &panelConfirmacion, &panelCofre, &panelSettings,
                                  &paneltermsOfService, &infoBio, &tienda, &tutorial})
      setShown(*h, false);
    setShown(botones, true);
  }
}

}  // namespace quilmera
