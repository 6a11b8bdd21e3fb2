/*
 * Renders an SVG through librsvg into a cairo image, converts it pixel by pixel into an SDL
 * surface and gives that to the window as its icon. A failed load, drawing or surface allocation
 * comes back as an error text, and the window is touched only after drawing has succeeded.
 */
#include "platform/engine/window/window_icon.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace quilmera::platform {

namespace {

struct GObjectUnref {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct CairoSurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDestroy {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Cairo keeps colours multiplied by their alpha; SDL's icons do not.
std::uint32_t straightAlpha(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  // Zero alpha must leave here, before the division by it below.
  if (a == 0 || a == 255) return a == 0 ? 0 : argb;
  // Adding a / 2 rounds to nearest: alpha 128 with stored 64 gives (16320 + 64) / 128 = 128. The
  // cap keeps a channel larger than its alpha from spilling into the next byte.
  auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((argb >> 16) & 255) << 16) | (un((argb >> 8) & 255) << 8) | un(argb & 255);
}

}  // namespace

Result<SurfacePtr> drawIcon(const std::filesystem::path& svg, int pixels) {
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_file(svg.c_str(), &error));
  if (!handle) {
    std::string why = error ? error->message : "unreadable";
    if (error) g_error_free(error);
    return fail(svg.string() + ": " + why);
  }
  std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy> canvas(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels));
  std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(canvas.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(pixels), static_cast<double>(pixels)};
  // The error pointer is still null here, as GLib requires, because a failed load has already
  // returned.
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
    std::string why = error ? error->message : "cannot be drawn";
    if (error) g_error_free(error);
    return fail(svg.string() + ": " + why);
  }
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(canvas.get());
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return fail(std::string("no surface for the icon: ") + SDL_GetError());
  const unsigned char* from = cairo_image_surface_get_data(canvas.get());
  const int stride = cairo_image_surface_get_stride(canvas.get());
  for (int y = 0; y < pixels; ++y) {
    // Rows are found by each surface's own stride, since either may pad them.
    const auto* row = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(y) * stride);
    auto* to = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(out->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < pixels; ++x) to[x] = straightAlpha(row[x]);
  }
  return out;
}

Status setWindowIcon(SDL_Window* window, const std::filesystem::path& svg, int pixels) {
  Result<SurfacePtr> icon = drawIcon(svg, pixels);
  if (!icon) return fail(icon.error());
  // SDL keeps its own copy, so the surface may be freed on return.
  SDL_SetWindowIcon(window, icon->get());
  return {};
}

}  // namespace quilmera::platform
