// The phone's share sheet on a desktop: a request (subject, text, one file,
// title) is written to the log as "share request: ..." and, in a window, the
// file is opened with the desktop's opener (its absolute path as the single
// argument), whose failure is the share's. Headless runs only log it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/system/result.h"

namespace quilmera::platform {

struct ShareRequest {
  std::string subject;
  std::string text;
  std::filesystem::path file;
  std::string title;
};

class ShareSheet {
 public:
  explicit ShareSheet(bool openFiles = false) : openFiles_(openFiles) {}
  void setOpenFiles(bool open) { openFiles_ = open; }
  bool opensFiles() const { return openFiles_; }
  // Waits for the opener's answer (up to kOpenerGrace): call it off the
  // interface thread. An error says why the file did not reach the desktop.
  Status share(const ShareRequest& request) const;

 private:
  bool openFiles_;
};

}  // namespace quilmera::platform
