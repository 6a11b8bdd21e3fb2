/*
 * Keeps copied text in memory until a backend that can write is installed, then hands it over
 * there.
 */
#include "platform/system/clipboard.h"

#include <utility>

namespace quilmera::platform {

void Clipboard::setText(const std::string& text) {
  if (backend_.write) backend_.write(text);
  else text_ = text;
}

void Clipboard::useBackend(Backend backend) {
  backend_ = std::move(backend);
  if (!text_.empty()) setText(std::exchange(text_, {}));
}

}  // namespace quilmera::platform
