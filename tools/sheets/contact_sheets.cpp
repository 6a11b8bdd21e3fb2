// Writes, for people to judge the art: one contact sheet per sprite set
// (every sprite on its canvas, numbered), one per set of option thumbnails
// ("SET-tiles", each at its own size on the tile's colour), the default
// character stacked from its layers, and a few dressed characters that show
// how the parts fit.
//   contact_sheets ASSET_DIR OUT_DIR
#include "catalogue/editor_icons.h"
#include "catalogue/option_thumbnails.h"
#include "sprite_files.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace quilmera::sheets;

namespace {

using quilmera::catalogue::kPartStackOrder;  // back to front, as the editor stacks the parts

// Lists the categories that take a tint. It includes "pupila", but character() tests for that name
// first and gives it the eye colour, so the rest get the hair colour.
bool tinted(const std::string& category) {
  for (const char* c : {"cabelloFrente", "cabelloAtras", "cola", "orejas", "cejas", "pupila"})
    if (category == c) return true;
  return false;
}

// Set name of a sprite name "set_index", or "" when it has no index.
std::string setOf(const std::string& name) {
  // Splits at the last underscore and demands digits alone after it: "cejas_10" gives "cejas" and
  // "a_b_3" gives "a_b", while "logo" and "logo_" give "".
  auto u = name.rfind('_');
  if (u == std::string::npos || u + 1 == name.size()) return "";
  for (std::size_t i = u + 1; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return "";
  return name.substr(0, u);
}

// y is the text's baseline, not its top. The font and colour stay set on cr afterwards, so later
// drawing must choose its own source.
void label(cairo_t* cr, double x, double y, const std::string& text, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, 0.3, 0.25, 0.3);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// The clip trims squares that would stick out at the right and bottom edges, and the save and
// restore pair keeps it from affecting later drawing.
void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.97, 0.96, 0.98);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.92, 0.91, 0.94);
  // Each row places squares 32 apart and every second row starts 16 further right. All of them
  // join one path, filled once after the loops.
  for (double cy = y; cy < y + h; cy += 16)
    for (double cx = x + (static_cast<int>((cy - y) / 16) % 2) * 16; cx < x + w; cx += 32)
      cairo_rectangle(cr, cx, cy, 16, 16);
  cairo_fill(cr);
  cairo_restore(cr);
}

// `underlay` (may be null) is drawn faintly under sprites of its canvas size,
// so character parts are seen on the figure they fit. `tiles` shows option
// thumbnails as a panel does: unscaled, on the tile's colour.
void sheetForSet(const fs::path& folder, const Manifest& m, const std::string& set,
                 const std::vector<std::string>& names, cairo_surface_t* underlay, bool tiles,
                 const fs::path& outFile) {
  const int cell = 220, cols = 8;
  // Rounds up, so 17 names need (17 + 7) / 8 = 3 rows.
  int rows = (static_cast<int>(names.size()) + cols - 1) / cols;
  // The extra 40 pixels hold the title, which is why the cells below start at y = 40.
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, rows * cell + 40);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  label(cr, 10, 28, set + " (" + std::to_string(names.size()) + ")", 22);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Fills rows from left to right: index 10 lands in column 2 of row 1, at x = 440 and y = 260.
    double x = (i % cols) * cell, y = 40 + (i / cols) * cell;
    if (tiles) {
      cairo_rectangle(cr, x + 4, y + 4, cell - 8, cell - 24);
      cairo_set_source_rgb(cr, 0xf4 / 255.0, 0xee / 255.0, 0xfb / 255.0);
      cairo_fill(cr);
    } else {
      checker(cr, x + 4, y + 4, cell - 8, cell - 24);
    }
    cairo_surface_t* s = loadOnCanvas(folder, m, names[i]);
    // A sprite that cannot be loaded leaves its backdrop and name in place, so the gap shows on
    // the sheet.
    if (s) {
      double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
      // Fits the whole canvas into 212 by 196 pixels. A 512 by 768 canvas gets min(0.414, 0.255),
      // so its height decides. Small sprites are enlarged, except thumbnails, which the cap of 1
      // below keeps at their own size or smaller.
      double k = std::min((cell - 8) / w, (cell - 24) / h);
      if (tiles) k = std::min(k, 1.0);
      cairo_save(cr);
      cairo_translate(cr, x + 4 + (cell - 8 - w * k) / 2, y + 4 + (cell - 24 - h * k) / 2);
      cairo_scale(cr, k, k);
      // The figure lines up only with sprites of the same canvas size, as both are then drawn at
      // the same origin and scale. The body's own set is left out, or it would show through
      // itself.
      if (underlay && cairo_image_surface_get_width(underlay) == w && cairo_image_surface_get_height(underlay) == h &&
          set != "cuerpo") {
        cairo_set_source_surface(cr, underlay, 0, 0);
        cairo_paint_with_alpha(cr, 0.3);
      }
      cairo_set_source_surface(cr, s, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(s);
    }
    label(cr, x + 8, y + cell - 6, names[i], 12);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, outFile.c_str());
  cairo_surface_destroy(sheet);
}

