// The storage permission's answer.
#include "platform/system/permission.h"

#include "platform/system/log.h"

namespace quilmera::platform {

bool PermissionService::isGranted(std::string_view permission) const {
  // Any other permission name is refused, whatever the current answer is.
  return permission == kStoragePermission && granted_;
}

void PermissionService::request(std::string_view permission) {
  // Counts and logs the request; granted_ changes only through setAnswer.
  ++requests_;
  log("permission requested: " + std::string(permission));
}

}  // namespace quilmera::platform
