#include "platform/engine/core/action_failures.h"

#include "platform/system/log.h"

namespace quilmera::platform {

void ActionFailures::report(const std::string& what, const std::string& why) {
  log(what + ": " + why);
  // A notice that fails in turn is logged once, not reported again.
  if (!notice_ || reporting_) return;
  reporting_ = true;
  guard("showing the failure", {}, [&] { notice_(why); });
  reporting_ = false;
}

}  // namespace quilmera::platform
