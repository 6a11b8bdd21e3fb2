// Link opening through fork/exec of xdg-open.
#include "platform/system/links.h"

#include <cctype>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

// "scheme:" with a letter first, as in RFC 3986.
bool hasScheme(std::string_view url) {
  if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (std::size_t i = 1; i < url.size(); ++i) {
    const auto c = static_cast<unsigned char>(url[i]);
    if (c == ':') return i + 1 < url.size();
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

// Double fork, so the launcher is never left as a zombie of ours.
void launch(const std::string& url) {
  char program[] = "xdg-open";
  std::string argument = url;
  char* argv[] = {program, argument.data(), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    log("open link failed: cannot start xdg-open");
    return;
  }
  if (child == 0) {
    if (fork() == 0) {
      execvp(program, argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

}  // namespace

bool LinkOpener::open(std::string_view url) const {
  if (!hasScheme(url)) {
    log("open link refused: " + std::string(url));
    return false;
  }
  log("open link: " + std::string(url));
  if (launchBrowser_) launch(std::string(url));
  return true;
}

LinkOpener& linkOpener() {
  static LinkOpener opener;
  return opener;
}

}  // namespace quilmera::platform
