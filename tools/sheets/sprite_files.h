// Reads the generated sprites back for the contact sheets: a folder's
// manifest, and one sprite placed on its full canvas (optionally tinted by
// multiplication, as the app draws tinted parts).
#pragma once

#include <cairo.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quilmera::sheets {

struct Placement {
  int canvasW, canvasH, x, y, w, h;
};

// name -> placement, in manifest order (names listed separately to keep it).
struct Manifest {
  std::vector<std::string> names;
  std::map<std::string, Placement> placements;
};

Manifest readManifest(const std::filesystem::path& folder);

struct Tint {
  double r = 1, g = 1, b = 1;
};

// The sprite on a transparent surface of its canvas size; nullptr if absent.
cairo_surface_t* loadOnCanvas(const std::filesystem::path& folder, const Manifest& m, const std::string& name,
                              Tint tint = {});

}  // namespace quilmera::sheets
