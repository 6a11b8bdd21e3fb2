// Link buttons through the platform's link opener.
#include "shell/manejador_url.h"

#include <cstdio>

#include "platform/engine/core/engine.h"
#include "platform/resources/resource_store.h"
#include "platform/services/services.h"
#include "platform/system/links.h"
#include "platform/system/log.h"

namespace quilmera::shell {

namespace {

bool hasScheme(const std::string& address) {
  // "://" counts anywhere in the text; "mailto:" has no slashes and needs its own test.
  return address.find("://") != std::string::npos || address.starts_with("mailto:");
}

// The slash is let through so that path separators survive the encoding.
bool plainInUrl(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string fileUrl(const std::filesystem::path& absolutePath) {
  std::string url = "file://";
  // Goes byte by byte: a space becomes "%20", and a character of two bytes becomes two escapes.
  // Unsigned, so a byte above 127 formats as two digits and not as a sign-extended value.
  for (const unsigned char c : absolutePath.generic_string()) {
    if (plainInUrl(c)) {
      url += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the terminating null.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      url += escaped;
    }
  }
  return url;
}

void ManejadorURL::open(const std::string& address) const {
  if (address.empty()) {
    platform::log("open link: this button has no address");
    return;
  }
  if (hasScheme(address)) {
    engine()->services().links().open(address);
    return;
  }
  platform::Services& services = engine()->services();
  // Made absolute because the resource root may be relative; `lexically_normal` then removes "."
  // and ".." steps without reading the disk.
  const std::filesystem::path page = std::filesystem::absolute(services.resources().root() / address);
  services.links().open(fileUrl(page.lexically_normal()));
}

void ManejadorURL::openPolicy() { open(policyUrl); }
void ManejadorURL::openStore() { open(storeUrl); }
void ManejadorURL::openGamePlaystore() { open(storeUrl); }
void ManejadorURL::openfbpage() { open(socialUrl); }

}  // namespace quilmera::shell
