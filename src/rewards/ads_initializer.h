// AdsInitializer: starts the advert service when it is created, with the
// game id and test mode of the scene, then loads the advert unit.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"

namespace quilmera {

class AdsInitializer : public platform::BehaviourOf<AdsInitializer> {
 public:
  std::string _androidGameId;
  std::string _iOSGameId;
  bool _testMode = true;
  std::string _gameId;

  void InitializeAds();
  void awake() override { InitializeAds(); }
};

}  // namespace quilmera
