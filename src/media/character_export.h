// CharacterExport: the character taken out of the app as files, a part of
// ControlJuego. The menu's "png" opens the size choice "panelExport", whose
// buttons write the figure alone on transparency at 1×, 2× or 4× of the
// reference size, drawn from the parts' vector art, with the character's
// recipe inside (character_recipe.h). Importing reads such a PNG back (the
// gallery's "btnImportCharacter" through the picker, or a file dropped on
// the window) and opens the character in the editor. Files go to the
// gallery album "Quilmera" named after the character and a free number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/control_juego.h"
#include "editor/controller_parts.h"
#include "media/figure_layers.h"
#include "platform/system/result.h"

namespace quilmera::media {

// The clear border around an exported figure, in reference pixels.
inline constexpr double kExportMargin = 24;

class CharacterExport : public ControllerPart {
 public:
  void menuCommand(const std::string& word) override;

  // Writes the editor's figure at `scale` (1, 2 or 4) × the reference size.
  void exportarPng(int scale);
  // Closes the size choice without exporting.
  void cerrarExportar();
  // Writes the character's reference sheet (reference_sheet.h) as a PNG.
  void exportarHoja();
  // Writes the figure's parts as the layers of an OpenRaster file.
  void exportarCapas();
  // Asks the gallery for a PNG and opens the character inside it.
  void importarPersonaje();
  // Opens the character inside the PNG at `path`; a file without one, or
  // with a damaged or newer one, says so and changes nothing.
  void importarArchivo(const std::filesystem::path& path);

 private:
  // The editor's own figure's worn parts (also while the scene mode hides it).
  std::vector<FigureLayer> editorFigure() const;
  // The current character's record as the editor shows it now.
  Personaje shownCharacter();
  // Saves `bytes` into the album as the character's name + `suffix` + a free
  // number + `extension`, and tells the user where or why not.
  void saveToAlbum(const std::string& suffix, const std::string& extension,
                   const Result<std::vector<std::uint8_t>>& bytes);
  // Opens `p` in the editor under `name`.
  void openImported(Personaje p, const std::string& name);
};

// A file dropped on the window while no picture was asked for: in the
// editor, the character inside it is opened (or the user told why not);
// false in a scene without the editor's controller.
bool importDroppedCharacter(platform::Engine& engine, const std::filesystem::path& file);

}  // namespace quilmera::media
