// Loading, caching and warming of packaged sprites.
#include "platform/resources/resource_store.h"

#include <fstream>
#include <iterator>

#include "platform/engine/bitmap.h"
#include "platform/resources/resource_path.h"

namespace quilmera::platform {

ResourceStore::ResourceStore(std::filesystem::path root, std::size_t cacheBytes)
    : root_(std::move(root)), cache_(cacheBytes) {}

ResourceStore::~ResourceStore() {
  warmer_.request_stop();
  waitForWarming();
}

const SpriteManifest& ResourceStore::manifestOf(const std::string& folder) {
  auto it = manifests_.find(folder);
  if (it == manifests_.end())
    it = manifests_.emplace(folder, readSpriteManifest(folder.empty() ? root_ : root_ / folder)).first;
  return it->second;
}

SpritePtr ResourceStore::loadFromDisk(const std::string& folder, const std::string& name) {
  std::filesystem::path file = (folder.empty() ? root_ : root_ / folder) / (name + ".png");
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<Bitmap> pixels = decodePicture(bytes);
  if (!pixels || pixels->empty()) return nullptr;
  std::optional<SpritePlacement> placement;
  {
    std::lock_guard lock(mutex_);
    const SpriteManifest& m = manifestOf(folder);
    if (auto it = m.find(name); it != m.end()) placement = it->second;
  }
  // A manifest entry that does not match the stored pixels is ignored: the
  // picture is then shown untrimmed rather than stretched.
  if (placement && placement->content.w == pixels->width && placement->content.h == pixels->height)
    return Sprite::fromTrimmed(name, *pixels, placement->canvasW, placement->canvasH, placement->content);
  return Sprite::fromBitmap(name, *pixels);
}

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
    if (!s) break;
    set.push_back(std::move(s));
  }
  return set;
}

void ResourceStore::warmInBackground(std::vector<std::string> setPaths) {
  warmer_.request_stop();
  waitForWarming();
  warmer_ = std::jthread([this, paths = std::move(setPaths)](std::stop_token stop) {
    for (const std::string& p : paths) {
      if (stop.stop_requested()) return;
      std::string prefix = p + "_";
      for (int i = 0; !stop.stop_requested() && load(prefix + std::to_string(i)); ++i) {
      }
    }
  });
}

void ResourceStore::waitForWarming() {
  if (warmer_.joinable()) warmer_.join();
}

void ResourceStore::clearCache() {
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
