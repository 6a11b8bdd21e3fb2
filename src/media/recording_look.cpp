/*
 * Follows Record::contando by polling it on each update, switching the look object only when its
 * state differs, while pulseTime_ drives the ring's size and fading.
 */
#include "media/recording_look.h"

#include <cmath>

#include "media/record.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/render/image.h"

namespace quilmera::media {

void RecordingLook::update() {
  const Record* counter = record ? record->get<Record>() : nullptr;
  const bool recording = counter != nullptr && counter->contando;
  if (platform::SceneObject* shown = look.get(); shown && shown->activeSelf() != recording) shown->setActive(recording);
  platform::SceneObject* ring = pulse.get();
  if (!recording || ring == nullptr) {
    // The next recording then starts its first pulse from the beginning.
    pulseTime_ = 0;
    return;
  }
  pulseTime_ = std::fmod(pulseTime_ + static_cast<float>(engine()->time().deltaTime), kPulseSeconds);
  const float t = pulseTime_ / kPulseSeconds;
  // Halfway through a pulse, t is 0.5, the scale 1.175 and the alpha 0.275.
  const float scale = 1 + kPulseGrowth * t;
  ring->setLocalScale({scale, scale, 1});
  if (auto* image = ring->get<platform::Image>()) {
    platform::Colour c = image->colour();
    c.a = 0.55f * (1 - t);
    image->setColour(c);
  }
}

}  // namespace quilmera::media
