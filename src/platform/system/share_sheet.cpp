// The share request in the log, the file handed to the desktop.
#include "platform/system/share_sheet.h"

#include "platform/system/desktop_open.h"
#include "platform/system/log.h"

namespace quilmera::platform {

Status ShareSheet::share(const ShareRequest& request) const {
  const std::filesystem::path file = std::filesystem::absolute(request.file);
  log("share request: subject \"" + request.subject + "\", text \"" + request.text + "\", file \"" + file.string() +
      "\", title \"" + request.title + "\"");
  if (!openFiles_) return {};
  Status opened = openOnDesktop(file.string());
  if (!opened) log("share failed: " + opened.error());
  return opened;
}

}  // namespace quilmera::platform
