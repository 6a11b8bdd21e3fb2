// The engine: construction (window or headless), the frame loop, template
// copies, deferred destroys, presses and screen reads.
#include "platform/engine/core/engine.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/audio/audio.h"
#include "platform/engine/core/life_cycle.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/render/animator.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/screen_read.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/grid_layout.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/text_input.h"
#include "platform/engine/ui/ui_control.h"
#include "platform/engine/window/sdl_keys.h"
#include "platform/engine/window/window_loss_guard.h"
#include "platform/engine/window/window_presenter.h"
#include "platform/system/log.h"

namespace quilmera::platform {

namespace {

// A touch that travels this far (reference units) over a control inside a
// scroll view becomes a scroll instead of a press.
constexpr float kDragToScroll = 24;

template <class Fn>
void forEachShown(SceneObject& o, const Fn& fn) {
  if (!o.activeSelf()) return;
  fn(o);
  for (std::size_t i = 0; i < o.childCount(); ++i) forEachShown(*o.child(i), fn);
}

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
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) registry.remapFields(*b, remap);
  }
  for (const auto& ch : o.children()) remapTree(*ch, remap, registry);
}

UiControl* controlOf(const SceneObject& o) {
  for (UiControl* c : o.getAll<UiControl>())
    if (c->interactable()) return c;
  return nullptr;
}

ScrollView* scrollViewAbove(SceneObject* o) {
  for (SceneObject* p = o ? o->parent() : nullptr; p; p = p->parent())
    if (auto* s = p->get<ScrollView>()) return s;
  return nullptr;
}

Affine2 defaultView(const ScreenFit& fit) {
  const float s = fit.scale();
  const Vec2 o = fit.offset();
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
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log(std::string("No window: ") + SDL_GetError());
    headless_ = true;
    return;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    log(std::string("No window: ") + SDL_GetError());
    headless_ = true;
    return;
  }
  presenter_ = WindowPresenter::open(window_);
  if (!presenter_) log(std::string("The window shows nothing: ") + SDL_GetError());
  int w = options.width, h = options.height;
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
  scenes_.roots_.clear();
  scenes_.kept_.clear();
  scenes_.templates_.clear();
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
  deltaSeconds = std::max(0.0, deltaSeconds);
  time_.unscaledDeltaTime = static_cast<float>(deltaSeconds);
  time_.deltaTime = static_cast<float>(deltaSeconds * time_.timeScale);
  time_.unscaledTime += deltaSeconds;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  audio_->setNow(time_.unscaledTime);
  routines_.setClock(time_.time, time_.unscaledTime);

  posted_.runPosted(failures_);
  handleInput();

  std::vector<Behaviour*> behaviours;
  for (SceneObject* r : scenes_.allRoots())
    forEachShown(*r, [&](SceneObject& o) {
      for (Behaviour* b : o.getAll<Behaviour>()) behaviours.push_back(b);
      for (SoundSource* s : o.getAll<SoundSource>())
        if (s->playOnAwake && !s->autoPlayed_) {
          s->autoPlayed_ = true;
          s->play();
        }
    });
  // Objects are freed only at the end of the frame, so these pointers hold.
  for (Behaviour* b : behaviours)
    if (!b->started_ && b->activeAndEnabled()) {
      b->started_ = true;
      failures_.guard("starting", b->object().name(), [b] { b->start(); });
    }
  for (Behaviour* b : behaviours)
    if (b->started_ && b->activeAndEnabled()) failures_.guard("the frame of", b->object().name(), [b] { b->update(); });

  calls_.runDue(time_.time, failures_);
  routines_.resumeFrame(time_.time, time_.unscaledTime);

  std::vector<Animator*> animators;
  std::vector<BoxBody*> bodies;
  for (SceneObject* r : scenes_.allRoots())
    forEachShown(*r, [&](SceneObject& o) {
      for (Animator* a : o.getAll<Animator>()) animators.push_back(a);
      for (BoxBody* b : o.getAll<BoxBody>()) bodies.push_back(b);
    });
  for (Animator* a : animators) a->advance(time_.deltaTime);
  physics_->step(bodies, time_.deltaTime);

  for (Behaviour* b : behaviours)
    if (b->started_ && b->activeAndEnabled()) failures_.guard("the frame of", b->object().name(), [b] { b->lateUpdate(); });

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

