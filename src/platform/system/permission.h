// The storage permission. A desktop has no permission dialog: the answer is
// granted unless the automation driver's `permission deny` says otherwise, and
// a request takes the current answer at once.
#pragma once

#include <string>
#include <string_view>

namespace quilmera::platform {

inline constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

class PermissionService {
 public:
  bool isGranted(std::string_view permission) const;
  // Asks for the permission; logs "permission requested: NAME". The answer
  // is not awaited: callers check isGranted later.
  void request(std::string_view permission);
  int requestCount() const { return requests_; }

  // The answer from now on.
  void setAnswer(bool granted) { granted_ = granted; }

 private:
  bool granted_ = true;
  int requests_ = 0;
};

}  // namespace quilmera::platform
