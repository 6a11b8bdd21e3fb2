// ControlJuego: the editor scene's central controller. It holds the character
// being edited, the composed scene's record and prop list, the category model
// and the scene references of the editor's panels and templates. Its
// operations are spread over files by concern:
//   control_juego.cpp           creation, scene references, start-up, sprites, sounds
//   control_juego_panels.cpp    category buttons and option panels
//   control_juego_dressing.cpp  applying options to the character
//   control_juego_parts.cpp     moving and mirroring parts
//   control_juego_overlays.cpp  message panels and closing overlays
//   control_juego_scene.cpp     the composed scene's stored state
//   control_juego_character.cpp building, placing and resetting the character
//   control_juego_random.cpp    the random character
//   control_juego_gallery.cpp   saving, listing, loading, deleting; the bio
//   control_juego_menu.cpp      the menu commands and small button handlers
//
// Operations of other subsystems (scene, colour, media, rewards) live in
// their own folder, in a class derived from ControllerPart
// (editor/controller_parts.h) that each controller carries: reach it with
// part<P>(), which makes it on first use. The folder's registration function
// (called by the program) extends this class under the same name, so scene
// files still bind "ControlJuego.METHOD":
//   registry.add<ControlJuego>("ControlJuego")
//       .method("CrearDragables", &ControlJuego::part<Props>, &Props::CrearDragables)
//       .whenCreated([](ControlJuego& c) { c.part<Props>(); });  // if its hooks must run
// A part reads and changes the controller's state only through the named
// operations below (its fields are private), and reaches the app's services
// through controller().engine()->services(). The editor calls other
// subsystems only through ControllerPart's hooks (raised with raise()); a new
// hook is a new virtual there. Fields that scene files set stay here, with
// the editor's, so the scene's references are in one place; they are
// registered under their own names from sceneReferences().
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/sprites.h"
#include "editor/controller_parts.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object_handle.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/button.h"
#include "records/manejador_datos.h"
#include "records/objeto_dragable.h"
#include "records/personaje.h"
#include "records/personajes.h"

namespace quilmera::editor {
class PictureTaker;
}  // namespace quilmera::editor

namespace quilmera {

class ControlJuego : public platform::BehaviourOf<ControlJuego> {
 public:
  using ObjectHandle = platform::ObjectHandle;

  // The scene references below, in declared order, for the registration.
  static std::span<const platform::SceneReference<ControlJuego>> sceneReferences();

  ControlJuego();

  // --- the shared state, for the parts
  // Property Personaje: the character being edited; in the scene mode, the
  // character last placed.
  const Personaje& getPersonaje() const { return personaje; }
  // The name the character was last saved or loaded under (a save clears
  // the record's own name), if any.
  const std::optional<std::string>& savedName() const { return savedName_; }
  // As an undone or redone load had it.
  void setSavedName(std::optional<std::string> name) { savedName_ = std::move(name); }
  void setPersonaje(Personaje p) { personaje = std::move(p); }
  // The character's name as the user knows it: the record's, else the one it
  // was last saved or loaded under (a save clears the record's name).
  std::optional<std::string> characterName() const;
  // The composed scene: its characters' positions and its background.
  const Personajes& sceneRecord() const { return personajeslista; }
  // Enters `nombre` at `position` in the scene record; a name entered before
  // keeps its place.
  void placeInSceneRecord(const std::string& nombre, StoredPosition position);
  void removeFromSceneRecord(const std::string& nombre);
  // The whole record at once, as an undone or redone step had it (the
  // caller has stored it).
  void setSceneRecord(Personajes record) {
    personajeslista = std::move(record);
    ++sceneRevision_;
  }
  // Reads the stored scene and props again after they were replaced in the
  // store while none were placed, and has the parts build them.
  void reloadStoredScene();
  // The props of the composed scene.
  const ListaDragables& sceneProps() const { return ObjetosD; }
  void setSceneProps(ListaDragables props) {
    ObjetosD = std::move(props);
    ++sceneRevision_;
  }
  // Counts the writes of the scene record and the props, so a watcher
  // compares them only after one.
  unsigned long long sceneRevision() const { return sceneRevision_; }
  // The data manager taken at start.
  ManejadorDatos& dataManager() const { return *manager; }
  // The part categories in their fixed order, and the initial local position
  // of each positionable one (both set at start).
  const std::vector<std::string>& categories() const { return categorias; }
  const std::map<std::string, platform::Vec3>& initialPositions() const { return pInicial; }

