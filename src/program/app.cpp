// Start-up order: assets and services first, with the store open (behaviours
// may read kept data as soon as they wake), then engine, behaviours, first scene.
#include "program/app.h"

#include <SDL.h>
#include <stdexcept>

#include "catalogue/sprites.h"
#include "media/character_export.h"
#include "platform/engine/audio/audio.h"
#include "platform/scenes/builtin_sprites.h"
#include "platform/system/asset_folder.h"
#include "platform/system/atomic_file.h"
#include "platform/system/log.h"
#include "program/behaviour_registration.h"
#include "program/picture_requests.h"
#include "shell/language_choice.h"

namespace quilmera {
namespace {

platform::SceneAssets packagedAssets(platform::Engine& engine, const std::filesystem::path& assets) {
  platform::SceneAssets out;
  out.sprite = [&engine](const std::string& path) {
    if (path.starts_with(platform::kShapePrefix)) return platform::builtinShape(path);
    return catalogue::Sprites::of(engine).single(path);
  };
  out.clip = [&engine, assets](const std::string& path) {
    return platform::AudioClip::load((assets / path).string(), engine.audio());
  };
  return out;
}

std::filesystem::path assetFolder() {
  Result<std::filesystem::path> found = platform::findAssetFolder();
  if (!found) throw std::runtime_error(found.error());
  return *found;
}

// Seeds and points the services for this run.
void configure(platform::Services& services, const Options& options) {
  services.random().reseed(options.seed.value_or(platform::seedFromTime()));
  // Scripted runs are repeatable: their clock moves only with app time.
  if (options.clock) {
    services.clock().set(*options.clock);
  } else if (options.script) {
    services.clock().set(platform::LocalClock::machineNow());
  }
  const bool toDesktop = !options.headless || options.handToDesktop;
  services.links().setLaunchBrowser(toDesktop);
  services.shareSheet().setOpenFiles(toDesktop);
  services.permission().setAnswer(options.storagePermission.value_or(true));
}

}  // namespace

App::App(const Options& options, std::optional<std::filesystem::path> sceneFolder) : options_(options) {
  const std::filesystem::path assets = assetFolder();
  services_ = std::make_unique<platform::Services>(platform::DataFolders::resolve(options.dataDir), assets);
  const platform::DataFolders& folders = services_->folders();
  std::error_code error;
  std::filesystem::create_directories(folders.data, error);
  if (error)
    throw std::runtime_error("cannot create the data folder " + folders.data.string() + ": " + error.message());
  configure(*services_, options);
  // Writes a kill interrupted leave their temporary files; they go at start.
  for (const std::filesystem::path& folder :
       {folders.data, folders.galleryAlbum(), folders.fromPhonePath("/mnt/sdcard/DCIM/Dovrika")}) {
    if (const std::size_t removed = removeStaleTemporaryFiles(folder); removed > 0)
      platform::log("removed " + std::to_string(removed) + " temporary files of interrupted writes in " +
                    folder.string());
  }
  if (Status opened = services_->openStore(); !opened) throw std::runtime_error(opened.error());
  if (Status language = services_->useLanguage(shell::startingLanguage(services_->store(), options.lang)); !language)
    platform::log("the interface stays in English: " + language.error());
  datos_ = std::make_unique<ManejadorDatos>(services_->store());
  ManejadorDatos::shared.bind(*datos_);
  pictureRequests_ = std::make_unique<PictureRequests>(services_->picker(), options);
  catalogue::Sprites(services_->resources()).warmFirstScreens();

  platform::EngineOptions engineOptions;
  engineOptions.headless = options.headless;
  engineOptions.width = options.screenSize().width;
  engineOptions.height = options.screenSize().height;
  engineOptions.audio = !options.headless;
  windowSize_ = std::make_unique<WindowSizeMemory>(services_->store());
  if (!options.headless && !options.screen) {
    // Fitted to the display: the size the user last gave it, else the largest that fits.
    const auto kept = windowSize_->remembered();
    engineOptions.exactSize = false;
    engineOptions.width = kept ? kept->first : 0;
    engineOptions.height = kept ? kept->second : 0;
  }
  engineOptions.windowClass = kAppId;
  engineOptions.icon = assets / "app-icon.svg";
  engine_ = std::make_unique<platform::Engine>(engineOptions);
  engine_->setServices(services_.get());
  engine_->setClipboard(&services_->clipboard());
  // A script sees a background load take the same frames on every run.
  engine_->scenes().setRepeatableLoads(options.script.has_value());
  registerAllBehaviours(engine_->registry(), folders, gifJobs_, life_);
  // A character's PNG dropped on the editor opens there.
  pictureRequests_->setDropHandler([engine = engine_.get()](const std::filesystem::path& file) {
    return media::importDroppedCharacter(*engine, file);
  });

  sceneSource_ = std::make_unique<platform::FileSceneSource>(sceneFolder.value_or(assets / "scenes"),
                                                             packagedAssets(*engine_, assets));
  engine_->scenes().setSource(sceneSource_.get());
  loadScene(kFirstScene);
}

App::~App() {
  // The scenes go before the services their behaviours reach.
  engine_.reset();
  ManejadorDatos::shared.release(*datos_);
}

void App::loadScene(const std::string& name) {
  if (!sceneSource_->exists(name)) throw std::runtime_error("no scene named \"" + name + "\"");
  if (Status loaded = engine_->scenes().loadScene(name); !loaded) throw std::runtime_error(loaded.error());
  // The switch happens at the end of this frame; the next one is the new
  // scene's first, where its behaviours start.
  runFrame();
  runFrame();
  if (engine_->scenes().activeSceneName() != name) throw std::runtime_error("the scene \"" + name + "\" did not load");
}

void App::runFrame(double seconds) {
  pictureRequests_->answer(*engine_);
  engine_->runFrame(seconds);
  services_->clock().followAppTime(seconds);
}

void App::runWindow() {
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  while (engine_->pollEvents() && !engine_->quitRequested()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (a dragged window, a debugger) counts as one slow frame.
    const double elapsed = std::min(static_cast<double>(now - last) / frequency, 0.25);
    last = now;
    runFrame(elapsed);
    windowSize_->watch(*engine_, static_cast<double>(now) / frequency);
    // Sleep out the rest of the frame, woken at once by the next event (a
    // NULL event peeks, so pollEvents still reads it).
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
    if (spent < kFrameSeconds) SDL_WaitEventTimeout(nullptr, static_cast<int>((kFrameSeconds - spent) * 1000));
  }
  windowSize_->watch(*engine_, static_cast<double>(SDL_GetPerformanceCounter()) / frequency, true);
}

}  // namespace quilmera
