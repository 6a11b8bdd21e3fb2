// The exports and the import of a character.
#include "media/character_export.h"

#include <system_error>

#include "editor/control_botones.h"
#include "editor/scene_access.h"
#include "media/album_permission.h"
#include "media/character_recipe.h"
#include "media/figure_drawing.h"
#include "media/icon_file_name.h"
#include "media/openraster.h"
#include "media/reference_sheet.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/ui/text_input.h"
#include "platform/services/services.h"
#include "platform/system/file_read.h"
#include "platform/system/log.h"
#include "platform/system/permission.h"
#include "platform/system/translations.h"

namespace quilmera::media {

namespace {

constexpr const char* kAlbum = "Quilmera";
// A file bigger than this is no picture the app wrote.
constexpr std::uintmax_t kMaxImportBytes = 256u << 20;

// Null when no "Canvas" is found or it has no descendant of that name.
platform::SceneObject* canvasChild(platform::Engine& engine, std::string_view name) {
  platform::SceneObject* canvas = editor::findShown(engine, "Canvas");
  return canvas ? canvas->findDescendant(name) : nullptr;
}

// The part of a file name that stands for the character: its encoded name
// (as icons are named), cut to one file name's worth; "-" never occurs in an
// encoded name, so the number after it cannot be mistaken for part of one.
std::string fileStem(const std::optional<std::string>& name) {
  std::string stem = encodeFileName(name && !name->empty() ? *name : "character");
  if (stem.size() > kSegmentLength) stem.resize(kSegmentLength);
  return stem;
}

}  // namespace

// Only "png" waits for a second choice: exportarPng writes the file once a size is picked. The
// other two words export at once, and an unknown word does nothing.
void CharacterExport::menuCommand(const std::string& word) {
  if (word == "png") editor::setShown(canvasChild(*controller().engine(), "panelExport"), true);
  if (word == "sheet") exportarHoja();
  if (word == "layers") exportarCapas();
}

void CharacterExport::exportarHoja() {
  const Personaje shown = shownCharacter();
  Result<platform::Bitmap> sheet = drawReferenceSheet(editorFigure(), shown);
  if (!sheet) {
    // A failed drawing still goes through saveToAlbum, which keeps the permission check, the log
    // line and the "NOT SAVED" panel in one place.
    saveToAlbum("-sheet", ".png", fail(sheet.error()));
    return;
  }
  // The sheet carries the same recipe chunks as the plain PNG export, so readRecipe finds the
  // character in either.
  saveToAlbum("-sheet", ".png", encodePngWithText(*sheet, recipeTexts(shown)));
}

void CharacterExport::exportarCapas() {
  Result<std::vector<std::byte>> ora = openRasterBytes(editorFigure());
  if (!ora) {
    saveToAlbum("", ".ora", fail(ora.error()));
    return;
  }
  // The archive comes as std::byte while saveToAlbum takes std::uint8_t, so the bytes are viewed
  // as the other type and copied.
  const auto* first = reinterpret_cast<const std::uint8_t*>(ora->data());
  saveToAlbum("", ".ora", std::vector<std::uint8_t>(first, first + ora->size()));
}

std::vector<FigureLayer> CharacterExport::editorFigure() const {
  // Without a ControlBotones or a figure the list is empty, which drawFigure reports as a
  // character wearing nothing that can be drawn.
  const platform::SceneObject* figure = ControlBotones::instance ? ControlBotones::instance->editorFigure() : nullptr;
  return figure ? figureLayers(*figure) : std::vector<FigureLayer>{};
}

// What is drawn, named as the user knows it, so an export just after a save
// still carries the name it was saved under.
Personaje CharacterExport::shownCharacter() {
  // construirPersonaje has to run before the record is fetched. The name is then set on a local
  // copy, so the controller's own record keeps the one it had.
  controller().construirPersonaje();
  Personaje shown = controller().getPersonaje();
  shown.Name = controller().characterName();
  return shown;
}

void CharacterExport::cerrarExportar() {
  controller().sonidoClick();
  editor::setShown(canvasChild(*controller().engine(), "panelExport"), false);
}

void CharacterExport::exportarPng(int scale) {
  ControlJuego& juego = controller();
  juego.sonidoClick();
  editor::setShown(canvasChild(*juego.engine(), "panelExport"), false);
  // The size panel is already hidden here, so a refused scale closes it too and leaves only a log
  // line.
  if (scale != 1 && scale != 2 && scale != 4) {
    platform::log("no export at " + std::to_string(scale) + "x");
    return;
  }
  // The margin is in reference pixels and drawFigure scales it: 24 becomes 96 picture pixels at
  // 4x.
  Result<DrawnFigure> drawn = drawFigure(editorFigure(), scale, kExportMargin);
  if (!drawn) {
    saveToAlbum("", ".png", fail(drawn.error()));
    return;
  }
  // The offset is the cropped picture's top-left corner on the scaled reference screen. Ink
  // starting at reference x = 300, drawn at 2x, gives 600 - 48 = 552; it is negative when the
  // margin reaches past the screen's edge.
  saveToAlbum("", ".png",
              encodePngWithText(drawn->pixels, recipeTexts(shownCharacter()), PngOffset{drawn->x, drawn->y}));
}

void CharacterExport::saveToAlbum(const std::string& suffix, const std::string& extension,
                                  const Result<std::vector<std::uint8_t>>& bytes) {
  ControlJuego& juego = controller();
  platform::Services& services = juego.engine()->services();
  // Permission is tested before the error in `bytes`, so without it the user sees only the
  // permission message, even if the drawing had failed as well.
  if (!albumWritable(juego)) return;
  // Takes over an earlier drawing error; `*bytes` is read only while this status is good.
  Status saved = bytes ? Status{} : Status(fail(bytes.error()));
  std::string fileName;
  if (saved) {
    const std::string stem = fileStem(juego.characterName()) + suffix;
    // The callback turns a counter into a candidate name, counting from 1 for the user: for a
    // sheet, n = 0 gives a name ending in "-sheet-1.png".
    Result<std::filesystem::path> file = services.files().saveToAlbum(
        kAlbum, [&](int n) { return stem + "-" + std::to_string(n + 1) + extension; }, *bytes);
    // Taken from the returned path, so the message shows the number the file really got.
    if (file) fileName = file->filename().string();
    else saved = fail(file.error());
  }
  if (!saved) {
    platform::log("the export was not saved: " + saved.error());
    juego.PonerTextoPanel("panelConfirmacion", platform::tr("NOT SAVED"),
                          platform::tr("Could not save the file: {}", {saved.error()}), "btnCerrar", {}, false);
    return;
  }
  platform::log("Exported " + fileName);
  juego.PonerTextoPanel("panelConfirmacion", platform::tr("Saved successfully"),
                        platform::tr("Save direction:{}", {std::string(kAlbum) + "/" + fileName}), "btnCerrar", {},
                        false);
}

void CharacterExport::importarPersonaje() {
  controller().sonidoClick();
  // The answer arrives through a callback, by which time the controller may be gone. The callback
  // therefore holds a handle, tests it, and looks the part up again instead of keeping `this`.
  platform::ObjectHandle owner = controller().object().handle();
  controller().engine()->services().picker().request({platform::tr("Select a character picture"), "image/png"},
                                                     [owner](const std::optional<std::filesystem::path>& path) {
                                                       auto* juego = owner ? owner->get<ControlJuego>() : nullptr;
                                                       // No path means nothing was picked, and the editor
                                                       // stays as it is.
                                                       if (path && juego)
                                                         juego->part<CharacterExport>().importarArchivo(*path);
                                                     });
}

void CharacterExport::importarArchivo(const std::filesystem::path& path) {
  ControlJuego& juego = controller();
  Result<std::vector<std::uint8_t>> bytes = platform::readWholeFile(path, kMaxImportBytes);
  RecipeRead read;
  if (bytes) {
    read = readRecipe(*bytes);
  } else {
    // A file that cannot be read is shown to the user as not being a PNG; the actual reason goes
    // to the log through `detail`.
    read.problem = RecipeProblem::NotPng;
    read.detail = bytes.error();
  }
  if (!read.character) {
    platform::log("no character imported from " + path.string() + ": " + read.detail);
    juego.PonerTextoPanel("panelConfirmacion", platform::tr("NOT IMPORTED"), recipeMessage(read.problem), "btnCerrar",
                          {}, false);
    return;
  }
  Personaje p = std::move(*read.character);
  const std::string name = p.Name.value_or("");
  // A character without a name cannot clash with a saved one, so it opens without a lookup.
  if (name.empty()) {
    openImported(std::move(p), name);
    return;
  }
  // Three outcomes: an error stops the import, since a clash could not be ruled out; an empty
  // optional means the name is free; a record means it is taken.
  Result<std::optional<Personaje>> existing = juego.dataManager().Cargar(name);
  if (!existing) {
    juego.mostrarFallo(existing.error());
    return;
  }
  if (!existing->has_value()) {
    openImported(std::move(p), name);
    return;
  }
  // The name is taken: the user chooses a name first, as a save does.
  juego.PonerTextoPanel(
      "panelConfirmar", platform::tr("ALREADY EXISTS"),
      platform::tr("A saved character has this name. Keep it to replace that one when you save, or type another:"),
      "btnConfirmar",
      [this, p] {
        const platform::ObjectHandle& field = controller().nameInput();
        auto* input = field ? field->get<platform::TextInput>() : nullptr;
        // The text must be copied before the next line clears the field.
        const std::string typed = input ? input->text() : std::string();
        if (input) input->setText("");
        editor::setShown(controller().questionPanel(), false);
        // Clearing the field falls back to the recipe's own name, which is not empty on this path.
        // `p` was captured by value because importarArchivo has returned by the time the user
        // answers.
        openImported(p, typed.empty() ? p.Name.value_or("") : typed);
      },
      true);
  // Fills in the taken name, so confirming without typing keeps it.
  if (auto* input = juego.nameInput() ? juego.nameInput()->get<platform::TextInput>() : nullptr) input->setText(name);
}

void CharacterExport::openImported(Personaje p, const std::string& name) {
  // An empty name leaves the record's own Name untouched, whether absent or empty.
  if (!name.empty()) p.Name = name;
  platform::log("Imported character " + name);
  controller().abrirPersonaje(std::move(p));
}

// True means only that a controller took the file: a failed import also returns true, as
// importarArchivo has told the user by then.
bool importDroppedCharacter(platform::Engine& engine, const std::filesystem::path& file) {
  platform::SceneObject* o = engine.scenes().find("ControlJuego");
  auto* juego = o ? o->get<ControlJuego>() : nullptr;
  if (!juego) return false;
  juego->part<CharacterExport>().importarArchivo(file);
  return true;
}

}  // namespace quilmera::media
