// FPSDisplay: the ball game's match camera. Eases the camera each frame toward a pose chosen by
// `camId` and by which side has the kick-off, carries the sound-sources object along, and offers
// a strong and a short position shake.
#pragma once

#include <string>

#include "platform/engine.h"

namespace game {

class BallMatchState;

class FPSDisplay : public engine::Component {
  ENGINE_COMPONENT(FPSDisplay)
 public:
  std::string camId;
  engine::Ref<engine::GameObject> soccerBall;
  engine::Ref<engine::GameObject> soundSources_;
  engine::Ref<engine::GameObject> blue1;
  engine::Ref<engine::GameObject> red1;
  engine::Ref<BallMatchState> m;

  void Awake() override;
  void Update() override;
  void ShakeCam();
  void ShakeCamDirek();

  // The pose this camera eases toward, or false when `camId` moves nothing.
  struct Pose {
    engine::Vector3 position;
    engine::Vector3 euler;
    float rate = 0;
  };
  bool target(Pose& out) const;

  static void Describe(engine::Describer<FPSDisplay>& d);
};

}  // namespace game
