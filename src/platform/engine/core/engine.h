// Engine: owns the scene tree and scenes, time, input, the renderer (a window
// or a headless off-screen frame), audio (or none), physics and the behaviour
// registry, and runs the frame loop.
//
// Threads: the engine belongs to the interface thread, the one that made it.
// Other threads hand work to it only through post(); everything else
// (deferred calls, routines, the scene tree) is for the interface thread.
//
// One frame (runFrame): calls posted from other threads; input events →
// touches and presses; behaviours'
// start (first frame only) and update; deferred calls due; routines due;
// animators; physics; interface pass (lateUpdate); drawing (always in the
// window, where only a changed or exposed frame is presented; headless only
// when something reads the screen or a routine waits for the frame to be
// drawn); routines waiting for the drawn frame; deferred destroys; scene switch.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/core/behaviour_registry.h"
#include "platform/engine/core/camera.h"
#include "platform/engine/core/deferred_calls.h"
#include "platform/engine/core/focus_navigation.h"
#include "platform/engine/core/frame_time.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/posted_calls.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/system/result.h"

struct SDL_Window;

namespace quilmera::platform {

// The rooms above the core; a user of one includes its header.
class Audio;
struct Bitmap;
class PhysicsWorld;
class Renderer;
class WindowLossGuard;
class WindowPresenter;

class Clipboard;
class Services;

struct EngineOptions {
  bool headless = true;
  int width = 1080;  // screen (headless frame or window) in pixels
  int height = 1920;
  bool audio = false;  // open a sound device (ignored headless)
  std::string title = "Quilmera";
  // The window: width × height as given (`exactSize`), else that size (a
  // remembered one; 0 × 0 for none) fitted to the display's usable area, or
  // the largest 9:16 that fits. Its class (the desktop entry's id) and its
  // icon (an SVG file).
  bool exactSize = true;
  std::string windowClass;
  std::filesystem::path icon;
};

class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static std::unique_ptr<Engine> headless(int width = 1080, int height = 1920);

  bool isHeadless() const { return headless_; }
  SceneManager& scenes() { return scenes_; }
  BehaviourRegistry& registry() { return registry_; }
  Input& input() { return input_; }
  Routines& routines() { return routines_; }
  DeferredCalls& deferredCalls() { return calls_; }
  // How failed user actions are logged and shown (see action_failures.h).
  ActionFailures& failures() { return failures_; }
  PhysicsWorld& physics() { return *physics_; }
  Audio& audio() { return *audio_; }
  Renderer& renderer() { return *renderer_; }
  // The app's services (platform/services/services.h), set by whoever made
  // them; reaching them when none were set is a programmer error.
  Services& services() const;
  void setServices(Services* services) { services_ = services; }
  // The clipboard a focused text field pastes from (ctrl+v); a window makes
  // it the desktop's. Unset, nothing is pasted.
  void setClipboard(Clipboard* clipboard);
  // Counts changes to anything drawn, so an unchanged frame is not recomposed.
  unsigned long long visualRevision() const { return visualRevision_; }
  void touchVisuals() { ++visualRevision_; }
  const FrameTime& time() const { return time_; }
  void setTimeScale(float s) { time_.timeScale = s; }

  // --- frame loop
  void runFrame(double deltaSeconds);
  // Window only: turns pending SDL events into input; false when the window
  // closed (its close button, Alt+F4, or the window destroyed from outside).
  bool pollEvents();
  void quit() { quitRequested_ = true; }
  // Window only: the title bar's text (nothing headless).
  void setWindowTitle(const std::string& title);
  // Window only: its size in screen points while it is neither maximised
  // nor full screen (the size worth opening at next time), else 0 × 0; and
  // how many times it changed size since it opened.
  std::pair<int, int> restoredWindowSize() const;
  unsigned windowResizes() const { return windowResizes_; }
  bool quitRequested() const { return quitRequested_; }
  // Headless: frames drawn so far (logic frames without readers draw nothing).
  unsigned long long framesDrawn() const { return framesDrawn_; }
  // Window: frames handed to the screen (a frame that differs from the last
  // one, or any frame after the window was exposed or resized).
  unsigned long long framesPresented() const { return framesPresented_; }

