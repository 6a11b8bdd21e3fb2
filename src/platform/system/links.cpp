// Link opening through the desktop opener.
#include "platform/system/links.h"

#include <cctype>
#include <chrono>
#include <string>

#include "platform/system/desktop_open.h"
#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

// "scheme:" with a letter first, as in RFC 3986.
bool hasScheme(std::string_view url) {
  // The cast keeps isalpha defined for bytes above 0x7F, which may be negative as plain char.
  if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (std::size_t i = 1; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    // The first colon decides, and something must follow it: "a:b" passes, "a:" is refused.
    if (c == ':') return i + 1 < url.size();
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

}  // namespace

bool LinkOpener::open(std::string_view url) const {
  if (!hasScheme(url)) {
    log("open link refused: " + std::string(url));
    return false;
  }
  log("open link: " + std::string(url));
  if (!launchBrowser_) return true;
  // The browser may stay in the foreground of the opener: only its start is awaited.
  if (Status opened = openOnDesktop(std::string(url), std::chrono::milliseconds(0)); !opened)
    log("open link failed: " + opened.error());
  return true;
}

}  // namespace quilmera::platform
