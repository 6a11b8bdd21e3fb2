// Ears and hat of one figure fitted to each other through image masks.
#include "editor/headwear_fit.h"

#include "catalogue/part_masks.h"
#include "catalogue/sprite_naming.h"
#include "catalogue/sprites.h"
#include "editor/scene_access.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/image_mask.h"

namespace quilmera::editor {

namespace {

// On each late update the current hat and ears sprites are compared with the last pair fitted, and
// a new pair gets at most one inverted mask: on the ears when the hat has an ear room, otherwise
// on the hat. The mask's frame is the other part's handle.
platform::ImageMask& maskOf(platform::SceneObject& o) {
  platform::ImageMask* m = o.get<platform::ImageMask>();
  return m ? *m : o.add<platform::ImageMask>();
}

bool worn(const platform::SpritePtr& s) { return s && s->name() != catalogue::kEmptySprite; }

}  // namespace

void HeadwearFit::lateUpdate() {
  platform::SceneObject* hatPart = object().findChild("gorro");
  platform::SceneObject* earsPart = object().findChild("orejas");
  platform::Image* hat = imageOf(hatPart);
  platform::Image* ears = imageOf(earsPart);
  if (!hat || !ears) return;
  // Without fitted_, a first look at two null sprites would match the initial null pointers and
  // skip the fitting.
  if (fitted_ && hat->sprite().get() == hat_ && ears->sprite().get() == ears_) return;
  fitted_ = true;
  hat_ = hat->sprite().get();
  ears_ = ears->sprite().get();
  platform::ImageMask& earsMask = maskOf(*earsPart);
  platform::ImageMask& hatMask = maskOf(*hatPart);
  // Both masks are cleared first, because the previous pair may have used the mask this one leaves
  // alone.
  earsMask.setSprite(nullptr);
  hatMask.setSprite(nullptr);
  if (!worn(hat->sprite()) || !worn(ears->sprite())) return;
  if (platform::SpritePtr room = catalogue::Sprites::of(*engine()).single(catalogue::hatEarRoomPath(hat_->name()))) {
    earsMask.setSprite(std::move(room));
    earsMask.setInverted(true);
    earsMask.setFrame(hatPart->handle());
    return;
  }
  hatMask.setSprite(ears->sprite());
  hatMask.setInverted(true);
  hatMask.setFrame(earsPart->handle());
}

}  // namespace quilmera::editor
