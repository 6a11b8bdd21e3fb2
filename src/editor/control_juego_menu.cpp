// ControlJuego: the menu's commands (cambioMenu) and the small handlers of
// the editor's buttons: the bio display, full screen, the menu itself, the
// gallery picture, the reward screen, quitting.
#include <string>

#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/picture_taker.h"
#include "editor/scene_access.h"
#include "editor/store_action.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/label.h"
#include "platform/engine/ui/text_input.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"

namespace quilmera {

using platform::SceneObject;

namespace {

// A field without a value is written as empty text, so the input doesn't keep what an earlier
// character left in it. A missing panel or input is passed over.
void setInput(SceneObject* panel, const char* name, const std::optional<std::string>& text) {
  SceneObject* o = panel ? panel->findDescendant(name) : nullptr;
  if (auto* input = o ? o->get<platform::TextInput>() : nullptr) input->setText(text.value_or(""));
}

// The bio as the display beside the character shows it.
std::string bioText(const Personaje& p) {
  std::string text;
  // Unset and empty values add no line at all, title included. With the name "Ana", the age "20"
  // and nothing else, the untranslated text is "Ana\nAge: 20\n".
  const auto line = [&](std::string_view title, const std::optional<std::string>& value) {
    if (value && !value->empty()) text += (title.empty() ? std::string() : platform::tr(title)) + *value + "\n";
  };
  line("", p.Name);
  line(platform::translatable("Age: "), p.Edad);
  line(platform::translatable("Likes: "), p.Gustos);
  line(platform::translatable("Dislikes: "), p.Disgustos);
  line("", p.Resumen);
  return text;
}

// The way back to the main menu goes through the intro controller kept from
// the start scene (its closeApp), called through the registry by name since
// the editor does not see the shell; a run that never saw the start scene
// (a driver's `load Editor`) loads it directly.
void backToMainMenu(platform::Engine& engine) {
  // Finding the controller is not enough: unless invoke reports that closeApp ran, control falls
  // through to loading the start scene.
  if (platform::SceneObject* intro = engine.scenes().find("introController"))
    for (const auto& component : intro->components())
      if (auto* behaviour = dynamic_cast<platform::Behaviour*>(component.get());
          behaviour && behaviour->className() == "introScript" &&
          engine.registry().invoke(*behaviour, "closeApp", platform::Value{}))
        return;
  // A start scene that does not load is logged; the editor stays.
  (void)engine.scenes().loadScene("Start");
}

}  // namespace

// Runs one menu command by its name. Commands can nest: guardarPersonaje calls back with "save"
// when the name is taken, and "exit1" ends by running "load".
void ControlJuego::cambioMenu(const std::string& valorReal) {
  sonidoClick();
  // Hidden for every command first; "share" and "load" show the layer again themselves, and after
  // a panel is closed cerrarPanel's plain view does.
  editor::setShown(ObjetosDrag, false);
  const std::string& c = valorReal;
  if (c == "music") {
    editor::setShown(panelSettings, true);
  } else if (c == "terms") {
    editor::setShown(panelSettings, false);
    editor::setShown(paneltermsOfService, true);
  } else if (c == "share") {
    editor::setShown(ObjetosDrag, true);
    if (editor::PictureTaker* taker = pictures()) taker->enviarImagen();
  } else if (c == "Bio") {
    editor::setShown(infoBio, true);
    setInput(infoBio.get(), "InputName", personaje.Name);
    setInput(infoBio.get(), "InputAge", personaje.Edad);
    setInput(infoBio.get(), "InputLikes", personaje.Gustos);
    setInput(infoBio.get(), "InputDislikes", personaje.Disgustos);
    setInput(infoBio.get(), "InputSummary", personaje.Resumen);
  } else if (c == "save") {
    askToSave();
  } else if (c == "load") {
    cargarPersonajes();
  } else if (c == "exit") {
    // Leaving only asks here; the confirm button comes back as "exit1", which does the switch.
    PonerTextoPanel(
        "panelConfirmar", platform::tr("ARE YOU SURE?"),
        platform::tr("You will lose your character if you did not save."), "btnConfirmar",
        [this] { cambioMenu("exit1"); }, false);
  } else if (c == "exit1") {
    enterSceneMode();
  } else if (c == "exit2") {
    backToMainMenu(scene());
  }
  // Raised after the command's own work, also for names the chain above doesn't know. A nested
  // command is therefore announced first: "exit1" raises "load" before "exit1".
  raise(&ControllerPart::menuCommand, c);
  editor::setShown(panelMenu, false);
}

void ControlJuego::enterSceneMode() {
  // The card belongs beside the figure being edited; the scene has no toggle for it.
  if (editor::isShown(bio)) showBioCard(false);
  // Tested before cerrar() below, which can hide this panel and so make the test fail.
  if (editor::isShown(panelConfirmacion)) {
    SceneObject* close = panelConfirmacion->findDescendant("btnCerrar");
    auto* button = close ? close->get<platform::Button>() : nullptr;
    if (editor::PictureTaker* taker = pictures(); taker && button) taker->removeSavedHandler(*button);
    platform::log("Se removieron todos los actions innecesarios");
  }
  if (ControlBotones::instance) ControlBotones::instance->verEditorMulti("multi");
  closeOpenPanel();
  cerrar();
  Result<std::optional<ListaDragables>> stored = manager->cargarDraggables();
  if (!stored) {
    platform::log("scene: " + stored.error());
    keepDamagedScene();
  }
  // A failed read and an absent list both become nullopt here: ObjetosD and its revision then stay
  // as they are, and the parts are told false.
  const std::optional<ListaDragables> props = stored ? std::move(*stored) : std::nullopt;
  if (props) {
    ObjetosD = *props;
    ++sceneRevision_;
  }
  if (ControlBotones::instance) ControlBotones::instance->hideEditorFigure();
  raise(&ControllerPart::sceneModeEntered, props.has_value());
  // Ends with the gallery list open, whose entry icons put characters on the scene.
  cambioMenu("load");
}

void ControlJuego::OcultarMostrar(const std::string& tema) {
  sonidoClick();
  if (tema == "Bio") {
    showBioCard(!editor::isShown(bio));
  } else if (tema == "pantallaCompleta") {
    MostrarOpciones();
  }
}

// The card is shown before refreshBio, which skips a hidden card; in the other order it would open
// with old text.
void ControlJuego::showBioCard(bool show) {
  editor::setShown(bio, show);
  refreshBio();
  SceneObject* toggle = editor::findShown(scene(), "btnOcultar");
  SceneObject* text = toggle ? toggle->findDescendant("Text") : nullptr;
  // The label names what the next press does, so a visible card reads "HIDE".
  if (auto* label = text ? text->get<platform::Label>() : nullptr) label->setTranslatedText(show ? "HIDE" : "SHOW");
}

// Changes to the record while the card is hidden are not written; showBioCard catches up when it
// opens.
void ControlJuego::refreshBio() {
  if (!editor::isShown(bio)) return;
  if (SceneObject* text = bio->findDescendant("txtBio"))
    if (auto* label = text->get<platform::Label>()) label->setText(bioText(personaje));
}

void ControlJuego::MostrarOpciones() {
  SceneObject* canvas = editor::findShown(scene(), "Canvas");
  // Only the trigger is set here, chosen from whether the main panel is showing now.
  if (auto* animator = canvas ? canvas->get<platform::Animator>() : nullptr)
    animator->setTrigger(editor::isShown(panelPrincipal) ? "isHide" : "isShow");
}

void ControlJuego::MostrarMenu() {
  editor::setShown(panelMenu, !editor::isShown(panelMenu));
  sonidoClick();
}

void ControlJuego::capturarImagen() {
  sonidoClick();
  editor::setShown(ObjetosDrag, true);
  const Result<int> n = manager->ObtenerIndiceFotos();
  // The next index is stored before the picture is taken: with n = 4, 5 is passed on and the
  // picture is "capture4". If either store call fails no picture is taken, and the || keeps *n
  // from being read after a failed read.
  if (!editor::storeSucceeded(scene().failures(), "picture", n) ||
      !editor::storeSucceeded(scene().failures(), "picture", manager->aumentarIndiceFotos(*n + 1)))
    return;
  if (editor::PictureTaker* taker = pictures()) taker->capturarImagen("capture", "capture" + std::to_string(*n));
}

void ControlJuego::CerrarApplicacion() { scene().quit(); }

void ControlJuego::mostrarTienda() {
  sonidoClick();
  // Both layers hidden here come back through cerrarPanel's plain view, the character area only
  // outside the scene mode.
  editor::setShown(campoPersonaje, false);
  editor::setShown(ObjetosDrag, false);
  editor::setShown(tienda, true);
}

}  // namespace quilmera