// Stacks one character: layer name per category ("" = not worn).
cairo_surface_t* character(const fs::path& sprites, const std::map<std::string, std::string>& look, Tint hair,
                           Tint eyes) {
  // The caller owns the returned surface and must destroy it.
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 768);
  cairo_t* cr = cairo_create(out);
  for (std::string_view layer : kPartStackOrder) {
    const std::string category(layer);
    auto it = look.find(category);
    // A category missing from the look counts as not worn, just like an empty name.
    if (it == look.end() || it->second.empty()) continue;
    fs::path folder = sprites / category;
    Manifest m = readManifest(folder);
    // The eye test must come before tinted(), which also accepts "pupila". Untinted parts get the
    // default Tint of all ones, which leaves their colours unchanged.
    Tint t = category == "pupila" ? eyes : tinted(category) ? hair : Tint{};
    // A layer that fails to load is skipped, and the rest of the character is still drawn.
    if (cairo_surface_t* s = loadOnCanvas(folder, m, it->second, t)) {
      cairo_set_source_surface(cr, s, 0, 0);
      cairo_paint(cr);
      cairo_surface_destroy(s);
    }
  }
  cairo_destroy(cr);
  return out;
}

void writeCharacters(const fs::path& sprites, const fs::path& out) {
  std::map<std::string, std::string> defaults = {{"ojos", "ojos_9"},
                                                 {"pupila", "pupila_9"},
                                                 {"cejas", "cejas_10"},
                                                 {"boca", "boca_46"},
                                                 {"cabelloFrente", "cabelloFrente_40"},
                                                 {"orejas", "orejas_1"},
                                                 {"cuerpo", "cuerpo_0"}};
  // As the app first shows it (white tint), and with a hair and eye colour.
  const int panels = 2;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 512 * panels, 768);
  cairo_t* cr = cairo_create(sheet);
  // One row per panel, hair first and eyes second.
  Tint tints[panels][2] = {{{}, {}}, {{0.55, 0.42, 0.36}, {0.45, 0.65, 0.95}}};
  for (int p = 0; p < panels; ++p) {
    checker(cr, p * 512, 0, 512, 768);
    cairo_surface_t* c = character(sprites, defaults, tints[p][0], tints[p][1]);
    cairo_set_source_surface(cr, c, p * 512, 0);
    cairo_paint(cr);
    cairo_surface_destroy(c);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, (out / "default_character.png").c_str());
  cairo_surface_destroy(sheet);

  // Dressed examples: option k of every category, with a few colours.
  const int examples = 8;
  sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 384 * 4, 576 * 2);
  cr = cairo_create(sheet);
  Tint hairs[] = {{0.35, 0.25, 0.22}, {1, 0.8, 0.45},   {0.95, 0.6, 0.75}, {0.5, 0.6, 0.95},
                  {0.3, 0.3, 0.35},   {0.9, 0.45, 0.3}, {0.7, 0.95, 0.8},  {0.85, 0.75, 1}};
  for (int k = 0; k < examples; ++k) {
    std::map<std::string, std::string> look;
    // Starts with everything worn and lets the lines below take parts off: k = 3 picks option 7 of
    // each category. A number that a category lacks does no harm, since character() skips names it
    // cannot load.
    for (std::string_view c : kPartStackOrder) look[std::string(c)] = std::string(c) + "_" + std::to_string(k * 2 + 1);
    look["cuerpo"] = "cuerpo_" + std::to_string(k % 6);
    look["pupila"] = "pupila_" + std::to_string(k * 2 + 1);
    // Odd examples wear the shirt and trousers and even ones the dress, so the two outfits never
    // overlap.
    if (k % 2) look["vestido"] = "";
    else {
      look["camiseta"] = "";
      look["pantalon"] = "";
    }
    if (k % 3) look["sueter"] = "";
    if (k % 4 != 1) look["alas"] = "";
    if (k % 3 != 2) look["cuernos"] = "";
    if (k % 2 == 0) look["gorro"] = "";
    if (k % 3 != 0) look["lentes"] = "";
    if (k % 4 != 3) {
      look["manos"] = "";
      look["sostener"] = "";
    }
    if (k % 2 == 1) look["cola"] = "";
    double x = (k % 4) * 384, y = (k / 4) * 576;
    checker(cr, x, y, 384, 576);
    // Eyes borrow the hair colour three places ahead, wrapping round: example 6 uses entry 9 % 8 =
    // 1.
    cairo_surface_t* c = character(sprites, look, hairs[k], hairs[(k + 3) % 8]);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The 512 by 768 character shrinks to the 384 by 576 panel.
    cairo_scale(cr, 0.75, 0.75);
    cairo_set_source_surface(cr, c, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(c);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, (out / "dressed_characters.png").c_str());
  cairo_surface_destroy(sheet);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ASSET_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  fs::path assets = argv[1], out = argv[2];
  fs::create_directories(out);
  int sheets = 0;
  Manifest bodies = readManifest(assets / "Sprites/cuerpo");
  // body may be null if the sprite is absent; sheetForSet then draws no underlay. It is shared by
  // all sheets and destroyed only after the loop.
  cairo_surface_t* body = loadOnCanvas(assets / "Sprites/cuerpo", bodies, "cuerpo_0");
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    if (entry.path().filename() != "manifest.txt") continue;
    fs::path folder = entry.path().parent_path();
    Manifest m = readManifest(folder);
    std::map<std::string, std::vector<std::string>> sets;
    // Names without an index are pooled under "single". The map sorts the sets, while names within
    // one keep their manifest order.
    for (const std::string& n : m.names) sets[setOf(n).empty() ? "single" : setOf(n)].push_back(n);
    // The folder's path becomes part of a file name, as in "Sprites-ojos-single", so that the
    // pooled sheets of different folders do not overwrite each other. Indexed sets use the set
    // name alone, which therefore has to differ between folders.
    std::string prefix = fs::relative(folder, assets).string();
    for (char& ch : prefix)
      if (ch == '/') ch = '-';
    const bool tiles = folder.filename() == quilmera::catalogue::kThumbnailFolder;
    for (const auto& [set, names] : sets) {
      std::string file = set == "single" ? (prefix == "." ? "root" : prefix) + "-single" : set;
      // The suffix keeps a set's thumbnail sheet apart from the sheet of its full sprites, which
      // has the same set name.
      if (tiles) file += "-tiles";
      sheetForSet(folder, m, tiles ? set + " tiles" : set, names, body, tiles, out / (file + ".png"));
      ++sheets;
    }
  }
  if (body) cairo_surface_destroy(body);
  writeCharacters(assets / "Sprites", out);
  std::printf("wrote %d contact sheets and the character sheets into %s\n", sheets, out.c_str());
  return 0;
}
