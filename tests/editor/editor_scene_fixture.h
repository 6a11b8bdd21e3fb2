// A small headless scene for the editor's behaviours: the overlays, the
// character area, the main bar, the mode switch's references and a
// ControlJuego wired to them, built in code so each test states what it shows,
// over the services of a test, with a data manager bound as ManejadorDatos::Instance().
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/register_behaviours.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/label.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text_input.h"
#include "temporary_store.h"

namespace quilmera::editor::testing {

class EditorSceneFixture {
 public:
  EditorSceneFixture();

  platform::SceneObject& object(const std::string& name) { return *objects_.at(name); }
  bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
  // Shows exactly these of the overlays, hiding the others.
  void showOverlays(std::initializer_list<const char*> names);
  void runSeconds(double seconds);
  // Points a scene reference of `behaviour` (a field registered for scene
  // files) at `target`.
  void setReference(platform::Behaviour& behaviour, const char* field, platform::SceneObject& target);
  // Gives the character being edited this name.
  void nameCharacter(const std::string& name) {
    Personaje p = control->getPersonaje();
    p.Name = name;
    control->setPersonaje(std::move(p));
  }

  TemporaryStore store;
  std::unique_ptr<platform::Engine> engine;
  ControlJuego* control = nullptr;
  ControlBotones* modes = nullptr;

  static constexpr const char* kOverlays[] = {"tutorial", "panelCofre", "panelConfirmar", "panelConfirmacion",
                                              "tienda",   "infoBio",    "termsOfService", "panelSettings"};

 private:
  platform::SceneObject& root(const std::string& name, bool shown = true);
  std::map<std::string, platform::SceneObject*> objects_;
};

// ---- inline definitions (the test binary compiles only *_test.cpp files)

using platform::SceneObject;

inline SceneObject& EditorSceneFixture::root(const std::string& name, bool shown) {
  SceneObject& o = engine->scenes().createRoot(name);
  o.setActive(shown);
  objects_[name] = &o;
  return o;
}

inline EditorSceneFixture::EditorSceneFixture() : engine(platform::Engine::headless(540, 960)) {
  engine->setServices(&store.services());
  for (const char* name : kOverlays) root(name, false);
  // Nested as in the editor scene: the texts in "Panel" inside the "Card".
  for (const char* name : {"panelConfirmar", "panelConfirmacion"}) {
    SceneObject& panel = object(name).createChild("Card").createChild("Panel");
    panel.createChild("texto1").add<platform::Label>();
    panel.createChild("texto2").add<platform::Label>();
  }
  SceneObject& input = object("panelConfirmar").findChild("Card")->createChild("inputNombre");
  input.add<platform::TextInput>();
  objects_["inputNombre"] = &input;
  SceneObject& confirm = object("panelConfirmar").findChild("Card")->createChild("btnConfirmar");
  confirm.add<platform::Button>();
  objects_["btnConfirmar"] = &confirm;
  SceneObject& close = object("panelConfirmacion").findChild("Card")->createChild("btnCerrar");
  close.add<platform::Button>();
  objects_["btnCerrar"] = &close;

  for (const char* name : {"campoPersonaje", "ObjetosDrag", "botones", "PanelPartesEditor", "PanelPartesMulti",
                           "botonesMulti", "botonesEditor", "botonesColor", "personaje", "personajes"})
    root(name);

  // Through the registry, as a scene file makes them and sets their references.
  registerBehaviours(engine->registry());
  modes = static_cast<ControlBotones*>(engine->registry().attach(root("ControlBotones"), "ControlBotones"));
  for (const char* name : {"PanelPartesEditor", "PanelPartesMulti", "botonesMulti", "botonesEditor", "botonesColor",
                           "personaje", "personajes"})
    setReference(*modes, name, object(name));
  modes->verEditorMulti("editor");

  control = static_cast<ControlJuego*>(engine->registry().attach(root("ControlJuego"), "ControlJuego"));
  // The field, and the object of this scene it points at.
  const std::pair<const char*, const char*> references[] = {
      {"tutorial", "tutorial"},
      {"panelCofre", "panelCofre"},
      {"panelConfirmar", "panelConfirmar"},
      {"panelConfirmacion", "panelConfirmacion"},
      {"tienda", "tienda"},
      {"infoBio", "infoBio"},
      {"paneltermsOfService", "termsOfService"},
      {"panelSettings", "panelSettings"},
      {"inputNombre", "inputNombre"},
      {"campoPersonaje", "campoPersonaje"},
      {"ObjetosDrag", "ObjetosDrag"},
      {"botones", "botones"},
  };

  for (const auto& [field, name] : references) setReference(*control, field, object(name));
}

inline void EditorSceneFixture::setReference(platform::Behaviour& behaviour, const char* field, SceneObject& target) {
  const std::string refused = engine->registry().setField(behaviour, field, platform::Value(target.handle()));
  if (!refused.empty()) throw std::logic_error(refused);
}

inline void EditorSceneFixture::showOverlays(std::initializer_list<const char*> names) {
  for (const char* name : kOverlays) object(name).setActive(false);
  for (const char* name : names) object(name).setActive(true);
}

inline void EditorSceneFixture::runSeconds(double seconds) {
  for (double t = 0; t < seconds - 1e-9; t += 0.05) engine->runFrame(0.05);
}

}  // namespace quilmera::editor::testing