void Engine::handleInput() {
  for (const Input::Event& e : input_.beginFrame()) {
    const Vec2 scene = screenToScene(e.pos);
    auto press = std::find_if(presses_.begin(), presses_.end(), [&](const auto& p) { return p.first == e.id; });
    switch (e.kind) {
      case Input::Event::Down: {
        SceneObject* hit = controlAt(e.pos);
        if (focused_.get() && hit != focused_.get()) setFocusedInput(nullptr);
        if (!hit) break;
        if (!hit->get<ScrollView>()) setCurrentSelection(hit);
        if (press != presses_.end()) presses_.erase(press);
        presses_.push_back({e.id, Press{ObjectHandle(hit), scene}});
        if (UiControl* c = controlOf(*hit)) c->pointerDown(scene);
        break;
      }
      case Input::Event::Move: {
        if (press == presses_.end()) break;
        SceneObject* o = press->second.control.get();
        if (!o) break;
        UiControl* c = controlOf(*o);
        const Vec2 d = scene - press->second.startScene;
        ScrollView* sv = scrollViewAbove(o);
        if (sv && dynamic_cast<Button*>(c) && std::hypot(d.x, d.y) > kDragToScroll) {
          // The touch became a scroll of the enclosing view.
          static_cast<Button*>(c)->setHeld(false);
          press->second.control = ObjectHandle(&sv->object());
          sv->pointerDown(press->second.startScene);
          sv->pointerDrag(scene);
        } else if (c) {
          c->pointerDrag(scene);
        }
        break;
      }
      case Input::Event::Up: {
        if (press == presses_.end()) break;
        SceneObject* o = press->second.control.get();
        presses_.erase(press);
        if (o)
          if (auto* b = o->get<Button>()) b->setHeld(false);
        if (!o || !o->activeInHierarchy()) break;
        const bool inside = controlAt(e.pos) == o;
        if (UiControl* c = controlOf(*o)) c->pointerUp(scene, inside);
        break;
      }
      case Input::Event::Cancel:
        for (auto& [id, p] : presses_)
          if (SceneObject* o = p.control.get())
            if (auto* b = o->get<Button>()) b->setHeld(false);
        presses_.clear();
        break;
      case Input::Event::Wheel: {
        SceneObject* hit = controlAt(e.pos);
        ScrollView* sv = hit ? hit->get<ScrollView>() : nullptr;
        if (!sv) sv = scrollViewAbove(hit);
        if (sv) sv->wheel(e.steps);
        break;
      }
      case Input::Event::Text:
        if (SceneObject* f = focused_.get())
          if (auto* t = f->get<TextInput>()) t->typeText(e.text);
        break;
      case Input::Event::Backspace:
        if (SceneObject* f = focused_.get())
          if (auto* t = f->get<TextInput>()) t->backspace();
        break;
      case Input::Event::Key:
        if (SceneObject* f = focused_.get())
          if (auto* t = f->get<TextInput>()) t->editingKey(e.chord, clipboard_);
        break;
    }
  }
}

void Engine::setWindowTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

bool Engine::pollEvents() {
  SDL_Event ev;
  bool open = true;
  const int h = renderer_->fit().height;
  // Mouse events come in window points; the frame is in output pixels (HiDPI).
  float sx = 1, sy = 1;
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = static_cast<float>(renderer_->fit().width) / ww;
      sy = static_cast<float>(h) / wh;
    }
  }
  auto at = [&](int x, int y) { return Vec2{x * sx, h - y * sy}; };
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_SYSWMEVENT:
        if (windowGuard_) windowGuard_->observe(ev);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT)
          input_.touchDown(0, at(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT)
          input_.touchUp(0, at(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEMOTION:
        input_.touchMove(0, at(ev.motion.x, ev.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        // Where the pointer is now: a motion in this same batch is not yet in Input.
        // A sideways wheel (tilt, touchpad) scrolls like the ordinary one.
        const float steps = ev.wheel.y != 0 ? static_cast<float>(ev.wheel.y) : -static_cast<float>(ev.wheel.x);
        input_.wheel(at(ev.wheel.mouseX, ev.wheel.mouseY), steps);
        break;
      }
      case SDL_TEXTINPUT:
        input_.typeText(ev.text.text);
        break;
      case SDL_DROPFILE:
        if (ev.drop.file) {
          input_.fileDropped(ev.drop.file);
          SDL_free(ev.drop.file);
        }
        break;
      case SDL_KEYDOWN:
        // Window managers take Alt+F4 themselves; without one it reaches us.
        if (ev.key.keysym.sym == SDLK_F4 && (ev.key.keysym.mod & KMOD_ALT)) open = false;
        if (std::optional<KeyChord> chord = chordOf(ev.key.keysym)) input_.keyPressed(std::move(*chord));
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
            ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          presentWanted_ = true;
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && presenter_) {
          int w = 0, hh = 0;
          presenter_->outputSize(w, hh);
          renderer_->resize(w, hh);
          presenter_->resized();
          presentedFrame_ = ~0ULL;
        }
        break;
      default:
        break;
    }
  }
  if (windowGuard_ && windowGuard_->windowLost()) open = false;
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
  std::unique_ptr<SceneObject> copy = copyOf(tmpl);
  return parent ? parent->addChild(std::move(copy)) : scenes_.addRoot(std::move(copy));
}

