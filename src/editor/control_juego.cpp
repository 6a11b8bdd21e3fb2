// ControlJuego's creation, the scene references that scene files set,
// start-up (category model, initial positions, the stored scene read into
// memory), its sprite lookup and sounds.
#include "editor/control_juego.h"

#include "catalogue/sprites.h"
#include "editor/category_model.h"
#include "editor/control_botones.h"
#include "editor/picture_taker.h"
#include "editor/scene_access.h"
#include "platform/engine/core/engine.h"
#include "platform/services/services.h"
#include "platform/system/log.h"
#include "platform/system/translations.h"

namespace quilmera {

using platform::SceneObject;

const std::string ControlJuego::itemsNoP(editor::kItemsNoP);

ControlJuego::ControlJuego() { personaje.Elementos.emplace(); }

std::span<const platform::SceneReference<ControlJuego>> ControlJuego::sceneReferences() {
  static constexpr platform::SceneReference<ControlJuego> kReferences[] = {
      {"infoBio", &ControlJuego::infoBio},
      {"tienda", &ControlJuego::tienda},
      {"bio", &ControlJuego::bio},
      {"panelMenu", &ControlJuego::panelMenu},
      {"panelConfirmar", &ControlJuego::panelConfirmar},
      {"panelConfirmacion", &ControlJuego::panelConfirmacion},
      {"panelCofre", &ControlJuego::panelCofre},
      {"inputNombre", &ControlJuego::inputNombre},
      {"uploader", &ControlJuego::uploader},
      {"controlFondo", &ControlJuego::controlFondo},
      {"panelPersonajeCargar", &ControlJuego::panelPersonajeCargar},
      {"panelPersonajeNuevo", &ControlJuego::panelPersonajeNuevo},
      {"panelGalleryTools", &ControlJuego::panelGalleryTools},
      {"campoPersonaje", &ControlJuego::campoPersonaje},
      {"pposicion", &ControlJuego::pposicion},
      {"panelPrincipal", &ControlJuego::panelPrincipal},
      {"botones", &ControlJuego::botones},
      {"ObjetosDrag", &ControlJuego::ObjetosDrag},
      {"panelLetras", &ControlJuego::panelLetras},
      {"tutorial", &ControlJuego::tutorial},
      {"panelSettings", &ControlJuego::panelSettings},
      {"paneltermsOfService", &ControlJuego::paneltermsOfService},
      {"prefabPersonaje", &ControlJuego::prefabPersonaje},
      {"DragablePrefab", &ControlJuego::DragablePrefab},
      {"prefabPersonajePanel", &ControlJuego::prefabPersonajePanel},
      {"prefabElementoPanel", &ControlJuego::prefabElementoPanel},
      {"PrefabPanel", &ControlJuego::PrefabPanel},
      {"PrefabBtnElemento", &ControlJuego::PrefabBtnElemento},
      {"TextoDrag", &ControlJuego::TextoDrag},
      {"buttonClick", &ControlJuego::buttonClick},
      {"surpriseSound", &ControlJuego::surpriseSound},
  };
  return kReferences;
}

editor::PictureTaker* ControlJuego::pictures() const {
  SceneObject* o = uploader.get();
  return o ? o->get<editor::PictureTaker>() : nullptr;
}

platform::Engine& ControlJuego::scene() const { return *engine(); }

bool ControlJuego::inSceneMode() const {
  const ControlBotones* modes = ControlBotones::instance.get();
  return modes != nullptr && modes->sceneModeOn();
}

void ControlJuego::start() {
  manager = &ManejadorDatos::Instance();
  categorias = editor::partCategories();
  itemsColor = std::string(editor::kItemsColorControl);

  pInicial.clear();
  for (const auto& c : categorias) {
    if (editor::inList(itemsNoP, c)) continue;
    if (platform::SceneObject* part = editor::findShown(scene(), c)) pInicial[c] = part->localPosition();
    else platform::log("scene has no shown part \"" + c + "\": it keeps no initial position");
  }

  // Failed actions are told on this scene's information panel while it lives.
  scene().failures().setNotice([self = object().handle()](const std::string& why) {
    platform::SceneObject* o = self.get();
    if (auto* control = o ? o->get<ControlJuego>() : nullptr) control->mostrarFallo(why);
  });

  readStoredScene();
  // A store read as it stands (a disk with no room) keeps nothing: said at once.
  if (!scene().services().store().readOnlyWhy().empty())
    PonerTextoPanel(
        "panelConfirmacion", platform::tr("NOTHING CAN BE SAVED"),
        platform::tr("The disk takes no writes (is it full?): your data shows as it was, no change is kept."),
        "btnCerrar", {}, false);
  raise(&ControllerPart::afterStart);

  editor::setShown(ObjetosDrag, false);
  editor::setShown(tienda, true);
}

// The stored scene and prop list come into memory; a damaged value ends its
// own read with a log line and is kept aside in the store (the user is told
// once), so the editor still starts, with an empty scene, and the next change
// of the scene loses nothing.
void ControlJuego::readStoredScene() {
  Result<std::optional<Personajes>> stored = manager->CargarPersonajes();
  // A damaged stored scene is there too: it stays as it is.
  sceneStored_ = !stored || stored->has_value();
  if (!stored) platform::log("stored scene could not be read, starting with an empty scene: " + stored.error());
  Result<std::optional<ListaDragables>> props = manager->cargarDraggables();
  if (!props) platform::log("stored prop list could not be read, starting without props: " + props.error());
  if (!stored || !props) keepDamagedScene();
  if (stored && *stored) {
    personajeslista = std::move(**stored);
    ObjetosD = props && *props ? std::move(**props) : ListaDragables{};
  } else {
    personajeslista = Personajes{};
    ObjetosD = ListaDragables{};
  }
  ++sceneRevision_;
}

void ControlJuego::keepDamagedScene() {
  const Result<bool> kept = manager->keepUnreadableScene();
  if (!kept) platform::log("the unreadable scene could not be kept aside: " + kept.error());
  // Told once: damage already kept aside was told when it was.
  if (kept && !*kept) return;
  PonerTextoPanel("panelConfirmacion", platform::tr("SCENE DAMAGED"),
                  kept ? platform::tr("Part of the stored scene could not be read. It was kept aside, unchanged.")
                       : platform::tr("Part of the stored scene could not be read, nor kept aside: {}", {kept.error()}),
                  "btnCerrar", {}, false);
}

catalogue::Sprites ControlJuego::sprites() const { return catalogue::Sprites::of(scene()); }

platform::SpritePtr ControlJuego::obtenerSprite(const std::string& tema, int indice) const {
  return sprites().obtenerSprite(tema, indice);
}

void ControlJuego::sonidoClick() { editor::playSound(buttonClick); }

void ControlJuego::playPrizeSound() { editor::playSound(surpriseSound); }

}  // namespace quilmera
