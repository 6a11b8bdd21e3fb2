// Clipboard: the text the user copied. A run without a window keeps it in
// memory, so scripted copies and pastes behave as on a desktop; a window
// hands it to the desktop's clipboard through a backend it installs.
#pragma once

#include <functional>
#include <string>

namespace quilmera::platform {

class Clipboard {
 public:
  struct Backend {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
  };

  std::string text() const { return backend_.read ? backend_.read() : text_; }
  void setText(const std::string& text);
  // From now on the clipboard is the backend's; what was copied before moves over.
  void useBackend(Backend backend);

 private:
  std::string text_;
  Backend backend_;
};

}  // namespace quilmera::platform
