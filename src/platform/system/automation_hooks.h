// Commands that modules add to the automation driver. The driver's own table
// knows the scene, the store and the input; a module that owns a phone service
// the driver must answer (an advert service, say) registers its command here
// at start-up, and the driver runs it when a script line names it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmera::platform {

struct AutomationReply {
  bool ok = true;
  // Printed on standard output when ok, else the reason of the failure.
  std::string text;
};

using AutomationCommand = std::function<AutomationReply(const std::vector<std::string>& args)>;

// A later registration under the same name replaces the earlier one.
void registerAutomationCommand(std::string name, AutomationCommand command);
// nullptr when no module registered that name.
const AutomationCommand* findAutomationCommand(std::string_view name);

}  // namespace quilmera::platform
