// ResourceStore: the packaged sprites by resource path. A single sprite is
// "FOLDER/NAME" (file FOLDER/NAME.png, placed on its canvas by the folder's
// manifest when stored trimmed); a whole set "FOLDER/SET" is the sprites
// SET_0, SET_1, ... up to the first missing index, each loaded through its
// single path, so both reach the same picture (the same shared object while
// cached). Paths that would leave the asset folder yield nothing.
//
// A PNG is decoded when its pixels are first asked for (drawn, or warmed
// ahead on the background thread); until then a sprite costs its header.
// Loads are cached (LRU, bounded by the bytes of their pixels decoded). load, loadAll and cachedBytes are safe from any
// thread, concurrently with the warming; warmInBackground, waitForWarming and clearCache start or join that one thread,
// so they belong to a single thread (the interface thread).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/background_job.h"
#include "platform/engine/render/sprite.h"
#include "platform/resources/sprite_cache.h"
#include "platform/resources/sprite_manifest.h"

namespace quilmera::platform {

class ResourceStore {
 public:
  // Room for the tiles of about six option panels besides what shows
  // (every option set decoded takes about 120 MiB).
  static constexpr std::size_t kDefaultCacheBytes = 32u << 20;

  explicit ResourceStore(std::filesystem::path root, std::size_t cacheBytes = kDefaultCacheBytes);
  ~ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  // The single sprite at `path`, or null when the path holds none.
  SpritePtr load(std::string_view path);
  // The whole set at `path` in set order; empty when there is none.
  std::vector<SpritePtr> loadAll(std::string_view path);

  // Loads and decodes these sets on a background thread (replacing any
  // warming still under way), so that drawing them does not wait for the
  // disk and the decoder.
  void warmInBackground(std::vector<std::string> setPaths);
  // Decodes these sprites on the background thread, in order (replacing any
  // warming still under way): the pictures a screen is about to show.
  void decodeInBackground(std::vector<SpritePtr> sprites);
  // Waits until the background warming has finished (tests, benchmarks).
  void waitForWarming();

  // Forgets every cached sprite and manifest (benchmarks measure cold loads).
  void clearCache();
  std::size_t cachedBytes() const;

  const std::filesystem::path& root() const { return root_; }

 private:
  SpritePtr loadFromDisk(const std::string& folder, const std::string& name);
  // Stops the warming under way and starts `work` in its place.
  void restartWarming(BackgroundJob::Work work);
  const SpriteManifest& manifestOf(const std::string& folder);  // needs mutex_ held

  std::filesystem::path root_;
  mutable std::mutex mutex_;
  SpriteCache cache_;
  std::unordered_map<std::string, SpriteManifest> manifests_;
  BackgroundJob warmer_;  // reports nothing: what it decodes waits in the cache
};

}  // namespace quilmera::platform
