/*
 * Supplies the non-template steps behind the vehicle templates: the engine's level and pitch,
 * checked lookups, the blink's renderer list and the breaking of a wreck. For the engine sound,
 * the slot picks the input that EngineRising reads, its answer moves the level, and the level sets
 * the pitch. BreakApart passes the copy and its parts to Loosen, which gives each a component that
 * counts slow physics steps until the piece may sleep. Scene faults go through ReportOnce, because
 * many callers run every frame.
 */
#include "minigames/vehicle_layer.h"

#include <charconv>
#include <set>
#include <tuple>

#include "minigames/touch_joystick.h"
#include "platform/tween_widget.h"

namespace game::vehicle {

void ReportOnce(const engine::Component& c, std::string_view what, const std::string& line) {
  // One set serves all components. The text of `line` is not part of the key, so a message whose
  // numbers change is still logged once per component and `what`.
  static std::set<std::tuple<std::uint32_t, std::uint32_t, std::string>> reported;
  const engine::ObjectId id = c.id();
  if (reported.insert({id.index, id.generation, std::string(what)}).second) engine::log().error(line);
}

// The index is part of the report key, so each missing entry is logged separately. An entry that
// exists but refers to nothing also gives nullptr, without a log line.
engine::GameObject* ListEntry(const engine::Component& c, const std::vector<engine::Ref<engine::GameObject>>& list,
                              int i, std::string_view listName) {
  if (i >= 0 && static_cast<std::size_t>(i) < list.size()) return list[static_cast<std::size_t>(i)].get();
  ReportOnce(c, std::string(listName) + "#" + std::to_string(i),
             c.describe() + ": " + std::string(listName) + " has no entry " + std::to_string(i) + " (it holds " +
                 std::to_string(list.size()) + ")");
  return nullptr;
}

int SlotOf(const engine::Component& c, const Track& t) {
  const int slot = character::SlotOfName(c.gameObject()->name(), t.prefix);
  if (slot == 0)
    ReportOnce(c, "slot", c.describe() + ": the object's name is not " + std::string(t.prefix) + "_1 to _4");
  return slot;
}

bool EngineRising(int slot, bool botsPlay, engine::Vector2 botDirection) {
  engine::Preferences& p = engine::prefs();
  if (slot == 1) return p.getInt("joystickBlue_isPressed") == 1;
  if (!botsPlay) {
    // The key table counts slots from 0. A slot without keys counts as not pressed.
    const JoystickKeys* keys = JoystickKeysOfSlot(slot - 1);
    return keys && p.getInt(keys->isPressed) == 1;
  }
  // A signed test, not a length: a bot heading toward negative x and negative z sounds idle.
  return botDirection.x > kBotMovingThreshold || botDirection.y > kBotMovingThreshold;
}

float NextEngineLevel(float level, bool rising, float dt) {
  // NaN fails both range tests below and would be returned frame after frame, so a broken level
  // restarts from 0.
  if (!std::isfinite(level)) level = 0.0f;
  // At 0.5 a second, a frame of 0.02 s moves the level by 0.01, and the full way from 0 to 0.5
  // takes one second.
  level += (rising ? kEngineRate : -kEngineRate) * dt;
  if (level >= kEngineTop) return kEngineTop;
  if (level <= 0.0f) return 0.0f;
  return level;
}

float EnginePitch(float level) {
  // Written as a negated test so that NaN also becomes 0. Levels from NextEngineLevel end at 0.5,
  // which gives pitches from 0.5 to 1.
  if (!(level > 0.0f)) level = 0.0f;
  if (level > 1.0f) level = 1.0f;
  return 0.5f + level;
}

engine::AudioSource* SharedSource(const engine::Component& c, const Track& t) {
  engine::GameObject* o = engine::Find(t.soundSource);
  engine::AudioSource* s = o ? o->GetComponent<engine::AudioSource>() : nullptr;
  if (!s)
    ReportOnce(c, "soundSource",
               c.describe() + ": no audio source on \"" + std::string(t.soundSource) + "\"; its sounds are not heard");
  return s;
}

std::optional<int> CheckpointNumber(std::string_view name, int count) {
  if (!name.starts_with(kCheckpointPrefix)) return std::nullopt;
  const std::string_view digits = name.substr(kCheckpointPrefix.size());
  int k = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
  // The whole rest of the name must be one plain number. With `count` 5, "CheckPoint_5" gives 5,
  // while "CheckPoint_05", "CheckPoint_5b" and a number too large for an int give nullopt.
  if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty() || digits[0] == '0') return std::nullopt;
  if (k < 1 || k > count) return std::nullopt;
  return k;
}

int CheckedBotDifficulty(const engine::Component& bot, const Track& t) {
  const int d = shape::BotDifficulty();
  if (d < 0 || d > 2)
    ReportOnce(bot, "difficulty",
               bot.describe() + ": bot difficulty " + std::to_string(d) +
                   " is not 0, 1 or 2; the bot turns every frame and keeps its force");
  engine::Preferences& p = engine::prefs();
  thread_local std::string key;  // asked every cycle: built in a buffer kept for it
  for (std::string_view suffix : {t.botWaitLow, t.botWaitHigh}) {
    key.assign("const_Bot_RandomFactor_").append(suffix);
    if (!p.hasKey(key))
      ReportOnce(bot, key, bot.describe() + ": the bot timing key \"" + key + "\" is absent; its wait is 0");
  }
  // Returned as read, even outside 0 to 2: BotCycle then matches none of its levels and so skips
  // both the force and the wait.
  return d;
}

