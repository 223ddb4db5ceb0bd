/*
 * Scores a hit target and lays it flat for two seconds. HittedNum sets the two flags, awards the
 * points and waits, while Update turns the object toward the pose that canHitable2 asks for. The
 * flags stay false for the whole wait, so stopping the routine early would leave the target down.
 */
#include "minigames/arena/shooting_range_targets.h"

#include <algorithm>

#include "core/match_port.h"
#include "platform/tween_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(shootingRangeTargets);

std::optional<int> shootingRangeTargets::PointsOf(std::string_view colour) {
  if (colour == "Blue") return 5;
  if (colour == "Yellow") return 10;
  if (colour == "Red") return 15;
  return std::nullopt;
}

std::optional<std::string_view> shootingRangeTargets::OwnerOf(int slot) {
  switch (slot) {
    case 0: return "Green";
    case 1: return "Blue";
    case 2: return "Red";
    case 3: return "Yellow";
    default: return std::nullopt;
  }
}

bool shootingRangeTargets::IsTargetName(std::string_view name) {
  return name == "SM_Prop_Targets_Blue" || name == "SM_Prop_Targets_Yellow" || name == "SM_Prop_Targets_Red";
}

void shootingRangeTargets::Update() {
  const engine::Quaternion goal = engine::Quaternion::Euler(canHitable2 ? 0.0f : 90.0f, -180.0f, 0.0f);
  // At 60 frames a second this covers a fifth of the remaining turn per frame. The clamp keeps a
  // frame longer than 1/12 s from overshooting the goal.
  const float t = std::clamp(12.0f * engine::time().deltaTime(), 0.0f, 1.0f);
  transform()->setRotation(engine::Quaternion::Lerp(transform()->rotation(), goal, t));
}

engine::Routine shootingRangeTargets::HittedNum() {
  canHitable = false;
  canHitable2 = false;
  const std::optional<int> points = PointsOf(targetColor);
  const std::optional<std::string_view> owner = OwnerOf(targetSlot);
  // An unknown colour or slot scores nothing, but the target still falls and rises. The owner
  // check also keeps the slot within the four entries of the table below.
  if (points && owner) {
    MatchPort& gc = engine::need(GC, "GC");
    // Target slot 0 scores for Green, 1 for Blue, 2 for Red, 3 for Yellow.
    constexpr std::size_t kScoreOf[] = {2, 0, 1, 3};
    // Slot 1 with a Red target adds 15 points at score index 0 and then reports "Blue". The round
    // point is given only when addPoints returns true.
    if (gc.addPoints(Family::Combat, static_cast<int>(kScoreOf[static_cast<std::size_t>(targetSlot)]), *points))
      gc.roundPoint(MatchRound::ShootingRange, std::string(*owner));
  }
  auto* tween = GetComponent<engine::TweenPosition>();
  // Stops the sideways motion while the target lies flat; a target without a tween skips this.
  if (tween) tween->setEnabled(false);
  co_await engine::WaitForSeconds(2.0f);
  canHitable2 = true;
  if (tween) tween->setEnabled(true);
  canHitable = true;
}

}  // namespace game
