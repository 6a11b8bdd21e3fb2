// Registration of the GIF recording behaviours (Record, Recorder) with the
// desktop places of the phone's folders they write to and name.
#pragma once

#include "media/gif_jobs.h"
#include "platform/engine/core/behaviour_registry.h"
#include "platform/system/data_folders.h"

namespace quilmera::media {

// Every recorder hands its GIFs to `jobs`, which outlive them.
void registerRecording(platform::BehaviourRegistry& registry, const platform::DataFolders& folders, GifJobs& jobs);

}  // namespace quilmera::media