std::vector<engine::Ref<engine::MeshRenderer>> BlinkParts(engine::Transform* model, std::string_view wheelParticle) {
  std::vector<engine::Ref<engine::MeshRenderer>> parts;
  if (!model) return parts;
  if (auto* own = model->gameObject()->GetComponent<engine::MeshRenderer>()) parts.emplace_back(own);
  // Children are pushed in reverse so that the first child is popped first, which lists the parts
  // depth first in scene order.
  std::vector<engine::Transform*> stack(model->children().rbegin(), model->children().rend());
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    // Only the named part's own renderer is left out; its children are still visited below.
    if (t->gameObject()->name() != wheelParticle)
      if (auto* r = t->gameObject()->GetComponent<engine::MeshRenderer>()) parts.emplace_back(r);
    for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
  }
  return parts;
}

void SettleWhenStill(const engine::Component& owner, Settling& settling) {
  constexpr float kSettleSpeed = 0.5f;
  constexpr int kSettleSteps = 10;
  engine::Rigidbody* body = settling.body.get();
  if (!body) {
    body = owner.GetComponent<engine::Rigidbody>();
    settling.body = body;
  }
  int& slowSteps = settling.slowSteps;
  // A sleeping body clears the count, so after waking it needs ten new slow steps before it is put
  // to sleep again.
  if (!body || body->IsSleeping()) {
    slowSteps = 0;
    return;
  }
  // Squared speeds are compared with 0.25, which saves the square roots. Both movement and turning
  // must be slow.
  const bool slow = body->velocity().sqrMagnitude() < kSettleSpeed * kSettleSpeed &&
                    body->angularVelocity().sqrMagnitude() < kSettleSpeed * kSettleSpeed;
  // One fast step starts the count over: nine slow steps and a push give 0, not 9.
  slowSteps = slow ? slowSteps + 1 : 0;
  if (slowSteps < kSettleSteps) return;
  body->Sleep();
  slowSteps = 0;
}

// A loose piece of a wreck goes to sleep once it lies still.
class wreckPieceSettle : public engine::Component {
  ENGINE_COMPONENT(wreckPieceSettle)
 public:
  void FixedUpdate() override { SettleWhenStill(*this, settling_); }
  static void Describe(engine::Describer<wreckPieceSettle>&) {}

 private:
  Settling settling_;
};
ENGINE_REGISTER_COMPONENT(wreckPieceSettle);

namespace {

// One piece of a wreck falls on its own, sleeps once it lies still, and is gone after `seconds`.
void Loosen(engine::GameObject& piece, float seconds) {
  auto* body = piece.GetComponent<engine::Rigidbody>();
  // A model without a body of its own gets one here, since nothing would make the piece fall
  // otherwise.
  if (!body) body = piece.AddComponent<engine::Rigidbody>();
  body->setIsKinematic(false);
  body->setUseGravity(true);
  if (auto* box = piece.GetComponent<engine::BoxCollider>()) {
    box->isTrigger = false;
    box->setEnabled(true);
  }
  // A piece that already has the component keeps it, so its body is not counted by two of them.
  if (!piece.GetComponent<wreckPieceSettle>()) piece.AddComponent<wreckPieceSettle>();
  engine::Destroy(&piece, seconds);
}

}  // namespace

engine::GameObject* BreakApart(const engine::Component& c, engine::Transform& vehicle, const WreckLayout& layout) {
  engine::Transform* model = vehicle.Find(layout.model);
  if (!model) {
    ReportOnce(c, "wreck model", c.describe() + ": no child \"" + std::string(layout.model) + "\" to break apart");
    return nullptr;
  }
  // The copy is taken before the lift at the end, so it appears where the vehicle was seen. The
  // caller must put the model back before another crash, or the next copy would appear at the
  // lifted height.
  engine::GameObject* wreck = engine::Instantiate(*model->gameObject(), model->position(), vehicle.rotation());
  if (wreck) {
    // Scaled while the parts are still attached, so that they take on the wreck's size before they
    // are detached.
    wreck->transform()->setLocalScale({layout.scale, layout.scale, layout.scale});
    Loosen(*wreck, layout.seconds);
    for (std::string_view name : layout.parts) {
      if (name.empty()) continue;
      engine::Transform* part = wreck->transform()->Find(name);
      if (!part) {
        ReportOnce(c, "wreck part " + std::string(name),
                   c.describe() + ": the model \"" + std::string(layout.model) + "\" has no \"" + std::string(name) + "\"");
        continue;
      }
      // A running rotation tween would keep turning the part against the physics.
      if (auto* spin = part->gameObject()->GetComponent<engine::TweenRotation>()) spin->setEnabled(false);
      // Detached with its world pose kept. From here the part no longer goes with the wreck, so it
      // needs its own body and its own timed removal.
      part->SetParent(nullptr, true);
      Loosen(*part->gameObject(), layout.seconds);
    }
  }
  // The lift is added to the current local position, and it happens even when no copy could be
  // made.
  model->setLocalPosition(model->localPosition() + engine::Vector3{0.0f, kWreckLift, 0.0f});
  return wreck;
}

}  // namespace game::vehicle