  // --- the scene references the parts use
  const ObjectHandle& characterTemplate() const { return prefabPersonaje; }
  const ObjectHandle& propTemplate() const { return DragablePrefab; }
  const ObjectHandle& textBoxTemplate() const { return TextoDrag; }
  const ObjectHandle& propsLayer() const { return ObjetosDrag; }
  // The object that carries the background controller.
  const ObjectHandle& backgroundControl() const { return controlFondo; }
  const ObjectHandle& chestConfirmationPanel() const { return panelConfirmacion; }
  const ObjectHandle& chestPrizePanel() const { return panelCofre; }
  // The question panel and its name input (PonerTextoPanel shows them).
  const ObjectHandle& questionPanel() const { return panelConfirmar; }
  const ObjectHandle& nameInput() const { return inputNombre; }

  // --- parts of other subsystems
  // This controller's part of type P (a ControllerPart), made on first use.
  template <class P>
  P& part() {
    return parts_.get<P>(*this);
  }
  // Calls a hook of ControllerPart on every part, e.g.
  // raise(&ControllerPart::personajeBorrado, nombre).
  template <class... Params, class... Args>
  void raise(void (ControllerPart::*hook)(Params...), Args&&... args) {
    parts_.each([&](ControllerPart& p) { (p.*hook)(args...); });
  }

  // --- life cycle
  void start() override;

  // --- sprites and sounds
  platform::SpritePtr obtenerSprite(const std::string& tema, int indice) const;
  void sonidoClick();
  void playPrizeSound();

  // --- category buttons and option panels
  void ConstruirPanelCategoria(const std::string& categoria);
  void ConstruirBtnCategoria(const std::string& categoria, int indice);
  void cargarElementosTema(const std::string& categoria);
  void ponerElementoTema(const std::string& categoria, int i, bool compra, const platform::SpritePtr& sp);

  // --- dressing
  void CambiarItem(const std::string& categoria);
  void ponerItem(const std::string& categoria, const std::string& nombre);

  // --- parts
  void moverItem(int arriba);
  void rotarObjetoActivo(const std::string& panelActivo);

  // --- overlays
  void PonerTextoPanel(const std::string& nomrePanel, const std::string& texto1, const std::string& texto2,
                       const std::string& nmboton, platform::Button::Handler action, bool inputnombre);
  void cerrar();
  void cerrarPanel();
  // How long an overlay's closing animation runs before it is hidden.
  static constexpr double kCloseAnimationSeconds = 0.7;
  // Tells the user on the information panel that an action failed and why.
  void mostrarFallo(const std::string& why);
  // Keeps the stored scene's unreadable values aside and says so, once.
  void keepDamagedScene();

  // --- the composed scene
  void guardarFondo(const std::string& nombre);

  // --- building, placing and resetting the character
  // The elements construirPersonaje records, read from the editor's figure.
  std::vector<Elemento> editorElements() const;
  void construirPersonaje();
  void colocarPersonaje(const Personaje& p);
  void reestablecerPersonaje();
  void generadorRandom();

  // --- gallery and bio
  void guardarPersonaje(bool overr);
  void cargarPersonajes();
  void cargarPersonaje(const std::string& nombrePersonaje);
  // Opens `p` in the editor as loading a saved character does: the editor
  // mode, the default look dressed from it, the list closed.
  void abrirPersonaje(Personaje p);
  void borrarPersonajePantalla(const std::string& nombre);
  void borrarPersonaje(const std::string& nombre);
  void guardarBio();
  void CrearNuevoPersonaje();
  // Opens `record` in the editor as a load does: the editor mode, the
  // default look, then the record as the current character, dressed;
  // `savedUnder` is the name it is stored under (none for a new one).
  void openCharacter(Personaje record, std::optional<std::string> savedUnder);