  // --- objects
  // Copies a template's whole subtree (components, behaviours, bindings) under
  // parent (null: a new root of the active scene). The copy keeps the
  // template's name; handles into the template point into the copy.
  SceneObject& instantiate(const SceneObject& tmpl, SceneObject* parent);
  // Same, placed at a scene position and rotation.
  SceneObject& instantiate(const SceneObject& tmpl, SceneObject* parent, Vec3 worldPosition, Quat worldRotation);
  // Destroys at the end of the frame (SceneObject::destroy does the same).
  void destroy(SceneObject& object);

  // --- hand-over from other threads
  // Any thread: runs fn on the interface thread at the start of the next
  // frame (calls in the order posted). With an owner, the call is dropped
  // when the owner is gone by then. Threads that may post are stopped before
  // the engine is destroyed.
  void post(std::function<void()> fn) { posted_->post(std::move(fn)); }
  void post(ObjectHandle owner, std::function<void()> fn) { posted_->post(std::move(owner), std::move(fn)); }
  // The posted calls as a background job holds them (background_job.h):
  // expired once the engine is gone, so a job that outlives it posts nothing.
  std::weak_ptr<PostedCalls> postedCalls() const { return posted_; }
  bool onInterfaceThread() const { return std::this_thread::get_id() == interfaceThread_; }

  // --- deferred calls and routines (interface thread only: from another
  // thread they throw std::logic_error; post them instead)
  CallId invokeAfter(const ObjectHandle& owner, double seconds, std::function<void()> fn);
  bool cancelInvoke(CallId id) {
    requireInterfaceThread("cancelInvoke");
    return calls_.cancel(id);
  }
  RoutineId startRoutine(const ObjectHandle& owner, Routine routine);

  // --- interface selection and presses
  SceneObject* currentSelection() const { return selection_.get(); }
  void setCurrentSelection(SceneObject* object) { selection_ = ObjectHandle(object); }
  // The topmost shown control under a screen pixel, respecting clipping.
  SceneObject* controlAt(Vec2 screen);
  // The shown graphics that take touches, in drawing order, each with the
  // map from screen pixels to its own space and the clip of its scroll views.
  struct HitTarget {
    SceneObject* object;
    Affine2 fromScreen;
    RectF rect;
    RectF clip;
  };
  // The keyboard focus (engine_keyboard.cpp): the control that Enter and
  // Space press and typing goes to, while it shows; a control hidden with
  // its panel holds no focus (and lets it go at the next frame's input).
  // Tab, Shift+Tab and the arrows move it and show the focus ring round it;
  // a touch elsewhere takes it away.
  SceneObject* keyboardFocus() const;
  // The focus when it is a text field, else null.
  SceneObject* focusedInput() const;
  // Focuses a control (a text field takes typing), without the ring; null: none.
  void setFocusedInput(SceneObject* object);
  // Whether the ring shows round the keyboard focus.
  bool focusRingShown() const { return focusRing_ && keyboardFocus(); }
  // The rect handed to the input method for its candidate window: the
  // focused field's caret, in screen pixels with the origin at the top left
  // (none while no field is focused or none was drawn).
  std::optional<RectF> textInputRect() const { return textInputRect_; }

  // --- camera and screen
  const ScreenFit& screen() const;
  // The main camera (the first shown object with a Camera), or a default view.
  Camera* mainCamera() const;
  Vec2 screenToScene(Vec2 screen) const;
  Vec2 sceneToScreen(Vec2 scene) const;
  // Draws now if the scene changed since the last drawn frame.
  void drawNow();
  // Headless: draw at the end of the current frame (after the interface pass).
  void requestDraw() { drawRequested_ = true; }
  // The screen's pixels of a rect whose (x, y) is its lower-left pixel, y
  // counted from the bottom; the bitmap's rows run top to bottom. Draws first if needed.
  Bitmap readScreen(int x, int y, int w, int h);
  Bitmap readScreen();
  // The same rect scaled bilinearly to `into`'s size, filled in place
  // (screen_read.h); only the rect's pixels are read.
  void readScreen(int x, int y, int w, int h, Bitmap& into);
  Bitmap readScreenScaled(int x, int y, int w, int h, int width, int height);
  // The rect of readScreen(x, y, w, h) as JPG bytes at that quality, the
  // encoder reading the frame in place; empty on failure.
  std::vector<std::uint8_t> readScreenJpg(int x, int y, int w, int h, int quality);
  // Writes the screen as a PNG file; the old file stays when that fails.
  Status saveScreenPng(const std::filesystem::path& path);

