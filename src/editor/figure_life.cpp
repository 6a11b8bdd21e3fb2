// The breath and the blink of a figure, as draw poses.
#include "editor/figure_life.h"

#include <cmath>
#include <string_view>

#include "editor/figure_canvas.h"
#include "platform/engine/core/engine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/draw_pose.h"

namespace quilmera::editor {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBreathSeconds = 3.4;
// The breath's height as a share of the figure's, and its least height in
// screen pixels (a figure shown small still breathes).
constexpr float kBreathShare = 0.008f;
constexpr float kLeastBreathPixels = 1;
// One blink in each span of this length, starting at a drawn moment in its
// first part: blinks come 2.0 to 2.8 s apart, so any 3 s (a GIF) holds one.
constexpr double kBlinkSpan = 2.4;
constexpr double kBlinkEarliest = 0.2, kBlinkSpread = 0.4;
// Every figure moves on ticks it shares with the others, as many a second
// as a GIF takes frames: many figures on a scene then redraw together on a
// few frames instead of one or another on every frame.
constexpr double kTicksPerSecond = 15;
// The blink's steps, a tick each (so each shows, in a GIF too): half shut,
// shut, half open.
constexpr double kHalfShut = 1 / kTicksPerSecond, kShut = 2 / kTicksPerSecond, kOpen = 3 / kTicksPerSecond;
constexpr float kHalfEyes = 0.5f, kShutEyes = 0.1f, kShutShade = 0.4f;
// A figure starts its own clock up to this far along, from its name.
constexpr double kStartsSpread = 10;

// A share in [0, 1) drawn from n: the same n, the same share.
double drawnShare(std::uint64_t n) {
  n ^= n >> 33;
  n *= 0xff51afd7ed558ccdULL;
  n ^= n >> 33;
  n *= 0xc4ceb9fe1a85ec53ULL;
  n ^= n >> 33;
  return static_cast<double>(n >> 11) / 9007199254740992.0;
}

std::uint64_t nameHash(std::string_view name) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
  return h;
}

}  // namespace

LifePose lifePoseAt(double t) {
  LifePose p;
  p.breath = static_cast<float>((1 - std::cos(2 * kPi * t / kBreathSeconds)) / 2);
  const double span = std::floor(t / kBlinkSpan);
  const double since =
      t - span * kBlinkSpan - (kBlinkEarliest + kBlinkSpread * drawnShare(static_cast<std::uint64_t>(span)));
  if (since >= 0 && since < kOpen) {
    const bool shut = since >= kHalfShut && since < kShut;
    p.eyes = shut ? kShutEyes : kHalfEyes;
    p.lids = shut ? kShutShade : 1;
  }
  return p;
}

void FigureLife::start() { startsAt_ = kStartsSpread * drawnShare(nameHash(object().name())); }

void FigureLife::update() {
  const double tick = std::floor(engine()->time().time * kTicksPerSecond) / kTicksPerSecond;
  pose(life_ && life_->running() ? lifePoseAt(tick + startsAt_) : LifePose{});
}

void FigureLife::onDisable() { pose({}); }

void FigureLife::pose(const LifePose& p) {
  platform::SceneObject& figure = object();
  const platform::RectF rect = figure.localRect();
  // The breath in whole screen pixels, so the frame changes only when a
  // pixel does and the figure's copies are laid again unchanged. The figure
  // settles from where it stands and rises back: its feet never leave the
  // floor they stand on (a pixel or two into it does not show).
  const platform::Affine2 toScene = figure.worldTransform();
  // Outside a scene (a figure hidden as its scene goes) there are no pixels: it rests.
  const platform::Engine* shownIn = engine();
  const float pixelsPerUnit = shownIn ? std::hypot(toScene.c, toScene.d) * shownIn->screen().scale() : 0;
  const float height = rect.h * (kFeetRow - kHeadTopRow) / kCanvasRows * pixelsPerUnit;
  const float most = std::max(kLeastBreathPixels, std::round(height * kBreathShare));
  const float settle = pixelsPerUnit > 0 ? std::round(p.breath * most) / pixelsPerUnit : 0;
  const auto poseOf = [](platform::SceneObject& o) -> platform::DrawPose& {
    platform::DrawPose* d = o.get<platform::DrawPose>();
    return d ? *d : o.add<platform::DrawPose>();
  };
  poseOf(figure).set({}, {1, 1}, {0, -settle});
  // The pupils close with the eyes into their lashes' line; squashed, not
  // gone: a part that stops being drawn makes the frame redraw the window.
  for (const char* part : {"ojos", "pupila"})
    if (platform::SceneObject* eyes = figure.findChild(part)) {
      const platform::RectF own = eyes->localRect();
      poseOf(*eyes).set({own.x + own.w / 2, canvasRowY(own, kEyeLineRow)}, {1, p.eyes}, {}, p.lids);
    }
}

}  // namespace quilmera::editor
