// Opening an external link. In a window the link is handed to the desktop's
// `xdg-open` (started directly, never through a shell, the link as its single
// argument); in headless runs it is only recorded in the log. Either way the
// log gets the line "open link: URL".
#pragma once

#include <string_view>

namespace quilmera::platform {

class LinkOpener {
 public:
  // Headless openers only log.
  explicit LinkOpener(bool launchBrowser = false) : launchBrowser_(launchBrowser) {}
  void setLaunchBrowser(bool launch) { launchBrowser_ = launch; }

  // Returns false (and logs why) when the link has no URL scheme, so nothing
  // that looks like an option ever reaches the launcher.
  bool open(std::string_view url) const;

 private:
  bool launchBrowser_;
};

}  // namespace quilmera::platform
