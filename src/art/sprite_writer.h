// Writes finished pictures at their resource paths. Each picture is trimmed
// to its opaque bounds before it is saved; the canvas size and the kept
// rectangle go to the folder's manifest ("manifest.txt", one line per
// sprite: name canvasW canvasH x y w h), so a loader rebuilds the picture
// on its full canvas.
#pragma once

#include "draw.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quilmera::art {

// The opaque part of a drawn canvas (half-open pixel bounds), looking only at
// the columns left of `xEnd` when given.
struct Bounds {
  int x0, y0, x1, y1;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};
Bounds opaqueBounds(cairo_surface_t* s, int xEnd = -1);

class SpriteWriter {
 public:
  explicit SpriteWriter(std::filesystem::path root);
  // A writer without a folder only learns what each set draws (the run-time
  // art, part_art.h): nothing is drawn or written, and no set has bounds.
  SpriteWriter() = default;

  // Saves one picture as folder/name.png (folder "" is the root).
  void add(const std::string& folder, const std::string& name, const Canvas& canvas);
  // Draws one picture on a fresh canvas and saves it (nothing without a folder).
  void add(const std::string& folder, const std::string& name, int width, int height,
           const std::function<void(Canvas&)>& draw);

  // Draws and saves a whole set: set_0 .. set_(count-1), each on a fresh
  // canvas of the given size.
  void addSet(const std::string& folder, const std::string& set, int count, int width,
              int height, const std::function<void(int index, Canvas&)>& draw);

  // Draws option `index` of a set added before into `canvas` again, through
  // the canvas's context as the caller set it up (scaled, moved, in a group):
  // pictures made from the options themselves (the category pictograms).
  void redraw(const std::string& set, int index, Canvas& canvas) const;

  // A set added before: where it was written, its canvas and where each of
  // its options drew (their opaque bounds, in set order).
  struct DrawnSet {
    std::string folder;
    int width = 0, height = 0;
    std::vector<Bounds> bounds;
  };
  const DrawnSet& drawnSet(const std::string& set) const;
  bool hasSet(const std::string& set) const { return sets_.contains(set); }
  // Every set added, by name: its option count and what draws an option.
  using SetVisitor = std::function<void(const std::string& set, int count, const std::function<void(int, Canvas&)>& draw)>;
  void eachSet(const SetVisitor& visit) const;

  // Writes every folder's manifest. Call once at the end.
  void finish();

  int written() const { return written_; }

 private:
  struct Entry {
    std::string name;
    int canvasW, canvasH, x, y, w, h;
  };
  struct KnownSet {
    DrawnSet drawn;
    int count = 0;
    std::function<void(int, Canvas&)> draw;
  };
  const KnownSet& known(const std::string& set) const;
  // Saves the canvas and returns the bounds it was trimmed to.
  Bounds save(const std::string& folder, const std::string& name, const Canvas& canvas);

  bool writes() const { return !root_.empty(); }

  std::filesystem::path root_;
  std::map<std::string, std::vector<Entry>> manifests_;
  std::map<std::string, KnownSet> sets_;
  int written_ = 0;
};

// Standard canvas sizes.
inline constexpr int kFigureW = 512, kFigureH = 768;      // every character part
inline constexpr int kPropSize = 256;                     // animals, food, extras
inline constexpr int kBackgroundW = 540, kBackgroundH = 960;
inline constexpr int kTextFrameW = 512, kTextFrameH = 320;  // speech bubbles
inline constexpr int kButtonSize = 160;                   // category buttons
inline constexpr int kIconSize = 128;                     // editor icons, coin

}  // namespace quilmera::art
