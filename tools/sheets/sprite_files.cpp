// Reads manifests and sprites for the contact sheets.
#include "sprite_files.h"

#include <fstream>
#include <sstream>

namespace quilmera::sheets {

// A missing manifest gives an empty Manifest rather than an error, since the first getline fails.
Manifest readManifest(const std::filesystem::path& folder) {
  Manifest m;
  std::ifstream in(folder / "manifest.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    Placement p{};
    // A line counts only if the name and all six numbers parse; names therefore cannot contain
    // spaces.
    if (fields >> name >> p.canvasW >> p.canvasH >> p.x >> p.y >> p.w >> p.h) {
      m.names.push_back(name);
      // A repeated name is listed twice in names, but its last placement wins.
      m.placements[name] = p;
    }
  }
  return m;
}

cairo_surface_t* loadOnCanvas(const std::filesystem::path& folder, const Manifest& m, const std::string& name,
                              Tint tint) {
  auto it = m.placements.find(name);
  if (it == m.placements.end()) return nullptr;
  const Placement& p = it->second;
  cairo_surface_t* part = cairo_image_surface_create_from_png((folder / (name + ".png")).c_str());
  // Cairo reports a failed load through the status of a non-null surface, so that surface still
  // has to be destroyed.
  if (cairo_surface_status(part) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(part);
    return nullptr;
  }
  cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.canvasW, p.canvasH);
  cairo_t* cr = cairo_create(canvas);
  cairo_set_source_surface(cr, part, p.x, p.y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(part);
  // Multiplying premultiplied channels keeps them premultiplied.
  cairo_surface_flush(canvas);
  unsigned char* data = cairo_image_surface_get_data(canvas);
  int stride = cairo_image_surface_get_stride(canvas);
  for (int y = 0; y < p.canvasH; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < p.canvasW; ++x) {
      std::uint32_t v = row[x];
      std::uint32_t a = v >> 24, r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
      // Adding 0.5 rounds to nearest: 101 * 0.5 + 0.5 gives 51. Tint factors must stay within 0 to
      // 1, or a channel could exceed alpha or spill into its neighbour's bits.
      r = static_cast<std::uint32_t>(r * tint.r + 0.5);
      g = static_cast<std::uint32_t>(g * tint.g + 0.5);
      b = static_cast<std::uint32_t>(b * tint.b + 0.5);
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Cairo must be told that the pixels changed behind its back before the surface is drawn again.
  cairo_surface_mark_dirty(canvas);
  return canvas;
}

}  // namespace quilmera::sheets
