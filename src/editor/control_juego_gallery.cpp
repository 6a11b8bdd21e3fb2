// ControlJuego: the character gallery. Saving stores the character under its
// name (asking for a name or whether to overwrite first) and starts its icon;
// the list shows a new-character entry and one entry per saved character;
// an entry loads, deletes or (its icon) puts the character on the scene.
#include <string>
#include <string_view>

#include "editor/category_model.h"
#include "editor/character_history.h"
#include "editor/code_wired_buttons.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/picture_taker.h"
#include "editor/scene_access.h"
#include "editor/store_action.h"
#include "platform/engine/core/click_binding.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/ui/text_input.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"
#include "records/character_name.h"

namespace quilmera {

using platform::SceneObject;

namespace {

// Bound below in each copy of the list's entries.
constexpr platform::BehaviourRegistry::CodeWiredButton kGalleryButtons[] = {
    {"panelPersonajeNuevo", "btnItem"},
    {"prefabPersonajePanel", "btnCargar"},
    {"prefabPersonajePanel", "btnBorrar"},
    {"prefabPersonajePanel", "icon"},
};

// A name without the blanks around it: a name of blanks is no name, and
// " Ana" is not a second Ana.
std::string trimmed(std::string_view name) {
  // Spaces and tabs alone count as blanks, and those inside the name stay. For " Ana " the first
  // kept position is 1 and the last is 3, so the length is 3 - 1 + 1 = 3 and the result is "Ana".
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = name.find_first_not_of(kBlanks);
  // An empty or all-blank name has no first position to count from, so it leaves here, before the
  // length is worked out.
  if (first == std::string_view::npos) return {};
  return std::string(name.substr(first, name.find_last_not_of(kBlanks) - first + 1));
}

// An absent name, an empty one and one made of blanks all count as missing, so callers need a
// single test before using the name.
bool missing(const std::optional<std::string>& name) { return !name || trimmed(*name).empty(); }

platform::TextInput* textInput(SceneObject* o) { return o ? o->get<platform::TextInput>() : nullptr; }

// Binds a button of an entry to a ControlJuego method, as data, so the
// method may belong to a module built on the editor ("CargarPersonajeMulti").
void bindToController(SceneObject* button, SceneObject& controller, const char* method, platform::Value argument) {
  if (auto* b = button ? button->get<platform::Button>() : nullptr)
    b->addBinding(platform::ClickBinding{controller.handle(), "ControlJuego", method, std::move(argument)});
}

}  // namespace

const editor::CodeWiredButtons editor::kGalleryButtonsWiredByCode = kGalleryButtons;

void ControlJuego::askToSave() {
  if (personaje.Name) personaje.Name = trimmed(*personaje.Name);
  if (missing(personaje.Name)) {
    PonerTextoPanel(
        "panelConfirmar", platform::tr("ARE YOU SURE?"), platform::tr("give your character a name:"), "btnConfirmar",
        [this] { guardarPersonaje(false); }, true);
    return;
  }
  const Result<std::optional<Personaje>> existing = manager->Cargar(*personaje.Name);
  if (!editor::storeSucceeded(scene().failures(), "save", existing)) return;
  if (existing->has_value()) {
    PonerTextoPanel(
        "panelConfirmar", platform::tr("ALREADY EXISTS"),
        platform::tr("You will lose the existing character if you override."), "btnConfirmar",
        [this] { guardarPersonaje(true); }, false);
    return;
  }
  guardarPersonaje(false);
}

void ControlJuego::guardarPersonaje(bool overr) {
  platform::TextInput* input = textInput(inputNombre.get());
  if (missing(personaje.Name) && input && !trimmed(input->text()).empty()) personaje.Name = trimmed(input->text());
  if (missing(personaje.Name)) {
    if (SceneObject* text = panelConfirmar ? panelConfirmar->findDescendant("texto2") : nullptr)
      editor::setLabelText(text, platform::tr("Empty names are not allowed"));
    return;
  }
  if (std::optional<std::string> problem = characterNameProblem(*personaje.Name)) {
    // Checked where it enters: a name the store and the gallery could not keep is asked for again.
    personaje.Name.reset();
    PonerTextoPanel(
        "panelConfirmar", platform::tr("ARE YOU SURE?"), platform::tr("Names cannot hold {}", {platform::tr(*problem)}),
        "btnConfirmar", [this] { guardarPersonaje(false); }, true);
    return;
  }
  if (input) input->setText("");
  const std::string name = *personaje.Name;
  const Result<std::optional<Personaje>> existing = manager->Cargar(name);
  if (!editor::storeSucceeded(scene().failures(), "save", existing)) return;
  if (!overr && existing->has_value()) {
    cambioMenu("save");
    return;
  }
  construirPersonaje();
  editor::setShown(panelConfirmar, false);
  // Stored first: a character the store refused gets no icon and no
  // "CHARACTER SAVED!", and keeps its name for another try.
  if (!editor::storeSucceeded(scene().failures(), "save", manager->guardar(personaje, name))) {
    PonerTextoPanel("panelConfirmacion", platform::tr("NOT SAVED"), platform::tr("Your character could not be saved."),
                    "btnCerrar", {}, false);
    return;
  }
  if (editor::PictureTaker* taker = pictures()) taker->capturarImagen("icon", name);
  personaje.Name.reset();
  savedName_ = name;
  if (auto* history = object().get<editor::CharacterHistory>()) history->characterSaved();
}

void ControlJuego::cargarPersonajes() {
  editor::setShown(ObjetosDrag, true);
  closeOpenPanel();
  if (editor::inList(itemsNoP, "personaje")) editor::setShown(pposicion, false);
  const Result<std::vector<std::string>> stored = manager->ObtenerPersonajes();
  if (!editor::storeSucceeded(scene().failures(), "load", stored)) return;
  const std::vector<std::string>& names = *stored;

  SceneObject* area = editor::findShown(scene(), "PanelOpciones");
  if (area == nullptr || !panelPersonajeCargar || !panelPersonajeNuevo || !prefabPersonajePanel) {
    platform::log("no options area or gallery templates: the gallery list is not built");
    return;
  }
  SceneObject& list = scene().instantiate(*panelPersonajeCargar.get(), area);
  list.setName("ScrollRectOpcionespersonaje");
  SceneObject* content = list.findDescendant("PANEL");
  if (content == nullptr) return;
  content->setName("PANELpersonaje");
  content->setTag("panel");

  SceneObject& nuevo = scene().instantiate(*panelPersonajeNuevo.get(), content);
  nuevo.setName("nuevoPanel");
  bindToController(nuevo.findDescendant("btnItem"), object(), "CrearNuevoPersonaje", {});
  // The card of what comes from outside (a code, a backup): its buttons are bound in the scene.
  if (panelGalleryTools) scene().instantiate(*panelGalleryTools.get(), content).setName("toolsPanel");

  editor::PictureTaker* taker = pictures();
  for (const std::string& name : names) {
    SceneObject& entry = scene().instantiate(*prefabPersonajePanel.get(), content);
    entry.setName(name + "Panel");
    editor::setLabelText(entry.findDescendant("txtNombre"), name);
    SceneObject* icon = entry.findDescendant("icon");
    if (auto* image = editor::imageOf(icon); image && taker) image->setSprite(taker->colocarIcono(name));
    bindToController(entry.findDescendant("btnCargar"), object(), "cargarPersonaje", name);
    bindToController(entry.findDescendant("btnBorrar"), object(), "borrarPersonajePantalla", name);
    bindToController(icon, object(), "CargarPersonajeMulti", name);
  }
}

void ControlJuego::cargarPersonaje(const std::string& nombrePersonaje) {
  editor::playSound(buttonClick);
  Result<std::optional<Personaje>> stored = manager->Cargar(nombrePersonaje);
  if (!stored) {
    // As before the read: the editor mode and the default look, then the failure.
    if (ControlBotones::instance) ControlBotones::instance->verEditorMulti("editor");
    reestablecerPersonaje();
    editor::storeSucceeded(scene().failures(), "load", stored);
    return;
  }
  if (stored->has_value()) {
    openCharacter(std::move(**stored), nombrePersonaje);
    if (editor::PictureTaker* taker = pictures()) taker->remakeMissingIcon(nombrePersonaje);
    return;
  }
  platform::log("no stored character \"" + nombrePersonaje + "\": the editor keeps the default look");
  Personaje reset;  // what the reset leaves of the current record
  reset.Elementos.emplace();
  openCharacter(std::move(reset), std::nullopt);
}

void ControlJuego::openCharacter(Personaje record, std::optional<std::string> savedUnder) {
  if (ControlBotones::instance) ControlBotones::instance->verEditorMulti("editor");
  reestablecerPersonaje();
  personaje = std::move(record);
  savedName_ = std::move(savedUnder);
  colocarPersonaje(personaje);
  refreshBio();
  closeOpenPanel();
  raise(&ControllerPart::editorCharacterOpened);
  if (auto* history = object().get<editor::CharacterHistory>()) history->characterOpened();
}

void ControlJuego::abrirPersonaje(Personaje p) {
  if (ControlBotones::instance) ControlBotones::instance->verEditorMulti("editor");
  reestablecerPersonaje();
  personaje = std::move(p);
  colocarPersonaje(personaje);
  refreshBio();
  closeOpenPanel();
  raise(&ControllerPart::editorCharacterOpened);
}

void ControlJuego::CrearNuevoPersonaje() {
  if (ControlBotones::instance) ControlBotones::instance->verEditorMulti("editor");
  reestablecerPersonaje();
  closeOpenPanel();
  raise(&ControllerPart::editorCharacterOpened);
  if (auto* history = object().get<editor::CharacterHistory>()) history->characterOpened();
}

void ControlJuego::borrarPersonajePantalla(const std::string& nombre) {
  PonerTextoPanel(
      "panelConfirmar", platform::tr("ARE YOU SURE?"), platform::tr("this action can not be undone."), "btnConfirmar",
      [this, nombre] { borrarPersonaje(nombre); }, false);
}

void ControlJuego::borrarPersonaje(const std::string& nombre) {
  editor::setShown(panelConfirmar, false);
  // The icon goes first: a kill between the two leaves a character without
  // an icon (made again when it is opened), never an icon without its
  // character that a later one of the name would show. A file left behind
  // is said, after the scene and the list have let the character go.
  const Status iconRemoved = pictures() ? pictures()->removeIcon(nombre) : Status{};
  if (!editor::storeSucceeded(scene().failures(), "delete", manager->borrar(nombre))) return;
  platform::log("BORRAR ESTE PERSONAJE PERMANENTEMENTE");
  if (savedName_ == nombre) savedName_.reset();
  // The entry: "nuevoPanel" and "toolsPanel" may also be a character's
  // entry name, so the list's leading cards are passed over.
  if (SceneObject* content = editor::findShown(scene(), "PANELpersonaje"))
    for (std::size_t i = panelGalleryTools ? 2 : 1; i < content->childCount(); ++i)
      if (SceneObject* entry = content->child(i); entry->name() == nombre + "Panel") {
        entry->destroy();
        break;
      }
  if (ControlBotones::instance)
    if (SceneObject* container = ControlBotones::instance->characterContainer())
      if (SceneObject* copy = container->findChild(nombre)) copy->destroy();
  raise(&ControllerPart::personajeBorrado, nombre);
  cargarPersonajes();
  editor::storeSucceeded(scene().failures(), "delete", iconRemoved);
}

void ControlJuego::guardarBio() {
  editor::playSound(buttonClick);
  SceneObject* panel = infoBio.get();
  const auto field = [panel](const char* name) -> std::optional<std::string> {
    platform::TextInput* input = textInput(panel ? panel->findDescendant(name) : nullptr);
    return input ? std::optional<std::string>(input->text()) : std::nullopt;
  };
  personaje.Name = field("InputName");
  personaje.Edad = field("InputAge");
  personaje.Gustos = field("InputLikes");
  personaje.Disgustos = field("InputDislikes");
  personaje.Resumen = field("InputSummary");
  refreshBio();
  // Kept at once; what happened shows once the bio editor has closed.
  platform::Button::Handler outcome = storeBio();
  cerrar();
  scene().invokeAfter(object().handle(), kCloseAnimationSeconds, std::move(outcome));
}

std::optional<std::string> ControlJuego::characterName() const {
  if (!missing(personaje.Name)) return trimmed(*personaje.Name);
  return savedName_;
}

// A character saved under its name (the bio's name, else the one it was
// last saved or loaded under) gets the bio in its stored record now: only
// the bio, its look is saved by "save". Any other one opens the save flow's
// name prompt, filled with the bio's name, so the bio is saved with the
// character.
platform::Button::Handler ControlJuego::storeBio() {
  if (personaje.Name) personaje.Name = trimmed(*personaje.Name);
  const std::string name = missing(personaje.Name) ? savedName_.value_or("") : *personaje.Name;
  Result<std::optional<Personaje>> stored =
      name.empty() ? Result<std::optional<Personaje>>(std::nullopt) : manager->Cargar(name);
  // Reported once the editor has closed, or its closing would hide the notice.
  const auto failed = [this](std::string why) -> platform::Button::Handler {
    return [this, why = std::move(why)] { scene().failures().report("save bio", why); };
  };
  if (!stored) return failed(stored.error());
  if (!stored->has_value()) {
    return [this, name] {
      PonerTextoPanel(
          "panelConfirmar", platform::tr("ARE YOU SURE?"), platform::tr("give your character a name:"), "btnConfirmar",
          [this] {
            // The prompt's text is the name, as for a character without one.
            personaje.Name.reset();
            guardarPersonaje(false);
          },
          true);
      if (platform::TextInput* input = textInput(inputNombre.get())) input->setText(name);
    };
  }
  Personaje& record = **stored;
  record.Edad = personaje.Edad;
  record.Gustos = personaje.Gustos;
  record.Disgustos = personaje.Disgustos;
  record.Resumen = personaje.Resumen;
  if (Status written = manager->guardar(record, name); !written) return failed(written.error());
  return [this, name] {
    PonerTextoPanel("panelConfirmacion", platform::tr("BIO SAVED"), platform::tr("The bio of {} is saved.", {name}),
                    "btnCerrar", {}, false);
  };
}

}  // namespace quilmera
