// Trims, saves and lists the generated pictures.
#include "sprite_writer.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace quilmera::art {

// Crops drawn canvases to their visible pixels, saves them as PNG files and keeps the placement of
// each for the folder manifests. Every saved picture goes through save, which also collects the
// entries that finish writes out, so finish must follow the last save. Sets are remembered
// together with their drawing function, so redraw and eachSet can use it later. With an empty
// root, addSet still registers sets but draws nothing.
SpriteWriter::SpriteWriter(std::filesystem::path root) : root_(std::move(root)) {}

Bounds opaqueBounds(cairo_surface_t* s, int xEnd) {
  cairo_surface_flush(s);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  if (xEnd >= 0 && xEnd < w) w = xEnd;
  int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  // The start values are inverted so the first visible pixel sets all four. A lone pixel at (5, 7)
  // gives 5, 7, 6, 8, as the upper bounds are exclusive.
  Bounds b{w, h, 0, 0};
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      // Alpha is the top byte of an ARGB32 pixel; even the faintest nonzero alpha counts, so soft
      // edges are kept.
      if ((row[x] >> 24) != 0) {
        if (x < b.x0) b.x0 = x;
        if (x >= b.x1) b.x1 = x + 1;
        if (y < b.y0) b.y0 = y;
        b.y1 = y + 1;
      }
    }
  }
  if (b.x1 <= b.x0) return {0, 0, 1, 1};  // fully transparent: keep one clear pixel
  return b;
}

void SpriteWriter::add(const std::string& folder, const std::string& name, const Canvas& canvas) {
  save(folder, name, canvas);
}

void SpriteWriter::add(const std::string& folder, const std::string& name, int width, int height,
                       const std::function<void(Canvas&)>& draw) {
  if (!writes()) return;
  Canvas canvas(width, height);
  draw(canvas);
  save(folder, name, canvas);
}

Bounds SpriteWriter::save(const std::string& folder, const std::string& name, const Canvas& canvas) {
  Bounds b = opaqueBounds(canvas.surface());
  int w = b.x1 - b.x0, h = b.y1 - b.y0;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(out);
  // The negative offset moves the kept corner to (0, 0): bounds 40, 60 to 100, 90 become a 60 x 30
  // image with 40 60 recorded as its place.
  cairo_set_source_surface(cr, canvas.surface(), -b.x0, -b.y0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  std::filesystem::path dir = folder.empty() ? root_ : root_ / folder;
  std::filesystem::create_directories(dir);
  std::filesystem::path file = dir / (name + ".png");
  if (cairo_surface_write_to_png(out, file.c_str()) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(out);
    throw std::runtime_error("cannot write " + file.string());
  }
  cairo_surface_destroy(out);
  // Reached only after a successful write, so a failed picture gets no manifest entry and is not
  // counted.
  manifests_[folder].push_back({name, canvas.width(), canvas.height(), b.x0, b.y0, w, h});
  ++written_;
  return b;
}

void SpriteWriter::addSet(const std::string& folder, const std::string& set, int count, int width,
                          int height, const std::function<void(int, Canvas&)>& draw) {
  KnownSet& known = sets_[set];
  // Registered before the folder check, replacing any earlier set of that name. The function is
  // kept for later redraws, so whatever it captures by reference must live as long.
  known = {{folder, width, height, {}}, count, draw};
  if (!writes()) return;
  for (int i = 0; i < count; ++i) {
    Canvas canvas(width, height);
    draw(i, canvas);
    // Pushed in option order, so bounds[i] belongs to option i.
    known.drawn.bounds.push_back(save(folder, set + "_" + std::to_string(i), canvas));
  }
}

const SpriteWriter::KnownSet& SpriteWriter::known(const std::string& set) const {
  auto it = sets_.find(set);
  if (it == sets_.end()) throw std::runtime_error("no set " + set + " to draw from");
  return it->second;
}

void SpriteWriter::redraw(const std::string& set, int index, Canvas& canvas) const {
  known(set).draw(index, canvas);
}

void SpriteWriter::eachSet(const SetVisitor& visit) const {
  // Visits in name order, not the order of adding, because the map is sorted.
  for (const auto& [name, set] : sets_) visit(name, set.count, set.draw);
}

const SpriteWriter::DrawnSet& SpriteWriter::drawnSet(const std::string& set) const { return known(set).drawn; }

void SpriteWriter::finish() {
  if (!writes()) return;
  for (const auto& [folder, entries] : manifests_) {
    std::filesystem::path dir = folder.empty() ? root_ : root_ / folder;
    // Truncating drops entries from earlier runs; the folder already exists because save created
    // it.
    std::ofstream out(dir / "manifest.txt", std::ios::trunc);
    out << "# name canvasW canvasH x y w h\n";
    for (const Entry& e : entries)
      out << e.name << ' ' << e.canvasW << ' ' << e.canvasH << ' ' << e.x << ' ' << e.y << ' '
          << e.w << ' ' << e.h << '\n';
    if (!out) throw std::runtime_error("cannot write manifest in " + dir.string());
  }
}

}  // namespace quilmera::art
