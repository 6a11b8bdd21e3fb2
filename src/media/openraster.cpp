// Building the OpenRaster archive of a figure.
#include "media/openraster.h"

#include <algorithm>
#include <deque>
#include <string>

#include "media/figure_drawing.h"
#include "media/png_text.h"
#include "platform/engine/render/bitmap_scaling.h"
#include "platform/system/zip_archive.h"

namespace quilmera::media {

namespace {

constexpr int kThumbnailSide = 256;

struct Crop {
  int x = 0, y = 0, w = 0, h = 0;
};

// The box of a bitmap's pixels with some opacity (empty when none).
Crop inked(const platform::Bitmap& b) {
  // The bounds start inside out (x0 at the width, x1 at 0), so a bitmap without an inked pixel
  // leaves x1 below x0 and gives the empty Crop. The ends are exclusive: a single inked pixel at
  // (3, 5) gives {3, 5, 1, 1}.
  int x0 = b.width, y0 = b.height, x1 = 0, y1 = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x)
      if (b.pixel(x, y)[3]) x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = y + 1;
  return x1 > x0 ? Crop{x0, y0, x1 - x0, y1 - y0} : Crop{};
}

// Goes row by row because the crop's rows are not adjacent in a wider source; a pixel takes four
// bytes. The crop must lie inside `b`, as one found by inked does.
platform::Bitmap cropped(const platform::Bitmap& b, const Crop& c) {
  platform::Bitmap out(c.w, c.h);
  for (int y = 0; y < c.h; ++y) std::copy_n(b.pixel(c.x, c.y + y), static_cast<std::size_t>(c.w) * 4, out.pixel(0, y));
  return out;
}

std::span<const std::byte> asBytes(const std::vector<std::uint8_t>& v) { return std::as_bytes(std::span(v)); }

}  // namespace

Result<std::vector<std::byte>> openRasterBytes(const std::vector<FigureLayer>& layers) {
  Result<DrawnFigure> merged = drawFigure(layers, kLayersScale, 0);
  if (!merged) return fail(merged.error());
  const int width = merged->pixels.width, height = merged->pixels.height;

  std::deque<std::vector<std::uint8_t>> blobs;  // what the entries point at (a deque never moves them)
  std::vector<ZipEntryToWrite> entries;
  // The bytes move into blobs before the view is taken: an entry holds only a span, which has to
  // point at the stored copy.
  const auto add = [&](std::string name, std::vector<std::uint8_t> bytes, ZipStorage storage) {
    blobs.push_back(std::move(bytes));
    entries.push_back({std::move(name), asBytes(blobs.back()), storage});
  };
  const std::string mimetype = "image/openraster";
  add("mimetype", std::vector<std::uint8_t>(mimetype.begin(), mimetype.end()), ZipStorage::stored);

  std::string stack;
  // The file number comes from i, so a skipped layer leaves a gap: with the second of three cut
  // away, the names begin with 01 and 03.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Drawn with the merged picture's origin and size, so the crop's x and y are already its place
    // in the whole image and go into stack.xml unchanged.
    const platform::Bitmap alone = drawLayerAlone(layers[i], kLayersScale, merged->x, merged->y, width, height);
    const Crop c = inked(alone);
    if (c.w == 0) continue;  // wholly cut away by its mask
    Result<std::vector<std::uint8_t>> png = encodePngWithText(cropped(alone, c), {});
    if (!png) return fail(png.error());
    // Numbered in drawing order, so the files sort as they stack.
    const std::string file =
        "data/" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + "-" + layers[i].category + ".png";
    // Category names are letters only; nothing in them needs escaping.
    stack = "    <layer name=\"" + layers[i].category + "\" src=\"" + file + "\" x=\"" + std::to_string(c.x) +
            "\" y=\"" + std::to_string(c.y) + "\" opacity=\"1.000\" visibility=\"visible\"/>\n" + stack;
    add(file, std::move(*png), ZipStorage::stored);
  }
  const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<image version=\"0.0.5\" w=\"" +
                          std::to_string(width) + "\" h=\"" + std::to_string(height) + "\">\n  <stack>\n" + stack +
                          "  </stack>\n</image>\n";
  // stack.xml goes right after the mimetype, as readers expect.
  blobs.emplace_back(xml.begin(), xml.end());
  // Inserting shifts the entries but not the blobs, so the spans taken earlier stay valid. The
  // mimetype is already in, so begin() + 1 exists even when no layer left a mark.
  entries.insert(entries.begin() + 1, {"stack.xml", asBytes(blobs.back()), ZipStorage::deflated});

  const platform::PixelSize small = platform::fittedSize(width, height, kThumbnailSide);
  Result<std::vector<std::uint8_t>> thumbnail = encodePngWithText(platform::downscaled(merged->pixels, small), {});
  Result<std::vector<std::uint8_t>> whole = encodePngWithText(merged->pixels, {});
  if (!thumbnail) return fail(thumbnail.error());
  if (!whole) return fail(whole.error());
  add("Thumbnails/thumbnail.png", std::move(*thumbnail), ZipStorage::stored);
  add("mergedimage.png", std::move(*whole), ZipStorage::stored);
  // The entries only view the blobs, so the archive has to be built while these are still alive.
  return zipArchiveBytes(entries);
}

}  // namespace quilmera::media
