// Registration of the GIF recording behaviours (Record, Recorder) with the
// desktop places of the phone's folders they write to and name.
#pragma once

#include "platform/engine/behaviour_registry.h"
#include "platform/system/data_folders.h"

namespace quilmera::media {

void registerRecording(platform::BehaviourRegistry& registry, const platform::DataFolders& folders);

}  // namespace quilmera::media
