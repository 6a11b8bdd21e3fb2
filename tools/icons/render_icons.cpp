// Renders the app's SVG icon as PNG files at the sizes a desktop's icon
// theme looks for: render_icons ICON.svg OUT_DIR NAME SIZE... writes
// OUT_DIR/SIZExSIZE/NAME.png for each size.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Returns true only when the icon was both drawn and saved; each failure prints its own message,
// and both Cairo objects are released on every path.
bool render(RsvgHandle* svg, const std::filesystem::path& out, int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // librsvg fits the document into this square, so one SVG serves every size whatever its own
  // dimensions.
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
  if (!drawn) {
    std::fprintf(stderr, "render_icons: %s\n", error ? error->message : "the icon did not draw");
    g_clear_error(&error);
  }
  cairo_destroy(cr);
  // A failed drawing short-circuits the write, so no blank PNG is left behind.
  const bool written = drawn && cairo_surface_write_to_png(surface, out.c_str()) == CAIRO_STATUS_SUCCESS;
  if (drawn && !written) std::fprintf(stderr, "render_icons: cannot write %s\n", out.c_str());
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace

// Exits with 2 for wrong usage and 1 when loading or any size fails. The loop stops at the first
// failure, and sizes already written stay on disk.
int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: render_icons ICON.svg OUT_DIR NAME SIZE...\n");
    return 2;
  }
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &error);
  if (svg == nullptr) {
    std::fprintf(stderr, "render_icons: %s: %s\n", argv[1], error ? error->message : "unreadable");
    g_clear_error(&error);
    return 1;
  }
  int status = 0;
  for (int i = 4; i < argc && status == 0; ++i) {
    // atoi yields 0 for text that is not a number, which the lower limit of 16 below turns into a
    // failure.
    const int size = std::atoi(argv[i]);
    const std::string side = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / (side + "x" + side);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (size < 16 || size > 1024 || ec || !render(svg, folder / (std::string(argv[3]) + ".png"), size)) status = 1;
  }
  g_object_unref(svg);
  return status;
}