  // Lays out grids and applies scroll offsets (drawing and hit tests do it).
  void layoutPass();

 private:
  friend class SceneObject;
  friend class SceneManager;
  // A template's subtree copied, with handles into it pointing into the copy.
  std::unique_ptr<SceneObject> copyOf(const SceneObject& tmpl) const;
  // Presses and typing (engine_presses.cpp): this frame's input events, one
  // operation for each kind.
  void handleInput();
  void pressBegan(int touch, Vec2 screen);
  void pressMoved(int touch, Vec2 screen);
  void pressEnded(int touch, Vec2 screen);
  void pressesCancelled();
  void wheelTurned(Vec2 screen, float steps);
  void typedIntoFocus(const Input::Event& e);
  // The keyboard (engine_keyboard.cpp): a key the focused field did not take
  // moves the focus, presses the focused control or a button answering it.
  void keyNotTyped(const KeyChord& key);
  bool moveFocus(FocusStep step);
  // The focus went with its panel: the keyboard's ring goes back to the
  // control it came from, where that still shows.
  void focusHidden();
  RectF shownRect(const SceneObject& control);
  RectF openView(const SceneObject& scrollView);
  void forgetKeyScan();
  bool pressFocused();
  bool pressButtonAnswering(const KeyChord& key);
  // The controls Tab reaches, in tree order: shown, interactable, and not
  // under another (a dialog's shade covers what is behind it).
  std::vector<SceneObject*> focusableControls();
  bool reachable(SceneObject& control);
  // The hit targets as they are now (HitTarget above).
  std::vector<HitTarget> hitTargets();
  // The control a touch at a screen pixel reaches among them.
  static SceneObject* controlOver(const std::vector<HitTarget>& targets, Vec2 screen);
  // The same for the key being handled: the targets gathered once for it.
  SceneObject* hitControl(Vec2 screen);
  void scrollIntoView(SceneObject& control);
  // After drawing: the input method's candidate window at the caret.
  void followCaret();
  void finishDestroys();
  void requireInterfaceThread(const char* what) const;
  void present();
  Affine2 view() const;  // scene → screen pixels through the main camera
  std::vector<SceneObject*> drawRoots() const;

  bool headless_;
  Services* services_ = nullptr;
  Clipboard* clipboard_ = nullptr;
  unsigned long long visualRevision_ = 1;
  std::thread::id interfaceThread_ = std::this_thread::get_id();
  ActionFailures failures_;
  std::shared_ptr<PostedCalls> posted_ = std::make_shared<PostedCalls>();
  SceneManager scenes_;
  BehaviourRegistry registry_;
  Input input_;
  Routines routines_;
  DeferredCalls calls_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Renderer> renderer_;
  FrameTime time_;
  ObjectHandle selection_;
  ObjectHandle focused_;
  bool focusRing_ = false;
  std::vector<ObjectHandle> focusHistory_;  // the ring's earlier controls, latest last
  // The open part of each scroll view and the hit targets, found once per
  // key (engine_keyboard.cpp).
  std::vector<std::pair<const SceneObject*, RectF>> openViews_;
  std::optional<std::vector<HitTarget>> keyTargets_;
  std::optional<RectF> textInputRect_;
  std::vector<ObjectHandle> destroyQueue_;
  struct Press {
    ObjectHandle control;
    Vec2 startScene;
  };
  using PressList = std::vector<std::pair<int, Press>>;
  PressList presses_;  // per touch id
  PressList::iterator pressOf(int touch);
  bool quitRequested_ = false;
  bool drawRequested_ = false;
  unsigned long long framesDrawn_ = 0;
  unsigned long long presentedFrame_ = ~0ULL;  // framesComposed at the last present
  unsigned long long framesPresented_ = 0;
  bool presentWanted_ = false;  // exposed or resized since the last present
  unsigned windowResizes_ = 0;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowPresenter> presenter_;
  std::unique_ptr<WindowLossGuard> windowGuard_;
};

}  // namespace quilmera::platform
