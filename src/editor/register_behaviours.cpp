// Registration of ControlJuego, BotonPanelPartes, ControlBotones and
// OpcionSeleccionada.
#include "editor/register_behaviours.h"

#include <utility>

#include "editor/boton_panel_partes.h"
#include "editor/code_wired_buttons.h"
#include "editor/control_botones.h"
#include "editor/control_juego.h"
#include "editor/headwear_fit.h"
#include "editor/opcion_seleccionada.h"
#include "editor/option_marks.h"

namespace quilmera::editor {

using platform::ObjectHandle;

namespace {

// Ties ControlJuego's members to the names scene files use. String and member pointer are
// independent: renaming a member in C++ needs only the pointer changed, while changing a string
// breaks the scenes that still use the old one. A misspelt member fails to compile; a misspelt
// string does not.
void registerControlJuego(platform::BehaviourRegistry& registry) {
  auto c = registry.add<ControlJuego>("ControlJuego");
  // The rows share one type, pointer to an ObjectHandle member, so panels, prefabs and sounds fit
  // in one array. They name members rather than objects, so no ControlJuego has to exist yet.
  // Sounds are handles too: generadorRandom passes buttonClick to playSound, which looks for a
  // SoundSource on the object behind it. A member of another type cannot go in this table.
  const std::pair<const char*, ObjectHandle ControlJuego::*> references[] = {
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
  // Registers the rows in table order; a new handle needs only its row above.
  for (const auto& [name, member] : references) c.field(name, member);
  // Chained on c, so these lists join the same ControlJuego entry as the fields.
  c.wiresButtons(kPanelButtonsWiredByCode)
      .wiresButtons(kGalleryButtonsWiredByCode)
      .wiresButtons(kAnswerButtonsWiredByCode);
  // The methods differ in what they take: moverItem an int (0 lowers the part by 1, 1 raises it by
  // 1, other values restore the height kept in pInicial), rotarObjetoActivo a panel name,
  // generadorRandom nothing. Changing a signature therefore also concerns the scenes that bind the
  // method.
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

// rotarObjetoActivo is registered for ControlJuego as well. The two entries point at different
// members, so the class a binding targets decides which code runs.
void registerBotonPanelPartes(platform::BehaviourRegistry& registry) {
  registry.add<BotonPanelPartes>("BotonPanelPartes")
      .field("btngirar", &BotonPanelPartes::btngirar)
      .field("btnColor", &BotonPanelPartes::btnColor)
      .field("btninfoColor", &BotonPanelPartes::btninfoColor)
      .field("audioClick", &BotonPanelPartes::audioClick)
      .method("MostrarPanel", &BotonPanelPartes::MostrarPanel)
      .method("rotarObjetoActivo", &BotonPanelPartes::rotarObjetoActivo);
}

void registerControlBotones(platform::BehaviourRegistry& registry) {
  registry.add<ControlBotones>("ControlBotones")
      .field("PanelPartesEditor", &ControlBotones::PanelPartesEditor)
      .field("PanelPartesMulti", &ControlBotones::PanelPartesMulti)
      .field("botonesMulti", &ControlBotones::botonesMulti)
      .field("botonesEditor", &ControlBotones::botonesEditor)
      .field("botonesColor", &ControlBotones::botonesColor)
      .field("personaje", &ControlBotones::personaje)
      .field("personajes", &ControlBotones::personajes)
      .method("verEditorMulti", &ControlBotones::verEditorMulti);
}

}  // namespace

// A new editor behaviour needs its own entry here before a scene file can attach it by name.
void registerBehaviours(platform::BehaviourRegistry& registry) {
  registerControlJuego(registry);
  registerBotonPanelPartes(registry);
  registerControlBotones(registry);
  // Shares a method name with ControlJuego's entry but not its code: here the option comes from
  // the name of the pressed object.
  registry.add<OpcionSeleccionada>("OpcionSeleccionada").method("CambiarItem", &OpcionSeleccionada::CambiarItem);
  // No fields or methods to bind: it reads the category from the name of the grid it sits on and
  // works from lateUpdate alone.
  registry.add<OptionMarks>("OptionMarks");
  // Also needs no binding, but it must sit on the figure object that holds "gorro" and "orejas",
  // because it looks them up by name from there.
  registry.add<HeadwearFit>("HeadwearFit");
}

}  // namespace quilmera::editor
