// Registration of ControlJuego, BotonPanelPartes, ControlBotones,
// OpcionSeleccionada and the editor's smaller behaviours.
#include "editor/register_behaviours.h"

#include "editor/boton_panel_partes.h"
#include "editor/category_locks.h"
#include "editor/category_tiles.h"
#include "editor/character_history.h"
#include "editor/code_wired_buttons.h"
#include "editor/columns.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/figure_life.h"
#include "editor/headwear_fit.h"
#include "editor/held_item_pose.h"
#include "editor/opcion_seleccionada.h"
#include "editor/option_marks.h"
#include "editor/room_left.h"

namespace quilmera::editor {

namespace {

// Fills the behaviour registry that scene files draw on, tying each text name to a C++ class, its
// members and its method pointers. Three helpers hold the longer entries; registerBehaviours calls
// them, then adds the smaller classes itself. The strings are the contract with the scenes: a C++
// member can be renamed freely, but a changed string leaves scene data that uses the old one
// without a match. Nothing here creates a behaviour; the one creation hook only hands the life
// switch to FigureLife.
void registerControlJuego(platform::BehaviourRegistry& registry) {
  // The entry is kept in c because its setup runs as two separate chains.
  auto c = registry.add<ControlJuego>("ControlJuego");
  // The references come from ControlJuego's own static list, so they are maintained in that class
  // and not here.
  c.references(ControlJuego::sceneReferences())
      .wiresButtons(kPanelButtonsWiredByCode)
      .wiresButtons(kGalleryButtonsWiredByCode)
      .wiresButtons(kAnswerButtonsWiredByCode);
  // Names must match letter for letter, including their mixed case: cargarPersonajes and
  // cargarPersonaje are two different entries, as are borrarPersonajePantalla and borrarPersonaje.
  c.method("ConstruirPanelCategoria", &ControlJuego::ConstruirPanelCategoria)
      .method("cargarElementosTema", &ControlJuego::cargarElementosTema)
      .method("CambiarItem", &ControlJuego::CambiarItem)
      .method("moverItem", &ControlJuego::moverItem)
      .method("rotarObjetoActivo", &ControlJuego::rotarObjetoActivo)
      .method("cerrar", &ControlJuego::cerrar)
      .method("cerrarPanel", &ControlJuego::cerrarPanel)
      .method("sonidoClick", &ControlJuego::sonidoClick)
      .method("guardarFondo", &ControlJuego::guardarFondo)
      .method("reestablecerPersonaje", &ControlJuego::reestablecerPersonaje)
      .method("generadorRandom", &ControlJuego::generadorRandom)
      .method("guardarPersonaje", &ControlJuego::guardarPersonaje)
      .method("cargarPersonajes", &ControlJuego::cargarPersonajes)
      .method("cargarPersonaje", &ControlJuego::cargarPersonaje)
      .method("borrarPersonajePantalla", &ControlJuego::borrarPersonajePantalla)
      .method("borrarPersonaje", &ControlJuego::borrarPersonaje)
      .method("guardarBio", &ControlJuego::guardarBio)
      .method("CrearNuevoPersonaje", &ControlJuego::CrearNuevoPersonaje)
      .method("cambioMenu", &ControlJuego::cambioMenu)
      .method("OcultarMostrar", &ControlJuego::OcultarMostrar)
      .method("MostrarOpciones", &ControlJuego::MostrarOpciones)
      .method("MostrarMenu", &ControlJuego::MostrarMenu)
      .method("capturarImagen", &ControlJuego::capturarImagen)
      .method("CerrarApplicacion", &ControlJuego::CerrarApplicacion)
      .method("mostrarTienda", &ControlJuego::mostrarTienda);
}

// rotarObjetoActivo is registered on ControlJuego as well; each entry points to its own class's
// member, so changing one leaves the other as it is.
void registerBotonPanelPartes(platform::BehaviourRegistry& registry) {
  registry.add<BotonPanelPartes>("BotonPanelPartes")
      .field("btngirar", &BotonPanelPartes::btngirar)
      .field("btnColor", &BotonPanelPartes::btnColor)
      .field("btninfoColor", &BotonPanelPartes::btninfoColor)
      .field("audioClick", &BotonPanelPartes::audioClick)
      .method("MostrarPanel", &BotonPanelPartes::MostrarPanel)
      .method("rotarObjetoActivo", &BotonPanelPartes::rotarObjetoActivo);
}

// Like ControlJuego, this class supplies its references as a static list instead of one field call
// for each.
void registerControlBotones(platform::BehaviourRegistry& registry) {
  registry.add<ControlBotones>("ControlBotones")
      .references(ControlBotones::sceneReferences())
      .method("verEditorMulti", &ControlBotones::verEditorMulti);
}

}  // namespace

// The registry receives life only inside a creation hook, as a plain pointer with no ownership, so
// the switch must outlive every later use of that hook and of the figures given it.
void registerBehaviours(platform::BehaviourRegistry& registry, const LifeSwitch* life) {
  registerControlJuego(registry);
  registerBotonPanelPartes(registry);
  registerControlBotones(registry);
  // Shares the method name CambiarItem with ControlJuego, again bound to its own member.
  registry.add<OpcionSeleccionada>("OpcionSeleccionada").method("CambiarItem", &OpcionSeleccionada::CambiarItem);
  // Registered by name alone: it offers scenes no field to set and no method to bind.
  registry.add<OptionMarks>("OptionMarks");
  registry.add<HeadwearFit>("HeadwearFit");
  // The lambda copies the pointer, not the switch, so all figures share one switch. With the
  // default null the hook still runs and passes null on.
  registry.add<FigureLife>("FigureLife").whenCreated([life](FigureLife& f) { f.setSwitch(life); });
  registry.add<HeldItemPose>("HeldItemPose");
  // Left unset, input yields no text field, so RoomLeft::update computes -1, equal to its starting
  // value, and never touches the label.
  registry.add<RoomLeft>("RoomLeft").field("input", &RoomLeft::input);
  registry.add<ColumnView>("ColumnView")
      .field("interface", &ColumnView::interface)
      .field("backdrop", &ColumnView::backdrop)
      .field("picture", &ColumnView::picture);
  registry.add<ColumnPlace>("ColumnPlace")
      .field("column", &ColumnPlace::column)
      .field("stretch", &ColumnPlace::stretch)
      .field("top", &ColumnPlace::top);
  // The list of code-wired buttons belongs to CategoryTiles itself, unlike the lists passed for
  // ControlJuego.
  registry.add<CategoryTiles>("CategoryTiles")
      .field("options", &CategoryTiles::options)
      .field("view", &CategoryTiles::view)
      .field("grid", &CategoryTiles::grid)
      .field("editorBar", &CategoryTiles::editorBar)
      .field("sceneBar", &CategoryTiles::sceneBar)
      .field("tileTemplate", &CategoryTiles::tileTemplate)
      .wiresButtons(CategoryTiles::kWiredButtons);
  registry.add<CategoryLocks>("CategoryLocks")
      .field("bar", &CategoryLocks::bar)
      .field("lockTemplate", &CategoryLocks::lockTemplate);
  registry.add<CharacterHistory>("CharacterHistory")
      .field("btnUndo", &CharacterHistory::btnUndo)
      .field("btnRedo", &CharacterHistory::btnRedo)
      .field("panelRestore", &CharacterHistory::panelRestore)
      .method("undo", &CharacterHistory::undo)
      .method("redo", &CharacterHistory::redo)
      .method("restore", &CharacterHistory::restore)
      .method("dismissRestore", &CharacterHistory::dismissRestore);
}

}  // namespace quilmera::editor
