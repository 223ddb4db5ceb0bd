/*
 * Non-template helpers behind the chase players: a view test, the reading of scoring volume names,
 * a log that speaks once per key, a stick read and the bots' waits. The view test, name reading
 * and stick read keep no state here. The log keeps one set for the whole process, and LevelWait
 * keeps its place between calls, so its caller loops until nullopt.
 */
#include "minigames/chase/chase_carry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <string>
#include <utility>

namespace game::chase {

bool IsLookingAtObject(const engine::Transform& looker, engine::Vector3 targetPos, float FOVAngle) {
  return IsLookingAtObject(looker.position(), looker.forward(), targetPos, FOVAngle);
}

bool IsLookingAtObject(engine::Vector3 from, engine::Vector3 forward, engine::Vector3 targetPos, float FOVAngle) {
  const engine::Vector3 o = targetPos - from;
  const float length = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
  engine::Vector3 v{};
  // Closer than this, v stays zero instead of dividing by almost nothing; dot is then 0 and only
  // angles of 180 or more pass.
  if (length > 0.00001f) v = o * (1.0f / length);
  const float dot = forward.x * v.x + forward.y * v.y + forward.z * v.z;
  const float half = std::min(FOVAngle, 359.9999f) * 0.5f;
  // A non-finite position or angle makes the comparison false.
  return (1.0f - dot) * 90.0f <= half;
}

std::optional<int> ScoringColourOf(std::string_view triggerName) {
  if (triggerName.substr(0, kScoringPrefix.size()) != kScoringPrefix) return std::nullopt;
  return SlotIndexOfColour(triggerName.substr(kScoringPrefix.size()));
}

void TellOnce(const engine::Component& c, std::string_view what, const std::string& line) {
  // The generation keeps a new object on a reused index apart from the old one. The text is no
  // part of the key.
  static std::set<std::tuple<std::uint32_t, std::uint32_t, std::string>> told;
  const engine::ObjectId id = c.id();
  if (told.insert({id.index, id.generation, std::string(what)}).second) engine::log().error(line);
}

bool StickPressed(int slotIndex) {
  const JoystickKeys* keys = JoystickKeysOfSlot(slotIndex);
  return keys && engine::prefs().getInt(keys->isPressed) == 1;
}

std::optional<float> LevelWait::next() {
  // Nothing can change the difficulty between two levels that do not wait: it is read once a call.
  const int difficulty = shape::BotDifficulty();
  while (level_ < 3) {
    // Advanced before the test, so the next call resumes one level on: at a steady 1, the first
    // call waits and leaves level_ at 2, the second runs out.
    const int level = level_++;
    if (difficulty != level) continue;
    const std::optional<float> w = std::max(0.0f, shape::BotOpeningWait(bot_, gm_, level, low_, high_));
    if (forces_ && force_) *force_ = (*forces_)[static_cast<std::size_t>(level)];
    waited_ = true;
    return w;
  }
  if (waited_ || level_ > 3) return std::nullopt;
  // Moves level_ to 4, so this fallback comes once.
  ++level_;
  TellOnce(bot_, "difficulty",
           "bot of " + bot_.describe() + ": difficulty " + std::to_string(difficulty) +
               " is not 0, 1 or 2; it waits as at the normal difficulty");
  return std::max(0.0f, shape::BotOpeningWait(bot_, gm_, 1, low_, high_));
}

}  // namespace game::chase
