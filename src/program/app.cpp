// Start-up order: folders and store first (behaviours may read kept data as
// soon as they wake), then services, engine, behaviours, first scene.
#include "program/app.h"

#include <SDL.h>
#include <stdexcept>

#include "catalogue/button_pictures.h"
#include "catalogue/sprite_naming.h"
#include "editor/category_model.h"
#include "platform/engine/audio.h"
#include "platform/resources/resource_store.h"
#include "platform/scenes/builtin_sprites.h"
#include "platform/store/preference_store.h"
#include "platform/system/device_files.h"
#include "platform/system/links.h"
#include "platform/system/log.h"
#include "platform/system/local_clock.h"
#include "platform/system/permission.h"
#include "platform/system/random_source.h"
#include "platform/system/share_sheet.h"
#include "program/behaviour_registration.h"
#include "program/picture_requests.h"

namespace quilmera {
namespace {

platform::SceneAssets packagedAssets() {
  const std::filesystem::path assets = QUILMERA_ASSET_DIR;
  platform::SceneAssets out;
  out.sprite = [](const std::string& path) {
    if (path.starts_with(platform::kShapePrefix)) return platform::builtinShape(path);
    return platform::ResourceStore::packaged().load(path);
  };
  out.clip = [assets](const std::string& path) { return platform::AudioClip::load((assets / path).string()); };
  return out;
}

void startServices(const Options& options, const platform::DataFolders& folders) {
  platform::randomSource().reseed(options.seed.value_or(platform::seedFromTime()));
  // Scripted runs are repeatable: their clock moves only with app time.
  if (options.clock) {
    platform::localClock().set(*options.clock);
  } else if (options.script) {
    platform::localClock().set(platform::LocalClock::machineNow());
  }
  platform::linkOpener().setLaunchBrowser(!options.headless);
  platform::shareSheet().setOpenFiles(!options.headless);
  platform::deviceFiles() = platform::DeviceFiles(folders);
  platform::permissions().setAnswer(options.storagePermission.value_or(true));
}

// Option panels load whole sets; warming them on a background thread at start
// keeps the first opening of a large category from stalling frames.
void warmOptionSets() {
  std::vector<std::string> sets;
  for (const std::string& category : editor::partCategories()) {
    sets.push_back(catalogue::setPath(category));
    if (catalogue::hasSecondSet(category)) sets.push_back(catalogue::setPath(category, true));
  }
  for (const char* props : {"animal", "comida", "extra"}) sets.push_back(catalogue::setPath(props));
  sets.emplace_back(catalogue::kButtonsSetPath);
  platform::ResourceStore::packaged().warmInBackground(std::move(sets));
}

}  // namespace

App::App(const Options& options, const std::filesystem::path& sceneFolder) : options_(options), folders_(platform::DataFolders::resolve(options.dataDir)) {
  std::error_code error;
  std::filesystem::create_directories(folders_.data, error);
  if (error) throw std::runtime_error("cannot create the data folder " + folders_.data.string() + ": " + error.message());
  startServices(options, folders_);
  Result<std::unique_ptr<platform::PreferenceStore>> store =
      platform::PreferenceStore::open(folders_.preferenceFile(), platform::localClock().now(), platform::processLog());
  if (!store) throw std::runtime_error(store.error());
  store_ = std::move(*store);
  datos_ = std::make_unique<ManejadorDatos>(*store_);
  ManejadorDatos::setInstance(datos_.get());
  pictureRequests_ = std::make_unique<PictureRequests>(options);
  warmOptionSets();

  platform::EngineOptions engineOptions;
  engineOptions.headless = options.headless;
  engineOptions.width = options.screenSize().width;
  engineOptions.height = options.screenSize().height;
  engineOptions.audio = !options.headless;
  engine_ = std::make_unique<platform::Engine>(engineOptions);
  registerAllBehaviours(engine_->registry(), folders_);

  sceneSource_ = std::make_unique<platform::FileSceneSource>(sceneFolder, packagedAssets());
  engine_->scenes().setSource(sceneSource_.get());
  loadScene(kFirstScene);
}

App::~App() { ManejadorDatos::setInstance(nullptr); }

void App::loadScene(const std::string& name) {
  const auto failure = [&](const std::string& fallback) {
    const std::string& why = sceneSource_->lastError();
    return std::runtime_error(why.empty() ? fallback : why);
  };
  if (!sceneSource_->exists(name)) throw std::runtime_error("no scene named \"" + name + "\"");
  if (!engine_->scenes().loadScene(name)) throw failure("the scene \"" + name + "\" did not load");
  try {
    // The switch happens at the end of this frame; the next one is the new
    // scene's first, where its behaviours start.
    runFrame();
    runFrame();
  } catch (const std::runtime_error& e) {
    throw failure(e.what());
  }
  if (engine_->scenes().activeSceneName() != name) throw failure("the scene \"" + name + "\" did not load");
}

void App::runFrame(double seconds) {
  engine_->runFrame(seconds);
  platform::localClock().followAppTime(seconds);
}

void App::runWindow() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (engine_->pollEvents() && !engine_->quitRequested()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (a dragged window, a debugger) counts as one slow frame.
    const double elapsed = std::min(static_cast<double>(now - last) / frequency, 0.25);
    last = now;
    pictureRequests_->answer(*engine_);
    runFrame(elapsed);
    // Sleep out the rest of the frame, woken at once by the next event (a
    // NULL event peeks, so pollEvents still reads it).
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < kFrameSeconds) SDL_WaitEventTimeout(nullptr, static_cast<int>((kFrameSeconds - spent) * 1000));
  }
}

}  // namespace quilmera