  // --- menu commands and small handlers
  void cambioMenu(const std::string& valorReal);
  void OcultarMostrar(const std::string& tema);
  // Shows or hides the bio card beside the figure; its toggle names what a
  // press does next.
  void showBioCard(bool show);
  // While the bio card is shown, it shows the bio of the character edited now.
  void refreshBio();
  void MostrarOpciones();
  void MostrarMenu();
  void capturarImagen();
  void CerrarApplicacion();
  void mostrarTienda();

 private:
  // --- scene references, set by the scene (see sceneReferences)
  ObjectHandle infoBio;
  ObjectHandle tienda;
  ObjectHandle bio;
  ObjectHandle panelMenu;
  ObjectHandle panelConfirmar;
  ObjectHandle panelConfirmacion;
  ObjectHandle panelCofre;
  ObjectHandle inputNombre;
  ObjectHandle uploader;              // carries PNGUploader
  ObjectHandle controlFondo;          // carries ControlFondo
  ObjectHandle panelPersonajeCargar;  // template
  ObjectHandle panelPersonajeNuevo;   // template
  ObjectHandle panelGalleryTools;     // template: the list's card of code and backup entries
  ObjectHandle campoPersonaje;
  ObjectHandle pposicion;
  ObjectHandle panelPrincipal;
  ObjectHandle botones;
  ObjectHandle ObjetosDrag;
  ObjectHandle panelLetras;
  ObjectHandle tutorial;
  ObjectHandle panelSettings;
  ObjectHandle paneltermsOfService;
  ObjectHandle prefabPersonaje;       // template
  ObjectHandle DragablePrefab;        // template
  ObjectHandle prefabPersonajePanel;  // template
  ObjectHandle prefabElementoPanel;   // template
  ObjectHandle PrefabPanel;           // template
  ObjectHandle PrefabBtnElemento;     // template
  ObjectHandle TextoDrag;             // template
  ObjectHandle buttonClick;           // carries the click sound
  ObjectHandle surpriseSound;         // carries the prize sound

  // --- state
  Personaje personaje;
  Personajes personajeslista;
  ListaDragables ObjetosD;
  unsigned long long sceneRevision_ = 0;
  std::vector<std::string> categorias;
  ManejadorDatos* manager = nullptr;
  std::string itemsColor;

  // Categories without a position (set once for the class).
  static const std::string itemsNoP;
  // The initial local position of each positionable part, captured at start.
  std::map<std::string, platform::Vec3> pInicial;

  // --- the controller's own helpers
  platform::Engine& scene() const;
  // The mode test, asked of the scene's mode switch: false without one.
  bool inSceneMode() const;
  // The part that dressing and placing act on: the shown object named
  // `categoria`, or in the scene mode that category's child of the current
  // character's copy.
  platform::SceneObject* currentPart(const std::string& categoria) const;
  void readStoredScene();
  // The name the character being edited was last saved or loaded under
  // (the record's own name is cleared by a save); none after a reset.
  std::optional<std::string> savedName_;
  // A scene was found in the store at start-up (readable or not), or has been stored since.
  bool sceneStored_ = false;
  // Shows sprite `nombre` (a sprite name of `categoria`'s sets) on `target`,
  // and the matching pupils on `pupils` for the eyes; false (nothing shown)
  // when `nombre` holds no index after the set's name.
  bool showOption(platform::SceneObject* target, platform::SceneObject* pupils, const std::string& setName,
                  const std::string& nombre);
  platform::SpritePtr emptySprite() const;
  // The packaged sprites of this controller's engine.
  catalogue::Sprites sprites() const;
  // The editor's own figure's part of that category (also while hidden).
  platform::SceneObject* editorPart(const std::string& categoria) const;
  // The picture taker on the `uploader` object, or null.
  editor::PictureTaker* pictures() const;
  // Closes the open options panel or gallery list (the letters panel is kept, hidden).
  void closeOpenPanel();
  // "Save bio": stores the bio with the saved record; what to show after.
  platform::Button::Handler storeBio();
  // The menu's "save": asks for a name, or whether to overwrite, or saves.
  void askToSave();
  // The menu's "exit1".
  void enterSceneMode();

  // The grid being filled by cargarElementosTema (empty otherwise).
  ObjectHandle fillingGrid_;
  ControllerParts parts_;
};

}  // namespace quilmera
