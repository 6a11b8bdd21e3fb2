// Two file dialogs in order: the request goes to the first, and when that
// one cannot show it (the portal answers with a failure, say) to the second,
// so a broken dialog never looks like a cancel to the user.
#pragma once

#include <memory>

#include "platform/system/picture_picker.h"

namespace quilmera::platform {

std::unique_ptr<PictureChooser> fallbackChooser(std::unique_ptr<PictureChooser> first,
                                                std::unique_ptr<PictureChooser> second);

}  // namespace quilmera::platform
