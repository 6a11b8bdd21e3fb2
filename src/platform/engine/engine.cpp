// The engine: construction (window or headless), the frame loop, the
// window's events, template copies, deferred destroys and screen reads
// (presses and typing: engine_presses.cpp).
#include "platform/engine/core/engine.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/audio/audio.h"
#include "platform/engine/core/life_cycle.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/screen_read.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/window/sdl_keys.h"
#include "platform/engine/window/window_events.h"
#include "platform/engine/window/window_loss_guard.h"
#include "platform/engine/window/window_placement.h"
#include "platform/engine/window/window_presenter.h"
#include "platform/system/log.h"
#include "platform/system/worker_calls.h"

namespace quilmera::platform {

namespace {

template <class Fn>
void forEachShown(SceneObject& o, const Fn& fn) {
  if (!o.activeSelf()) return;
  fn(o);
  for (const auto& child : o.children()) forEachShown(*child, fn);
}

// The same, leaving out the subtrees that hold no component of the kinds.
template <class... Kinds, class Fn>
void forEachShownHolding(SceneObject& o, const Fn& fn) {
  // A hidden object cuts off its whole subtree, so testing each object's own flag on the way down
  // is enough. An object that passes may hold none of the kinds itself, only a descendant does, so
  // fn must look the component up.
  if (!o.activeSelf() || !(o.subtreeMayHold<Kinds>() || ...)) return;
  fn(o);
  for (const auto& child : o.children()) forEachShownHolding<Kinds...>(*child, fn);
}

// Copies an object before its children and notes each pair in remap. Handles inside the cloned
// components are left for remapTree, because one may name an object further along the template
// that has no copy yet.
std::unique_ptr<SceneObject> copyTree(const SceneObject& from, HandleRemap& remap) {
  auto to = std::make_unique<SceneObject>(from.name());
  to->setTag(from.tag());
  to->setActive(from.activeSelf());
  to->setLocalPosition(from.localPosition());
  to->setLocalRotation(from.localRotation());
  to->setLocalScale(from.localScale());
  to->setLayout(from.layout());
  remap.add(&from, to.get());
  for (const auto& c : from.components()) to->addComponent(c->clone());
  for (const auto& ch : from.children()) to->addChild(copyTree(*ch, remap));
  return to;
}

void remapTree(SceneObject& o, const HandleRemap& remap, const BehaviourRegistry& registry) {
  for (const auto& c : o.components()) {
    c->remapHandles(remap);
    // A behaviour also has fields known to the registry, which remapHandles alone does not cover.
    // Handles to objects outside the template stay as they are.
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) registry.remapFields(*b, remap);
  }
  for (const auto& ch : o.children()) remapTree(*ch, remap, registry);
}

Affine2 defaultView(const ScreenFit& fit) {
  const float s = fit.scale();
  const Vec2 o = fit.offset();
  // Puts the scene origin in the middle of the fitted reference area. With scale 0.5 and no
  // offset, scene (0, 0) lands on (270, 480) and (540, 960) on (540, 960).
  return {s, 0, 0, s, o.x + kReferenceWidth * s / 2, o.y + kReferenceHeight * s / 2};
}

}  // namespace

Engine::Engine(const EngineOptions& options)
    : headless_(options.headless),
      scenes_(*this),
      physics_(std::make_unique<PhysicsWorld>()),
      renderer_(std::make_unique<Renderer>(ScreenFit{options.width, options.height})) {
  audio_ = std::make_unique<Audio>(!headless_ && options.audio);
  if (headless_) return;
  setWindowClass(options.windowClass);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log(std::string("No window: ") + SDL_GetError());
    // A failed window is not an error for the caller: the engine carries on as a headless one.
    headless_ = true;
    return;
  }
  WindowRequest request{options.title, std::nullopt, options.exactSize, options.windowClass, options.icon};
  // A size is requested only when both sides are positive; otherwise request.size stays empty.
  if (options.width > 0 && options.height > 0) request.size = WindowSize{options.width, options.height};
  window_ = openPlacedWindow(request);
  if (!window_) {
    log(std::string("No window: ") + SDL_GetError());
    headless_ = true;
    return;
  }
  presenter_ = WindowPresenter::open(window_);
  // Not fatal: the window stays open and still gives events, while present() returns at once.
  if (!presenter_) log(std::string("The window shows nothing: ") + SDL_GetError());
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // Replaces the window's size in points by the presenter's output size in pixels, which can be
  // larger on a dense display. Without a presenter the window size stands.
  if (presenter_) presenter_->outputSize(w, h);
  renderer_->resize(w, h);
  windowGuard_ = std::make_unique<WindowLossGuard>(window_);
}

