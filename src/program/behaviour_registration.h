// Registers the behaviour classes of every module with the engine, by
// explicit calls (one per module), before the first scene is built.
#pragma once

#include "editor/life_switch.h"
#include "media/gif_jobs.h"
#include "platform/engine/core/behaviour_registry.h"
#include "platform/system/data_folders.h"

namespace quilmera {

// The folders are where behaviours that write files find the phone's places;
// recorders hand their GIFs to the app's jobs; figures breathe while
// `life` runs, and pictures hold it.
void registerAllBehaviours(platform::BehaviourRegistry& registry, const platform::DataFolders& folders,
                           media::GifJobs& gifJobs, editor::LifeSwitch& life);

}  // namespace quilmera
