// The intro controller's life: one per run, kept across loads, logo and
// permission on the first visit.
#include "shell/intro_script.h"

#include "platform/engine/audio/sound_source.h"
#include "platform/engine/core/engine.h"
#include "platform/services/services.h"
#include "platform/system/permission.h"

namespace quilmera::shell {

platform::SingleInstance<introScript> introScript::Instance;

namespace {
constexpr double kLogoSeconds = 1.0;
}

void introScript::awake() {
  if (!Instance.claim(*this)) {
    duplicate_ = true;
    object().destroy();
    return;
  }
  engine()->scenes().keepAcrossLoads(object());
  fjoin = true;
  if (platform::SoundSource* music = ad(); music && !music->isPlaying()) music->play();
}

void introScript::start() {
  if (duplicate_) return;
  if (!fjoin) {
    if (platform::SceneObject* logo = engine()->scenes().find("LogoPanel")) logo->setActive(false);
    return;
  }
  platform::PermissionService& permission = engine()->services().permission();
  if (!permission.isGranted(platform::kStoragePermission)) permission.request(platform::kStoragePermission);
  engine()->invokeAfter(platform::ObjectHandle(&object()), kLogoSeconds, [this] { endAnimation(); });
}

void introScript::onDestroy() { Instance.release(*this); }

platform::SoundSource* introScript::ad() const { return object().get<platform::SoundSource>(); }

void introScript::endAnimation() {
  if (platform::SceneObject* logo = engine()->scenes().find("LogoPanel")) logo->setActive(false);
  fjoin = false;
}

// A start scene that does not load is logged; the current scene stays.
void introScript::closeApp() { (void)engine()->scenes().loadScene("Start"); }

}  // namespace quilmera::shell
