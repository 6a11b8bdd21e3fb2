// Registration of the GIF recording behaviours (Record, Recorder) with the
// desktop places of the phone's folders they write to and name.
#pragma once

#include "media/encoder_gate.h"
#include "platform/engine/behaviour_registry.h"
#include "platform/system/data_folders.h"

namespace quilmera::media {

// Every recorder's encoders wait at `gate` (which outlives them) before they start.
void registerRecording(platform::BehaviourRegistry& registry, const platform::DataFolders& folders,
                       EncoderGate& gate);

}  // namespace quilmera::media
