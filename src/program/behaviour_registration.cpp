// One call per module that brings behaviours; modules add theirs here.
#include "program/behaviour_registration.h"

#include "catalogue/dic_grafico.h"
#include "colour/register_colour.h"
#include "editor/register_behaviours.h"
#include "media/register_behaviours.h"
#include "media/register_recording.h"
#include "rewards/register_rewards.h"
#include "scene/register_scene.h"
#include "sharing/register_sharing.h"
#include "shell/register_behaviours.h"

namespace quilmera {

// App calls this once its engine exists and before it loads the first scene. The media module is
// called twice: its behaviours take the life switch, its recording takes the folders and the GIF
// jobs. App declares the switch and the jobs before the engine, so they outlive what is registered
// here.
void registerAllBehaviours(platform::BehaviourRegistry& registry, const platform::DataFolders& folders,
                           media::GifJobs& gifJobs, editor::LifeSwitch& life) {
  registerCatalogueBehaviours(registry);
  editor::registerBehaviours(registry, &life);
  colour::registerBehaviours(registry);
  scene::registerBehaviours(registry);
  media::registerBehaviours(registry, life);
  media::registerRecording(registry, folders, gifJobs);
  rewards::registerBehaviours(registry);
  sharing::registerBehaviours(registry);
  shell::registerBehaviours(registry);
}

}  // namespace quilmera
