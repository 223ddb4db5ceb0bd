// Soccer: Blue and Red (and, with three or four humans, Green and Yellow) on a walled pitch; the
// ball "soccerBall_" kicks itself away from a player who runs into it facing it. Blue scores in
// "redGoalTrigger" at the east end, Red in "blueGoalTrigger" at the west end; after each goal the
// players and the ball go back to the kick-off 1.5 s later. The clock decides.
#include "scenes/ball_chase_kit.h"

namespace {

using engine::Vector3;
namespace ch = scenes::chase;

}  // namespace

MINIGAME_SCENE(Soccer) {
  ch::PitchOptions options;
  options.kit.hint = true;
  options.kit.hintText = "Run into the ball to kick it into the goal!";
  options.floor.center = {-57.3232f, 0.0f, -90.0f};
  options.floor.half = {36.0f, 14.0f};
  options.goalSize = {3.0f, 5.0f, 16.0f};
  const Vector3 c = options.floor.center;
  // Blue waits off the middle line, Red on it, so that Red's first run takes the ball straight on.
  options.starts = {c + Vector3{-18.0f, 0.0f, 8.0f}, c + Vector3{18.0f, 0.0f, 0.0f}, c + Vector3{-10.0f, 0.0f, -8.0f},
                    c + Vector3{10.0f, 0.0f, -8.0f}};
  ch::OpenPitch(options);
}
