/*
 * Makes the public operations of the two sharing parts callable by name on ControlJuego. Each
 * entry joins a name, the accessor that yields the part and the method to run on it; menuCommand
 * is not among them, as it is a virtual hook.
 */
#include "sharing/register_sharing.h"

#include "editor/control_juego.h"
#include "sharing/character_code.h"
#include "sharing/gallery_backups.h"

namespace quilmera::sharing {

void registerBehaviours(platform::BehaviourRegistry& registry) {
  registry.add<ControlJuego>("ControlJuego")
      .method("copiarCodigo", &ControlJuego::part<CharacterCode>, &CharacterCode::copiarCodigo)
      .method("closeCodeCard", &ControlJuego::part<CharacterCode>, &CharacterCode::closeCodeCard)
      .method("openCodeEntry", &ControlJuego::part<CharacterCode>, &CharacterCode::openCodeEntry)
      .method("pasteCode", &ControlJuego::part<CharacterCode>, &CharacterCode::pasteCode)
      .method("confirmarCodigo", &ControlJuego::part<CharacterCode>, &CharacterCode::confirmarCodigo)
      .method("closeCodeEntry", &ControlJuego::part<CharacterCode>, &CharacterCode::closeCodeEntry)
      .method("restoreBackup", &ControlJuego::part<GalleryBackups>, &GalleryBackups::restoreBackup)
      // The menu's words reach the parts through their hook.
      .whenCreated([](ControlJuego& c) {
        // The returned parts go unused: the calls are there so both exist before a menu word
        // arrives.
        c.part<CharacterCode>();
        c.part<GalleryBackups>();
      });
}

}  // namespace quilmera::sharing
