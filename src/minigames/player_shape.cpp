/*
 * Holds helpers that the player controllers share: binding a button to methods by name, steering
 * and aiming on the ground plane, storing bot directions, dimming and restoring buttons, and
 * timing bots. Settings come from the engine's preferences at the time of the call, so the bot
 * waits follow a change without a restart. Bad setup is reported in the log and answered with a
 * null, a false or a zero wait, which callers have to expect. Function-local sets and TellOnce
 * keep checks that repeat each step or cycle from flooding the log.
 */
#include "minigames/player_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "platform/button.h"
#include "platform/collider.h"
#include "platform/ui_widget.h"

namespace game::shape {

namespace {
// Tells a line once while the log keeps it (bad settings are met again at every step or cycle).
void TellOnce(const std::string& line) {
  if (!engine::log().containsError(line)) engine::log().error(line);
}
}  // namespace

bool MultiplayerOn() {
  if (engine::prefs().getInt("isMultiplayer_") == 0) return false;
  // Online play is not built: the players stand still.
  TellOnce("\"isMultiplayer_\" is not 0: the players of this match do not move, press or die");
  return true;
}

void PlaySound(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip, float volume) {
  if (SoundEffectsOn()) fx::PlayOneShot(source, clip, volume);
}

engine::PressTrigger* BindPressAndRelease(engine::GameObject* button, engine::Component* controller) {
  return BindButton(button, controller, "moveTank", "stopTank");
}

engine::PressTrigger* BindButton(engine::GameObject* button, engine::Component* controller, std::string_view press,
                                 std::string_view release) {
  if (!button || !controller) {
    engine::log().error(std::string("player button binding: ") + (button ? "the controller" : "the button") +
                        " is missing");
    return nullptr;
  }
  // Both names are checked before the button is touched, so a wrong one never leaves it half
  // bound. An empty name means that side is not wanted.
  for (std::string_view method : {press, release})
    if (!method.empty() && !controller->type().findMethod(method)) {
      engine::log().error("player button binding: " + controller->type().name + " of " + controller->describe() +
                          " has no method '" + std::string(method) + "'; " + button->describe() + " is left unbound");
      return nullptr;
    }
  auto* trigger = button->GetComponent<engine::PressTrigger>();
  // A trigger already on the button is reused and keeps its entries. Binding the same controller
  // twice therefore adds its methods twice, and one press would call them twice.
  if (!trigger) trigger = button->AddComponent<engine::PressTrigger>();
  if (!press.empty()) trigger->onPress.push_back({engine::Ref<engine::Component>(controller), std::string(press), {}});
  if (!release.empty())
    trigger->onRelease.push_back({engine::Ref<engine::Component>(controller), std::string(release), {}});
  return trigger;
}

// ---- steering by a direction ----

engine::Quaternion SpinTurn(engine::Vector3 angles) {
  // The last few angles and their turns, matched bit for bit (so -0 and 0, or a NaN, never share a
  // turn with another value): a kept turn is exactly the one Euler gives.
  struct Kept {
    float angles[3];
    engine::Quaternion turn;
  };
  constexpr std::size_t kKept = 4;
  thread_local std::array<Kept, kKept> kept{};
  // `used` counts the filled slots. The search must stop there, because an unfilled slot holds
  // angles of 0, 0, 0 and would answer that key with a turn Euler never computed.
  thread_local std::size_t used = 0, next = 0;
  const float key[3] = {angles.x, angles.y, angles.z};
  for (std::size_t i = 0; i < used; ++i)
    if (std::memcmp(kept[i].angles, key, sizeof key) == 0) return kept[i].turn;
  const engine::Quaternion turn = engine::Quaternion::Euler(angles);
  Kept& slot = kept[next];
  std::memcpy(slot.angles, key, sizeof key);
  slot.turn = turn;
  // The slots are filled in a ring, so the oldest entry is replaced first, however often it was
  // used. After the fourth insert `next` is back at 0 and `used` becomes 4; the max keeps it there
  // when `next` climbs from 1 again.
  next = (next + 1) % kKept;
  used = std::max(used, next == 0 ? kKept : next);
  return turn;
}

// The direction's y is the world's z. Its length scales the push but not the turn: {0.5, 0} with a
// force of 100 pushes with 50 along x, yet turns the body fully that way.
void SteerStep(engine::Rigidbody& body, engine::Vector2 direction, float force) {
  body.MoveRotation(engine::Quaternion::LookRotation({direction.x, 0.0f, direction.y}, engine::Vector3::up()));
  body.AddForce(engine::Vector3{direction.x, 0.0f, direction.y} * force);
}

engine::Vector2 AimDirection(engine::Vector3 from, engine::Vector3 to) {
  const engine::Vector3 o = to - from;
  // The height difference counts in the length but is dropped from the result, so the direction is
  // shorter than 1 when the two points differ in height: from the origin to (3, 4, 0) the length
  // is 5 and the result {0.6, 0}.
  const float length = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
  // Written as a negated comparison so that a NaN length is caught along with points that
  // practically coincide.
  if (!(length > 0.00001f) || !std::isfinite(length)) return {};
  return {o.x / length, o.z / length};
}

// Slot indices count from 0 and slot 0 has no entry here: indices 1 to 3, the players 2 to 4, map
// to entries 0 to 2.
engine::Vector2* BotDirectionAt(BotDirections& store, int slotIndex) {
  return slotIndex >= 1 && slotIndex <= 3 ? &store[static_cast<std::size_t>(slotIndex - 1)] : nullptr;
}

engine::Vector2* BotDirectionOf(BotDirections& store, int slotIndex, const engine::Component& owner) {
  if (engine::Vector2* d = BotDirectionAt(store, slotIndex)) return d;
  static std::set<std::pair<std::uint32_t, std::uint32_t>> reported;
  const engine::ObjectId id = owner.id();
  // The generation is part of the key, so a later object that reuses the index still gets its own
  // report.
  if (reported.insert({id.index, id.generation}).second)
    engine::log().error(owner.describe() + ": slot index " + std::to_string(slotIndex) +
                        " is no bot slot (2 to 4), so it has no stored direction");
  return nullptr;
}

// The store keeps the direction as given, while the preferences get each part through FiniteOr0. A
// slot without joystick keys still counts as stored; false means only that the slot has no entry.
bool StoreBotDirection(BotDirections& store, int slotIndex, engine::Vector2 direction, const engine::Component& owner) {
  engine::Vector2* d = BotDirectionOf(store, slotIndex, owner);
  if (!d) return false;
  *d = direction;
  if (const JoystickKeys* keys = JoystickKeysOfSlot(slotIndex)) {
    engine::prefs().setFloat(keys->x, FiniteOr0(direction.x));
    engine::prefs().setFloat(keys->y, FiniteOr0(direction.y));
  }
  return true;
}

// ---- the joystick control ----

namespace detail {

// Null is a normal answer for a misnamed player, so callers must check it.
const JoystickKeys* KeysOfPlayer(const engine::Component& c) {
  const std::string& name = c.gameObject()->name();
  if (const auto slot = SlotIndexFromObjectName(name)) return JoystickKeysOfSlot(*slot);
  // Logged once per object: the physics step asks again every step.
  static std::set<std::pair<std::uint32_t, std::uint32_t>> reported;
  const engine::ObjectId id = c.id();
  if (reported.insert({id.index, id.generation}).second)
    engine::log().error("joystick control: player object \"" + name +
                        "\" does not end in _1 to _4, so it has no joystick colour");
  return nullptr;
}

}  // namespace detail

// ---- death ----

namespace {

// A missing collider or sprite is logged and the other part is still done. The colour is set to
// plain white with the given alpha, so a tint the widget had is lost, also on restoring.
void PaintButton(engine::GameObject* button, bool collidersOn, float alpha, const char* what) {
  if (!button) {
    engine::log().error(std::string(what) + ": the player's button (tankControlButton) is not set");
    return;
  }
  const auto colliders = button->GetComponents<engine::BoxCollider>();
  // A joystick takes its touches as a control of its own, with no collider to switch.
  if (colliders.empty() && !button->GetComponent<engine::Control>())
    engine::log().error(std::string(what) + ": " + button->describe() + " has no box collider");
  for (engine::BoxCollider* box : colliders) box->setEnabled(collidersOn);
  if (auto* widget = button->GetComponent<engine::Widget>())
    widget->setColor({1.0f, 1.0f, 1.0f, alpha});
  else
    engine::log().error(std::string(what) + ": " + button->describe() + " has no sprite");
}

}  // namespace

void DimButton(engine::GameObject* button, float alpha) { PaintButton(button, false, alpha, "dimming a dead player's button"); }

void RestoreButton(engine::GameObject* button) { PaintButton(button, true, 1.0f, "restoring a player's button"); }

// ---- the bot frame ----

int BotDifficulty() { return engine::prefs().getInt("currentSelectedBots_Status"); }

float BotRandomFactor(std::string_view suffix) {
  // The bots ask every cycle: the key is built in a buffer kept for it, and a set finite value
  // costs one look-up.
  thread_local std::string key;
  key.assign("const_Bot_RandomFactor_").append(suffix);
  engine::Preferences& p = engine::prefs();
  // The NaN default lets one look-up serve for both questions: a finite result is a stored value,
  // a stored 0 included. Otherwise hasKey below tells a missing key from a bad number, so that the
  // log names the right cause.
  if (const float v = p.getFloat(key, std::numeric_limits<float>::quiet_NaN()); std::isfinite(v)) return v;
  if (!p.hasKey(key)) {
    TellOnce("bot timing key \"" + key + "\" is not set: the bots' waits on it are 0");
    return 0.0f;
  }
  const float value = p.getFloat(key);
  if (!std::isfinite(value)) {
    TellOnce("bot timing key \"" + key + "\" is not a finite number: the bots' waits on it are 0");
    return 0.0f;
  }
  return value;
}

std::optional<float> BotDelayFactor(const MatchPort& gc, int difficulty) {
  return gc.botDelayFactor(difficulty);
}

float BotOpeningWait(const engine::Component& bot, const MatchPort& gc, int difficulty,
                     std::string_view lowSuffix, std::string_view highSuffix) {
  const std::optional<float> factor = BotDelayFactor(gc, difficulty);
  if (!factor) {
    // Logged once per bot: its routine asks again every cycle.
    static std::set<std::pair<std::uint32_t, std::uint32_t>> reported;
    const engine::ObjectId id = bot.id();
    if (reported.insert({id.index, id.generation}).second)
      engine::log().error("bot of " + bot.describe() + ": no delay factor for difficulty " + std::to_string(difficulty));
    // Without a factor the wait is 0, so a bot routine needs another wait of its own in its cycle.
    return 0.0f;
  }
  const float a = FiniteOr0(BotRandomFactor(lowSuffix));
  const float b = FiniteOr0(BotRandomFactor(highSuffix));
  // The factor scales the drawn value: bounds of 0.15 and 0.25 with a factor of 2 give a wait
  // between 0.3 and 0.5 s.
  return bot.random().range(a, b) * *factor;
}

// Reads the difficulty at each call; a routine that already holds the level, as RunController::AI_
// does, passes it to BotOpeningWait instead.
float DifficultyWait(const engine::Component& bot, const MatchPort& gc, std::string_view lowSuffix,
                     std::string_view highSuffix) {
  return BotOpeningWait(bot, gc, BotDifficulty(), lowSuffix, highSuffix);
}

float IdleBotWait(const engine::Component& bot) { return bot.random().range(0.1f, 0.4f); }

}  // namespace game::shape