void Engine::setClipboard(Clipboard* clipboard) {
  clipboard_ = clipboard;
  if (clipboard_ && window_) clipboard_->useBackend(sdlClipboard());
}

Services& Engine::services() const {
  if (services_ == nullptr) throw std::logic_error("the engine's services are used before they were set");
  return *services_;
}

Engine::~Engine() {
  // Scene objects go first, while physics, audio and the renderer still exist.
  for (auto* list : {&scenes_.roots_, &scenes_.kept_})
    for (auto& r : *list) LifeCycle::destroying(*r);
  // Both lists have been told of the teardown before the first object is freed, so one tree's
  // teardown can still reach objects of another.
  scenes_.roots_.clear();
  scenes_.kept_.clear();
  scenes_.templates_.clear();
  // The presenter was opened on the window and so goes before it; the guard goes after the window,
  // but before SDL's video part is shut down.
  presenter_.reset();
  if (window_) {
    SDL_DestroyWindow(window_);
    windowGuard_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

std::unique_ptr<Engine> Engine::headless(int width, int height) {
  EngineOptions o;
  o.width = width;
  o.height = height;
  return std::make_unique<Engine>(o);
}

// ---- frame loop

void Engine::runFrame(double deltaSeconds) {
  // A negative step counts as zero, so unscaled time never runs backwards.
  deltaSeconds = std::max(0.0, deltaSeconds);
  time_.unscaledDeltaTime = static_cast<float>(deltaSeconds);
  // With a step of 0.02 s and a timeScale of 0.5, deltaTime is 0.01 while unscaledDeltaTime stays
  // 0.02.
  time_.deltaTime = static_cast<float>(deltaSeconds * time_.timeScale);
  time_.unscaledTime += deltaSeconds;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  audio_->setNow(time_.unscaledTime);
  routines_.setClock(time_.time, time_.unscaledTime);

  // Worker calls, posted work and input come before the behaviours are gathered, so an object they
  // create or show already takes part in this frame.
  serveWorkerCalls();
  posted_->runPosted(failures_);
  handleInput();

  // The list is fixed here for the whole frame: a behaviour added by a start or an update below
  // waits for the next frame.
  std::vector<Behaviour*> behaviours;
  for (SceneObject* r : scenes_.allRoots())
    forEachShownHolding<Behaviour, SoundSource>(*r, [&](SceneObject& o) {
      o.forEach<Behaviour>([&](Behaviour* b) { behaviours.push_back(b); });
      o.forEach<SoundSource>([](SoundSource* s) {
        if (s->playOnAwake && !s->autoPlayed_) {
          // Marked so that the following frames do not start the sound again.
          s->autoPlayed_ = true;
          s->play();
        }
      });
    });
  // Objects are freed only at the end of the frame, so these pointers hold.
  for (Behaviour* b : behaviours)
    if (!b->started_ && b->activeAndEnabled()) {
      // Set before the call, so a start that fails is not tried again on each frame.
      b->started_ = true;
      failures_.guard("starting", b->object().name(), [b] { b->start(); });
    }
  // Every start in the list has had its turn before the first update. The state is asked again for
  // each behaviour, since an earlier one may have hidden or disabled it.
  for (Behaviour* b : behaviours)
    if (b->started_ && b->activeAndEnabled()) failures_.guard("the frame of", b->object().name(), [b] { b->update(); });

  // Due calls and routines run between update and lateUpdate, so lateUpdate sees what they
  // changed.
  calls_.runDue(time_.time, failures_);
  routines_.resumeFrame(time_.time, time_.unscaledTime);

  // Gathered only now, because updates, calls and routines may have created, shown or hidden
  // objects. Animators advance before the physics step, which therefore works on this frame's
  // poses.
  std::vector<Animator*> animators;
  std::vector<BoxBody*> bodies;
  for (SceneObject* r : scenes_.allRoots())
    forEachShownHolding<Animator, BoxBody>(*r, [&](SceneObject& o) {
      o.forEach<Animator>([&](Animator* a) { animators.push_back(a); });
      o.forEach<BoxBody>([&](BoxBody* b) { bodies.push_back(b); });
    });
  for (Animator* a : animators) a->advance(time_.deltaTime);
  physics_->step(bodies, time_.deltaTime);

  for (Behaviour* b : behaviours)
    if (b->started_ && b->activeAndEnabled())
      failures_.guard("the frame of", b->object().name(), [b] { b->lateUpdate(); });

  // With a window each frame is drawn; headless, only when a draw was requested or a routine waits
  // for one. Those routines resume after the draw, when the pixels are there to read.
  bool drawn = false;
  if (!headless_) {
    drawNow();
    present();
    drawn = true;
  } else if (drawRequested_ || routines_.anyWaitingForDraw()) {
    drawNow();
    drawn = true;
  }
  if (drawn) routines_.resumeDrawn();

  finishDestroys();
  scenes_.endOfFrame();
}

void Engine::setWindowTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

std::pair<int, int> Engine::restoredWindowSize() const {
  // {0, 0} means there is no restored size to tell: no window, or one that is maximized or full
  // screen.
  if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) return {0, 0};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

bool Engine::pollEvents() {
  const ScreenFit& fit = renderer_->fit();
  const WindowEventBatch batch = takeWindowEvents(window_, fit.width, fit.height, input_, windowGuard_.get());
  if (batch.presentWanted) presentWanted_ = true;
  if (batch.resized) ++windowResizes_;
  if (batch.resized && presenter_) {
    int w = 0, h = 0;
    presenter_->outputSize(w, h);
    renderer_->resize(w, h);
    presenter_->resized();
    // Marks that no composed frame is on the window, so the next present() neither skips nor sends
    // only the changed rects.
    presentedFrame_ = ~0ULL;
  }
  const bool open = !batch.closeAsked && !(windowGuard_ && windowGuard_->windowLost());
  if (!open) quitRequested_ = true;
  return open;
}

void Engine::present() {
  if (!presenter_) return;
  // The window keeps showing the last presented frame, so an unchanged frame
  // is presented again only when the window system lost or resized its pixels;
  // the frame right after the one shown sends only the rects it redrew.
  const unsigned long long composed = renderer_->stats().framesComposed;
  if (composed == presentedFrame_ && !presentWanted_) return;
  // With frame 41 on the window, frame 42 needs only its changed rects. If a screen read composed
  // 42 in between, frame 43 is sent whole, as lastChanged() tells only of the last step. The ~0ULL
  // test matters because adding 1 to it wraps to 0, which would match a count of 0.
  const bool next = presentedFrame_ != ~0ULL && composed == presentedFrame_ + 1;
  presenter_->present(*renderer_->frame(), renderer_->lastChanged(), presentWanted_ || !next);
  presentedFrame_ = composed;
  presentWanted_ = false;
  ++framesPresented_;
}

// ---- objects

std::unique_ptr<SceneObject> Engine::copyOf(const SceneObject& tmpl) const {
  HandleRemap remap;
  std::unique_ptr<SceneObject> copy = copyTree(tmpl, remap);
  remapTree(*copy, remap, registry_);
  return copy;
}

SceneObject& Engine::instantiate(const SceneObject& tmpl, SceneObject* parent) {
  // The copy keeps the template's local transform, so its place in the scene depends on the
  // parent; a null parent makes it a root.
  std::unique_ptr<SceneObject> copy = copyOf(tmpl);
  return parent ? parent->addChild(std::move(copy)) : scenes_.addRoot(std::move(copy));
}

SceneObject& Engine::instantiate(const SceneObject& tmpl, SceneObject* parent, Vec3 worldPosition, Quat worldRotation) {
  std::unique_ptr<SceneObject> copy = copyOf(tmpl);
  // Placed before it joins the scene, so awake already sees its position:
  // hung under the parent just long enough to convert to local values.
  copy->parent_ = parent;
  copy->setWorldPosition(worldPosition);
  copy->setWorldRotation(worldRotation);
  copy->parent_ = nullptr;
  // parent_ was written directly, past the usual tree calls, so a shown state cached while the
  // copy hung there must be dropped.
  SceneObject::treeChanged();
  return parent ? parent->addChild(std::move(copy)) : scenes_.addRoot(std::move(copy));
}

void Engine::destroy(SceneObject& object) {
  // A second destroy of the same object does nothing, so it is queued once.
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.push_back(ObjectHandle(&object));
}

void Engine::finishDestroys() {
  // Teardown may destroy further objects. They land in the emptied queue and are handled by the
  // next round, still within this frame; the batch being walked is never appended to.
  while (!destroyQueue_.empty()) {
    std::vector<ObjectHandle> batch = std::move(destroyQueue_);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    destroyQueue_.clear();
    for (const ObjectHandle& h : batch) {
      SceneObject* o = h.get();
      if (!o) continue;  // freed with an ancestor
      LifeCycle::destroying(*o);
      // The teardown itself may have freed the object, which leaves o dangling; only the handle
      // can tell.
      if (!h.alive()) continue;
      // Taken out of its parent or the root list, the object is freed with its subtree when gone
      // leaves scope, at the end of this turn.
      std::unique_ptr<SceneObject> gone = o->releaseFromOwner();
    }
  }
  routines_.dropOrphans();
}

void Engine::requireInterfaceThread(const char* what) const {
  if (!onInterfaceThread())
    throw std::logic_error(std::string(what) + " from another thread than the interface thread: post it instead");
}

CallId Engine::invokeAfter(const ObjectHandle& owner, double seconds, std::function<void()> fn) {
  requireInterfaceThread("invokeAfter");
  // The delay counts scaled time: at a timeScale of 0.5, 2 seconds take 4 real ones. A negative
  // delay counts as zero.
  return calls_.add(owner, time_.time + std::max(0.0, seconds), std::move(fn));
}

RoutineId Engine::startRoutine(const ObjectHandle& owner, Routine routine) {
  requireInterfaceThread("startRoutine");
  routines_.setClock(time_.time, time_.unscaledTime);
  return routines_.start(owner, std::move(routine));
}

// ---- hit testing, camera and screen

Affine2 Engine::view() const {
  Camera* cam = mainCamera();
  return cam ? cam->sceneToScreenTransform(renderer_->fit()) : defaultView(renderer_->fit());
}

Camera* Engine::mainCamera() const {
  Camera* found = nullptr;
  for (SceneObject* r : scenes_.allRoots()) {
    forEachShownHolding<Camera>(*r, [&](SceneObject& o) {
      // The first shown camera wins, in root order and parents before children. The walk cannot
      // stop inside a root, hence the test; the break below spares the remaining roots.
      if (!found) found = o.get<Camera>();
    });
    if (found) break;
  }
  return found;
}

const ScreenFit& Engine::screen() const { return renderer_->fit(); }

Vec2 Engine::screenToScene(Vec2 screen) const { return view().inverse().apply(screen); }
Vec2 Engine::sceneToScreen(Vec2 scene) const { return view().apply(scene); }

std::vector<SceneObject*> Engine::drawRoots() const { return scenes_.allRoots(); }

void Engine::layoutPass() {
  for (SceneObject* r : scenes_.allRoots())
    forEachShownHolding<GridLayout, ScrollView>(*r, [](SceneObject& o) {
      // On an object with both, the grid is arranged before the scroll view. Setting the offset to
      // its own value makes the view apply it again to the present layout.
      if (auto* g = o.get<GridLayout>()) g->arrange();
      if (auto* s = o.get<ScrollView>()) s->setOffset(s->offset());
    });
}

void Engine::drawNow() {
  layoutPass();
  // The renderer may find nothing to redraw, so framesDrawn_ grows only when its count of composed
  // frames did.
  const auto before = renderer_->stats().framesComposed;
  renderer_->setFocusRing(focusRingShown() ? keyboardFocus() : nullptr);
  renderer_->draw(drawRoots(), view(), visualRevision_);
  if (renderer_->stats().framesComposed != before) ++framesDrawn_;
  // Must follow the draw, since the caret's box comes from the renderer.
  followCaret();
  // Any draw meets the request, one made for a screen read included.
  drawRequested_ = false;
}

Bitmap Engine::readScreen(int x, int y, int w, int h) {
  // Drawing first makes the pixels match the scene as it is now, even in the middle of a frame.
  drawNow();
  return renderer_->read(x, y, w, h);
}

Bitmap Engine::readScreen() {
  drawNow();
  return renderer_->readAll();
}

void Engine::readScreen(int x, int y, int w, int h, Bitmap& into) {
  drawNow();
  readScaled(*renderer_->frame(), x, y, w, h, into);
}

Bitmap Engine::readScreenScaled(int x, int y, int w, int h, int width, int height) {
  // The bitmap's size sets the scale: a 200 × 100 area read into 100 × 50 is halved. Negative
  // sizes become zero.
  Bitmap out(std::max(0, width), std::max(0, height));
  readScreen(x, y, w, h, out);
  return out;
}

std::vector<std::uint8_t> Engine::readScreenJpg(int x, int y, int w, int h, int quality) {
  drawNow();
  return renderer_->readJpg(x, y, w, h, quality);
}

Status Engine::saveScreenPng(const std::filesystem::path& path) { return savePng(readScreen(), path); }

}  // namespace quilmera::platform
