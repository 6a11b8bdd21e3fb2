// Loading: the scene loader. Each time its object is shown it loads
// `sceneToLoad` in the background with the activation held back, shows the
// progress every frame in `percentText` and `progressImage`, and lets the new
// scene in once the load is complete (progress 0.9, shown as 100%).
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object_handle.h"
#include "platform/engine/core/routine.h"

namespace quilmera::shell {

// The progress as the label shows it: whole percent, rounded down ("45%"),
// and "100%" from 0.9 on, where a held-back load is complete.
std::string progressText(float progress);
// The bar's fill for a progress: the fraction itself, full from 0.9 on.
float progressFill(float progress);

class Loading : public platform::BehaviourOf<Loading> {
 public:
  std::string sceneToLoad;
  platform::ObjectHandle percentText;
  platform::ObjectHandle progressImage;

  void onEnable() override;

 private:
  platform::Routine load();
  void show(float progress);
};

}  // namespace quilmera::shell
