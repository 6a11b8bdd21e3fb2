// LifeCycle: brings behaviours in line with their objects' shown state
// (awake, onEnable, onDisable) and runs the destroy callbacks.
#pragma once

namespace quilmera::platform {

class SceneObject;
class Behaviour;

class LifeCycle {
 public:
  // After a change of shown state, tree position or scene membership of root.
  static void sync(SceneObject& root);
  // A behaviour added to an object (or enabled/disabled by itself).
  static void syncBehaviour(Behaviour& b);
  // Before the subtree is freed: onDisable where enabled, onDestroy where awoken.
  static void destroying(SceneObject& root);
};

}  // namespace quilmera::platform
