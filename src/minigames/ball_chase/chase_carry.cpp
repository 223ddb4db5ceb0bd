/*
 * Answers small questions for chasing players about view, scoring colour and stick, and runs a
 * bot's opening wait. BotWait tries the three difficulties through WaitAtLevel and reports any
 * other value through TellOnce.
 */
#include "minigames/ball_chase/chase_carry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <string>
#include <utility>

namespace game::chase {

bool IsLookingAtObject(const engine::Transform& looker, engine::Vector3 targetPos, float FOVAngle) {
  const engine::Vector3 from = looker.position();
  const engine::Vector3 o = targetPos - from;
  const float length = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
  engine::Vector3 v{};
  // A target at the looker's own position leaves v zero, which scores 90 below and passes only
  // from FOVAngle 180 up.
  if (length > 0.00001f) v = o * (1.0f / length);
  const engine::Vector3 f = looker.forward();
  const float dot = f.x * v.x + f.y * v.y + f.z * v.z;
  // The score is linear in the cosine: 0 ahead, 90 sideways, 180 behind. FOVAngle 90 gives half
  // 45, so dot must reach 0.5, or 60 degrees off centre.
  const float half = std::min(FOVAngle, 359.9999f) * 0.5f;
  // A non-finite position or angle makes the comparison false.
  return (1.0f - dot) * 90.0f <= half;
}

std::optional<int> ScoringColourOf(std::string_view triggerName) {
  if (triggerName.substr(0, kScoringPrefix.size()) != kScoringPrefix) return std::nullopt;
  return SlotIndexOfColour(triggerName.substr(kScoringPrefix.size()));
}

void TellOnce(const engine::Component& c, std::string_view what, const std::string& line) {
  // The generation is in the key so that a new object reusing an index is still reported.
  static std::set<std::tuple<std::uint32_t, std::uint32_t, std::string>> told;
  const engine::ObjectId id = c.id();
  if (told.insert({id.index, id.generation, std::string(what)}).second) engine::log().error(line);
}

bool StickPressed(int slotIndex) {
  const JoystickKeys* keys = JoystickKeysOfSlot(slotIndex);
  return keys && engine::prefs().getInt(keys->isPressed) == 1;
}

float FiniteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

std::optional<float> WaitAtLevel(const engine::Component& bot, const GameController& gm, int level,
                                 std::string_view low, std::string_view high) {
  if (shape::BotDifficulty() != level) return std::nullopt;
  // A negative wait becomes 0.
  return std::max(0.0f, shape::BotOpeningWait(bot, gm, level, low, high));
}

engine::Routine BotWait(const engine::Component& bot, const GameController& gm, std::string_view low,
                        std::string_view high, const std::array<float, 3>* forces, float* force) {
  bool waited = false;
  // Difficulty is read afresh at each level, so a change from 0 to 2 during the first wait brings
  // a second one.
  for (int level = 0; level < 3; ++level) {
    const std::optional<float> w = WaitAtLevel(bot, gm, level, low, high);
    if (!w) continue;
    // Written before the wait, so the force already holds during it; the pointers must outlive the
    // routine.
    if (forces && force) *force = (*forces)[static_cast<std::size_t>(level)];
    waited = true;
    co_await engine::WaitForSeconds(*w);
  }
  if (waited) co_return;
  const int difficulty = shape::BotDifficulty();
  TellOnce(bot, "difficulty",
           "bot of " + bot.describe() + ": difficulty " + std::to_string(difficulty) +
               " is not 0, 1 or 2; it waits as at the normal difficulty");
  // Level 1 supplies the wait, and `*force` keeps its old value.
  co_await engine::WaitForSeconds(std::max(0.0f, shape::BotOpeningWait(bot, gm, 1, low, high)));
}

}  // namespace game::chase
