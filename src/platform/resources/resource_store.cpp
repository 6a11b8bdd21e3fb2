// Loading, caching and warming of packaged sprites.
#include "platform/resources/resource_store.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "platform/engine/render/bitmap.h"
#include "platform/resources/resource_path.h"

namespace quilmera::platform {
namespace {

// Pictures beyond this many pixels are not packaged art: they are not loaded.
constexpr long long kMaxPixels = 64LL << 20;

struct PictureSize {
  int w, h;
};

// The size a PNG file's header gives, or nothing when the file is not a PNG.
std::optional<PictureSize> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  // A file shorter than these 24 bytes fails the read and counts as no PNG, so loadFromDisk goes
  // on to try the full decoder.
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  // The width and height can be read at fixed offsets only because these sixteen bytes are known
  // to come before them.
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return std::nullopt;
  // PNG stores its numbers with the highest byte first: the bytes 0, 0, 2, 0 give 512.
  const auto big = [&](int at) {
    return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) | (std::uint32_t(head[at + 2]) << 8) |
           head[at + 3];
  };
  const std::uint32_t w = big(16), h = big(20);
  if (w == 0 || h == 0 || static_cast<long long>(w) * h > kMaxPixels) return std::nullopt;
  return PictureSize{static_cast<int>(w), static_cast<int>(h)};
}

// Runs both during a load and later from a deferred sprite, so it needs only the path and opens
// the file afresh. An unreadable file, a refused picture and one without pixels all give nothing,
// so callers have one case to test.
std::optional<Bitmap> decodeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<Bitmap> pixels = decodePicture(bytes);
  if (!pixels || pixels->empty()) return std::nullopt;
  return pixels;
}

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path root, std::size_t cacheBytes)
    : root_(std::move(root)), cache_(cacheBytes) {}

// The job of warmInBackground calls load() on this store, so it is stopped while the mutex, cache
// and manifests still exist.
ResourceStore::~ResourceStore() { warmer_.stop(); }

// Reads a folder's manifest on the first request and keeps it, even when empty, so the file is not
// read again before clearCache. The reference points into the map and is to be used only while the
// lock is held.
const SpriteManifest& ResourceStore::manifestOf(const std::string& folder) {
  auto it = manifests_.find(folder);
  if (it == manifests_.end())
    it = manifests_.emplace(folder, readSpriteManifest(folder.empty() ? root_ : root_ / folder)).first;
  return it->second;
}

// Call without mutex_ held: it locks the mutex itself for the manifest lookup. The picture's own
// file is read outside the lock, so a slow decode does not hold up other threads.
SpritePtr ResourceStore::loadFromDisk(const std::string& folder, const std::string& name) {
  const std::filesystem::path file = (folder.empty() ? root_ : root_ / folder) / (name + ".png");
  // A PNG is decoded when its pixels are first asked for (drawn, warmed); its
  // header gives the size meanwhile. Anything else is decoded now.
  const std::optional<PictureSize> size = pngSize(file);
  std::optional<Bitmap> pixels;
  if (!size) {
    pixels = decodeFile(file);
    if (!pixels) return nullptr;
  }
  // From here exactly one of size and pixels is set.
  const int w = size ? size->w : pixels->width, h = size ? size->h : pixels->height;
  std::optional<SpritePlacement> placement;
  {
    std::lock_guard lock(mutex_);
    const SpriteManifest& m = manifestOf(folder);
    // Copied out, because clearCache may drop the manifest once the lock is released.
    if (auto it = m.find(name); it != m.end()) placement = it->second;
  }
  // A manifest entry that does not match the stored pixels is ignored: the
  // picture is then shown untrimmed rather than stretched.
  const bool trimmed = placement && placement->content.w == w && placement->content.h == h;
  // An entry with content 48 by 48 on a 64 by 64 canvas counts as trimmed only if the file is
  // exactly 48 by 48.
  if (pixels) {
    if (trimmed) return Sprite::fromTrimmed(name, *pixels, placement->canvasW, placement->canvasH, placement->content);
    return Sprite::fromBitmap(name, *pixels);
  }
  // Captures the path and not the store, so the sprite can still decode after the store is gone.
  auto decode = [file] { return decodeFile(file); };
  if (trimmed) return Sprite::deferred(name, placement->canvasW, placement->canvasH, placement->content, decode);
  return Sprite::deferred(name, w, h, {0, 0, w, h}, decode);
}

// Looks in the cache, loads unlocked, then looks again before storing. Failures are not
// remembered: asking again for a missing sprite goes back to the disk.
SpritePtr ResourceStore::load(std::string_view path) {
  std::optional<ResourcePath> parsed = parseResourcePath(path);
  if (!parsed) return nullptr;
  std::string key(path);
  {
    std::lock_guard lock(mutex_);
    if (SpritePtr hit = cache_.find(key)) return hit;
  }
  SpritePtr sprite = loadFromDisk(parsed->folder, parsed->name);
  if (sprite) {
    std::lock_guard lock(mutex_);
    // Another thread may have loaded it meanwhile: keep one shared picture.
    if (SpritePtr first = cache_.find(key)) return first;
    // The cache may decline a sprite larger than its capacity; the caller still gets it, but the
    // next load reads it anew.
    cache_.put(key, sprite);
  }
  return sprite;
}

std::vector<SpritePtr> ResourceStore::loadAll(std::string_view path) {
  std::vector<SpritePtr> set;
  if (!parseResourcePath(path)) return set;
  std::string prefix = std::string(path) + "_";
  for (int i = 0;; ++i) {
    SpritePtr s = load(prefix + std::to_string(i));
    // With files for SET_0, SET_1 and SET_3 the result holds two sprites.
    if (!s) break;
    set.push_back(std::move(s));
  }
  return set;
}

void ResourceStore::restartWarming(BackgroundJob::Work work) { warmer_.start(std::move(work)); }

void ResourceStore::decodeInBackground(std::vector<SpritePtr> sprites) {
  // The job owns the list, so the sprites stay alive until decoded even if the cache drops them.
  restartWarming([list = std::move(sprites)](const JobReports& job) {
    for (const SpritePtr& s : list) {
      if (job.stopRequested()) return;
      // Called for its side effect of decoding; null entries in the list are passed over.
      if (s) s->surface();
    }
  });
}

void ResourceStore::warmInBackground(std::vector<std::string> setPaths) {
  restartWarming([this, paths = std::move(setPaths)](const JobReports& job) {
    for (const std::string& p : paths) {
      if (job.stopRequested()) return;
      std::string prefix = p + "_";
      for (int i = 0; !job.stopRequested(); ++i) {
        // Going through load puts the sprite in the cache, where the interface thread finds the
        // same object already decoded unless it has been dropped since.
        SpritePtr sprite = load(prefix + std::to_string(i));
        if (!sprite) break;
        sprite->surface();  // decoded here, not when first drawn
      }
    }
  });
}

void ResourceStore::waitForWarming() { warmer_.wait(); }

void ResourceStore::clearCache() {
  // Must come before the lock: the job's load needs mutex_, so waiting with it held could hang. It
  // also keeps the job from refilling the cache after the clearing.
  waitForWarming();
  std::lock_guard lock(mutex_);
  cache_.clear();
  manifests_.clear();
}

std::size_t ResourceStore::cachedBytes() const {
  std::lock_guard lock(mutex_);
  return cache_.bytes();
}

}  // namespace quilmera::platform
