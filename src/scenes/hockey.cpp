// Hockey: Soccer's game on a smaller rink of ice: the players and the puck "soccerBall_" slide
// on little grip. Blue scores in "redGoalTrigger" at the east end, Red in
// "blueGoalTrigger" at the west end; the clock decides.
#include "scenes/ball_chase_kit.h"

namespace {

using engine::Vector3;
namespace ch = scenes::chase;

}  // namespace

MINIGAME_SCENE(Hockey) {
  ch::PitchOptions options;
  options.kit.hint = true;
  options.kit.hintText = "Run into the puck to shoot it into the goal!";
  options.floor.center = {-57.3232f, 0.0f, -90.0f};
  options.floor.half = {30.0f, 15.0f};
  options.floor.friction = 0.05f;
  const Vector3 c = options.floor.center;
  // Blue waits off the middle line, Red on it, as in Soccer.
  options.starts = {c + Vector3{-15.0f, 0.0f, 7.0f}, c + Vector3{15.0f, 0.0f, 0.0f}, c + Vector3{-8.0f, 0.0f, -7.0f},
                    c + Vector3{8.0f, 0.0f, -7.0f}};
  options.ballRadius = 0.9f;
  options.ballDrag = 0.6f;
  options.ballFriction = 0.05f;
  options.goalSize = {3.0f, 4.0f, 9.0f};
  options.playerDrag = 3.5f;
  ch::OpenPitch(options);
}