SceneObject& Engine::instantiate(const SceneObject& tmpl, SceneObject* parent, Vec3 worldPosition,
                                 Quat worldRotation) {
  std::unique_ptr<SceneObject> copy = copyOf(tmpl);
  // Placed before it joins the scene, so awake already sees its position:
  // hung under the parent just long enough to convert to local values.
  copy->parent_ = parent;
  copy->setWorldPosition(worldPosition);
  copy->setWorldRotation(worldRotation);
  copy->parent_ = nullptr;
  return parent ? parent->addChild(std::move(copy)) : scenes_.addRoot(std::move(copy));
}

void Engine::destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.push_back(ObjectHandle(&object));
}

void Engine::finishDestroys() {
  while (!destroyQueue_.empty()) {
    std::vector<ObjectHandle> batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (const ObjectHandle& h : batch) {
      SceneObject* o = h.get();
      if (!o) continue;  // freed with an ancestor
      LifeCycle::destroying(*o);
      if (!h.alive()) continue;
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
  return calls_.add(owner, time_.time + std::max(0.0, seconds), std::move(fn));
}

RoutineId Engine::startRoutine(const ObjectHandle& owner, Routine routine) {
  requireInterfaceThread("startRoutine");
  routines_.setClock(time_.time, time_.unscaledTime);
  return routines_.start(owner, std::move(routine));
}

void Engine::setFocusedInput(SceneObject* object) {
  if (SceneObject* old = focused_.get())
    if (auto* t = old->get<TextInput>()) t->setFocused(false);
  focused_ = ObjectHandle(object);
  TextInput* t = object ? object->get<TextInput>() : nullptr;
  if (t) t->setFocused(true);
  if (window_) {
    if (t) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
}

// ---- hit testing, camera and screen

Affine2 Engine::view() const {
  Camera* cam = mainCamera();
  return cam ? cam->sceneToScreenTransform(renderer_->fit()) : defaultView(renderer_->fit());
}

namespace {
struct HitSearch {
  Vec2 point;
  SceneObject* top = nullptr;
  void visit(SceneObject& o, const Affine2& parent, RectF clip) {
    if (!o.activeSelf()) return;
    const Affine2 m = parent * o.localToParent();
    const RectF r = o.localRect();
    const bool hasGraphic = (o.get<Image>() && o.get<Image>()->raycastTarget()) || o.get<UiControl>();
    if (hasGraphic && clip.contains(point) && r.contains(m.inverse().apply(point))) top = &o;
    if (o.get<ScrollView>()) clip = clip.intersect(m.bounds(r));
    for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), m, clip);
  }
};
}  // namespace

SceneObject* Engine::controlAt(Vec2 screen) {
  layoutPass();
  const ScreenFit& fit = renderer_->fit();
  HitSearch search{screen};
  const RectF all{0, 0, static_cast<float>(fit.width), static_cast<float>(fit.height)};
  const Affine2 v = view();
  for (SceneObject* r : drawRoots()) search.visit(*r, v, all);
  // The topmost graphic takes the touch; the control is it or its nearest ancestor with one.
  for (SceneObject* o = search.top; o; o = o->parent())
    if (controlOf(*o)) return o;
  return nullptr;
}

Camera* Engine::mainCamera() const {
  Camera* found = nullptr;
  for (SceneObject* r : scenes_.allRoots()) {
    forEachShown(*r, [&](SceneObject& o) {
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
    forEachShown(*r, [](SceneObject& o) {
      if (auto* g = o.get<GridLayout>()) g->arrange();
      if (auto* s = o.get<ScrollView>()) s->setOffset(s->offset());
    });
}

void Engine::drawNow() {
  layoutPass();
  const auto before = renderer_->stats().framesComposed;
  renderer_->draw(drawRoots(), view(), visualRevision_);
  if (renderer_->stats().framesComposed != before) ++framesDrawn_;
  drawRequested_ = false;
}

Bitmap Engine::readScreen(int x, int y, int w, int h) {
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
  Bitmap out(std::max(0, width), std::max(0, height));
  readScreen(x, y, w, h, out);
  return out;
}

Status Engine::saveScreenPng(const std::filesystem::path& path) { return savePng(readScreen(), path); }

}  // namespace quilmera::platform
