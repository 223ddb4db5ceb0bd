// The figures to be rescued of WreckedShip and the passengers of Taxi: the figure's own component,
// and what the players who carry them do alike to find and dress them at the start.
#pragma once

#include <string_view>
#include <vector>

#include "core/match_port.h"
#include "core/fx.h"
#include "platform/engine.h"

namespace game {


// A figure waiting to be rescued (WreckedShip) or a Taxi passenger: it hops while it waits, vanishes
// when picked up and, once set down, reappears and runs off along its forward for ever.
class rescueGuyController : public engine::Component {
  ENGINE_COMPONENT(rescueGuyController)
 public:
  engine::Ref<fx::Animator> a;
  engine::Vector3 releasePoint;
  bool runFlag = false;
  bool canPickable = true;

  // Where a set-down figure reappears: x and height fixed, z the carrier's.
  static constexpr float kReleaseX = -119.1f;
  static constexpr float kReleaseY = 26.3f;

  void Start() override;
  void Update() override;
  engine::Routine jumpAnimator();
  void rescueThis();
  void rescuedThis(float z);

  static void Describe(engine::Describer<rescueGuyController>& d) {
    d.field("a", &rescueGuyController::a)
        .field("releasePoint", &rescueGuyController::releasePoint)
        .field("runFlag", &rescueGuyController::runFlag)
        .field("canPickable", &rescueGuyController::canPickable)
        .method("jumpAnimator", &rescueGuyController::jumpAnimator)
        .method("rescueThis", &rescueGuyController::rescueThis)
        .method("rescuedThis", &rescueGuyController::rescuedThis);
  }
};

namespace rescue {

inline constexpr std::string_view kTag = "RescueGuys_";

// The scene's figures, every object tagged "RescueGuys_".
std::vector<engine::Ref<engine::GameObject>> FindFigures();

// Each figure in a random one of player 1's uniforms, by the dresser (inGameCustomization) beside
// the match controller; false, nothing dressed, when there are figures and no dresser.
bool DressFigures(MatchPort& gm, const std::vector<engine::Ref<engine::GameObject>>& figures);

}  // namespace rescue

}  // namespace game
