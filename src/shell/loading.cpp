// The loader's routine and its progress display.
#include "shell/loading.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/label.h"

namespace quilmera::shell {

namespace {
// A held-back background load stops here until its activation is allowed.
constexpr float kLoadComplete = 0.9f;
}  // namespace

std::string progressText(float progress) {
  if (!(progress < kLoadComplete)) return "100%";
  // The small nudge keeps a fraction stored just under a whole percent (0.29f
  // is 0.2899999...) from showing one less.
  const double percent = std::floor(std::clamp(static_cast<double>(progress), 0.0, 1.0) * 100 + 1e-4);
  return std::to_string(static_cast<int>(percent)) + "%";
}

float progressFill(float progress) {
  if (!(progress < kLoadComplete)) return 1;
  return std::clamp(progress, 0.0f, 1.0f);
}

void Loading::onEnable() { engine()->startRoutine(platform::ObjectHandle(&object()), load()); }

void Loading::show(float progress) {
  if (platform::SceneObject* text = percentText.get())
    if (auto* label = text->get<platform::Label>()) label->setText(progressText(progress));
  if (platform::SceneObject* bar = progressImage.get())
    if (auto* image = bar->get<platform::Image>()) image->setFillAmount(progressFill(progress));
}

platform::Routine Loading::load() {
  const std::shared_ptr<platform::SceneLoad> loading = engine()->scenes().loadSceneAsync(sceneToLoad);
  // A scene that cannot be loaded (the scene manager logs why) must not
  // leave the loader over the menu for good: it steps aside.
  if (!loading) {
    object().setActive(false);
    co_return;
  }
  loading->allowSceneActivation = false;
  while (!loading->isDone() && loading->progress() < kLoadComplete) {
    show(loading->progress());
    co_await platform::waitNextFrame();
  }
  if (!loading->error().empty()) {
    object().setActive(false);
    co_return;
  }
  show(loading->progress());
  loading->allowSceneActivation = true;
}

}  // namespace quilmera::shell
