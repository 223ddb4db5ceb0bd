// The steal family's contacts (the rule list of steal_rules.h and what each effect does), the
// bots' goal searches, and death and respawn.
#include <algorithm>

#include "core/feedback.h"
#include "core/player_slots.h"
#include "core/match_port.h"
#include "minigames/steal/steal_controller.h"
#include "minigames/character_layer.h"
#include "minigames/rescue_figure.h"
#include "minigames/vehicle_layer.h"
#include "platform/renderer.h"
#include "platform/tween_widget.h"

namespace game {

namespace {

using steal::Effect;
using steal::Scorer;

// A dropped pack takes x and z from the dying player but this fixed y.
constexpr float kGiftPackHeight = 4.4079f;
// Added to the position of a player who has boarded, to take them away from the field while the
// bus drives off.
constexpr engine::Vector3 kBusRide{5000.0f, 5000.0f, 5000.0f};
// The helicopter and its two rotors, falling apart for 3 s.
constexpr vehicle::WreckLayout kHelicopterWreck{"small_heli_Model", {"rotor_main", "rotor_tail"}, 1.206765f,
                                               3.0f};
// Shared by the shrink and the delayed destruction, so the object goes just as its scale reaches
// zero.
constexpr float kPopSeconds = 0.5f;

// Removes `o` from `list` (every entry referring to it).
void RemoveFrom(StealController::ObjectList& list, const engine::GameObject* o) {
  std::erase_if(list, [o](const StealController::ObjectRef& r) { return r.get() == o; });
}

// The mesh of the gift pack's child "Pack" on or off.
bool ShowPack(engine::GameObject* pack, bool on) {
  // A missing pack, child or mesh each ends in false, which lets the caller log it with its own
  // name.
  engine::Transform* child = pack ? pack->transform()->Find("Pack") : nullptr;
  auto* mesh = child ? child->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  if (!mesh) return false;
  mesh->setEnabled(on);
  return true;
}

}  // namespace

// ---- the contact handlers ----

void StealController::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) handleContacts(steal::Contact::Collision, *collision.gameObject);
}

void StealController::OnTriggerEnter(engine::Collider& other) {
  handleContacts(steal::Contact::Trigger, *other.gameObject());
}

void StealController::OnTriggerExit(engine::Collider& other) { character::OnRingExit(*this, other); }

// Goes through the whole rule list and applies every rule that holds, not just the first. The
// guards are read again for each rule, so an earlier effect can shut out a later one: once Caught
// has set isStealDead, a later rule with kNotDead fails for the same contact.
void StealController::handleContacts(steal::Contact kind, engine::GameObject& other) {
  if (!GM) return;
  const int online = character::MultiplayerValue();
  if (kind == steal::Contact::Trigger && online != 0) return;
  const GameType type = gameType();
  const int slot = slotIndex();
  for (const steal::ContactRule& rule : steal::ContactRules()) {
    if (rule.contact != kind || !rule.types.has(type)) continue;
    // Filled by MatchesPartner and then passed on, so the guards and the effect work with the same
    // partner.
    int index = -1;
    if (!steal::MatchesPartner(rule.partner, other.name(), slot, &index)) continue;
    const bool onlineRule = (rule.guards & steal::kOnline) != 0;
    // A rule with kOnline needs the value to be exactly 1 and one without it needs 0. A value of 2
    // therefore matches no rule.
    if (onlineRule ? online != 1 : online != 0) continue;
    if (!guardsHold(rule.guards, index)) continue;
    applyContact(rule, other, index);
  }
}

// Each set bit adds a condition and all of them must hold; no bits means the rule passes. kOnline
// is left to handleContacts, which has the multiplayer value.
bool StealController::guardsHold(std::uint16_t guards, int partnerIndex) {
  const bool inPlay = sumoActive && !isStealDead;
  if ((guards & steal::kInPlay) && !inPlay) return false;
  if ((guards & steal::kNotCarrying) && isStealGotMoney) return false;
  if ((guards & steal::kCarrying) && !isStealGotMoney) return false;
  if ((guards & steal::kMatchOn) && GM->over(Family::Steal)) return false;
  if ((guards & steal::kNotDead) && isStealDead) return false;
  if ((guards & steal::kNotZombie) && zombieMode) return false;
  // These two read state shared by the players, kept on the holder, so without a holder they fail
  // instead of passing unchecked.
  if (guards & (steal::kRescueLeft | steal::kDeskReady)) {
    StealController* h = holder();
    if (!h) return false;
    if ((guards & steal::kRescueLeft) && h->totalRescueGuyCount <= 0) return false;
    if ((guards & steal::kDeskReady) && !h->counterReady(partnerIndex)) return false;
  }
  return true;
}

// GM must be set here; handleContacts returns early without it, before any effect can score.
void StealController::pointFor(const std::string& colour) { GM->roundPoint(MatchRound::Steal, colour); }

void StealController::pointFor(int colourSlot) { pointFor(std::string(ColourOfSlot(colourSlot))); }

void StealController::smokePuffAt(engine::GameObject& at) {
  if (!FX_Explosion_Smoke) {
    logOnce("smoke", describe() + ": no smoke puff template (FX_Explosion_Smoke)");
    return;
  }
  engine::GameObject* puff = engine::Instantiate(*FX_Explosion_Smoke, at.transform()->position(),
                                                 engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
  if (puff) puff->SetActive(true);
}

// Carries out one rule whose guards have already held. Scoring is a local function because the
// effects need it at different moments; an effect that doesn't call it gives no point through the
// rule's scorer, whatever that scorer is.
void StealController::applyContact(const steal::ContactRule& rule, engine::GameObject& other, int partnerIndex) {
  const int slot = slotIndex();
  auto score = [&] {
    switch (rule.scorer) {
      case Scorer::None: break;
      case Scorer::PartnerColour: pointFor(partnerIndex); break;
      case Scorer::OwnSlot:
        if (slot >= 0) pointFor(slot);
        else logOnce("own colour", describe() + ": its name ends in no slot, so its point has no colour");
        break;
      case Scorer::PlayerColour: pointFor(thisPlayerColor); break;
    }
  };
  switch (rule.effect) {
    case Effect::ContactSound: sumoHitObjectPlay(); break;
    case Effect::CarryBag:
      carry::Start(*this);
      shape::PlaySound(st, cashSound, 1.0f);
      break;
    case Effect::CarryFirewood: {
      carry::Start(*this);
      auto* wood = other.GetComponent<woodenController>();
      if (!wood) {
        logOnce("wood", describe() + ": the firewood " + other.describe() + " has no woodenController");
        break;
      }
      // Marked as grabbed and taken off the shared list before it is destroyed, so no bot's search
      // can choose it in between.
      wood->isThisWoodenGrabbed = true;
      shape::PlaySound(st, takeWoodSound, 2.5f);
      if (StealController* h = holder()) RemoveFrom(h->Woods_, &other);
      engine::Destroy(&other);
      break;
    }
    case Effect::CarryRescue: {
      StealController* h = holder();
      if (!h) break;
      carry::Start(*this);
      // This count is what kRescueLeft tests: when the last figure is taken it drops from 1 to 0
      // and rules with that guard stop matching.
      --h->totalRescueGuyCount;
      h->disappearRandomResueGuy(thisPlayerColor);
      shape::PlaySound(st, cashSound, 2.0f);
      break;
    }
    case Effect::Crash:
      engine::log().info("Crash!");
      deadSteal2();
      break;
    case Effect::CarryMeal: {
      carry::Start(*this);
      const ObjectRef* meals[steal::kMealCount] = {&thisMoneyBag_HotDog, &thisMoneyBag_Burger, &thisMoneyBag_Pizza};
      // Shows the one meal that matches and hides the other two: index 1 shows the burger. The
      // same index picks the cool-down routine and is remembered for the chef, so it has to lie
      // within 0 to 2.
      for (int m = 0; m < steal::kMealCount; ++m) character::SetActive(*meals[m], m == partnerIndex);
      static constexpr const char* kCoolDowns[steal::kMealCount] = {"hotDogTaken", "burgerTaken", "pizzaTaken"};
      StartCoroutine(kCoolDowns[partnerIndex]);
      thisPlayerCurrentMealType = partnerIndex;
      shape::PlaySound(st, cashSound, 1.0f);
      break;
    }
    case Effect::Caught: {
      // Set before the zombie's target routine is restarted, because that routine leaves out
      // players with this flag. The zombie then picks somebody else instead of going on after the
      // one it has caught.
      isStealDead = true;
      DestroyTank();
      if (auto* zombie = other.GetComponent<StealController>()) {
        zombie->StopCoroutine("zombieModeTargetSetter");
        zombie->StartCoroutine("zombieModeTargetSetter");
      } else {
        logOnce("zombie", describe() + ": the zombie " + other.describe() + " has no StealController");
      }
      shape::PlaySound(st, cashSound, 1.0f);
      break;
    }
    case Effect::Die: deadSteal(); break;
    case Effect::DropPackAndDie:
      // The pack is dropped before deadSteal, while the carry flag and the position are still the
      // carrier's. Clearing mainGiftPackSticky records that nobody holds it.
      if (isStealGotMoney) {
        if (StealController* h = holder(); h && h->mainGiftPack) {
          const engine::Vector3 p = transform()->position();
          h->mainGiftPack->transform()->setPosition({p.x, kGiftPackHeight, p.z});
          if (!ShowPack(h->mainGiftPack.get(), true))
            logOnce("pack mesh", describe() + ": the gift pack has no mesh on a child \"Pack\"");
          h->mainGiftPackSticky.clear();
        } else {
          logOnce("gift pack", describe() + ": no gift pack (mainGiftPack on Steal_1) to drop");
        }
      }
      deadSteal();
      break;
    case Effect::Deliver:
      score();
      carry::End(*this);
      break;
    case Effect::DeliverFire:
      score();
      carry::End(*this);
      // A second delivery during the effect restarts it for the new colour instead of running a
      // second routine beside the first.
      StopCoroutine("woodFireParticleGain");
      StartCoroutine("woodFireParticleGain", engine::MethodArg(std::string(ColourOfSlot(partnerIndex))));
      break;
    case Effect::DeliverRescue: {
      score();
      carry::End(*this);
      auto* guy = currentCarryingRescue ? currentCarryingRescue->GetComponent<rescueGuyController>() : nullptr;
      // The figure reappears level with its carrier: only z is handed over.
      if (guy) guy->rescuedThis(transform()->position().z);
      else logOnce("rescue", describe() + ": delivered without a carried rescue guy (currentCarryingRescue)");
      break;
    }
    case Effect::DeliverMeal:
      // No call to score here: chefOutcome gets the verdict instead. With meal 1 in hand and a
      // chef who wants 2 it receives false. Right or wrong, the meal is then gone.
      if (slot >= 0) chefOutcome(slot, thisPlayerCurrentMealType == chefMealOf(slot));
      thisPlayerCurrentMealType = steal::kNoMeal;
      break;
    case Effect::BoardBus: {
      score();
      auto* ride = exitBus ? exitBus->GetComponent<engine::TweenPosition>() : nullptr;
      if (ride) ride->setEnabled(true);
      else logOnce("bus ride", describe() + ": the bus (exitBus) has no position tween to drive off with");
      transform()->setPosition(transform()->position() + kBusRide);
      // The rigidbody gets the same position as the transform; if they disagreed, the next physics
      // step could bring the player back.
      if (m_Rigidbody) m_Rigidbody->setPosition(transform()->position());
      break;
    }
    case Effect::GrabPack: {
      carry::Start(*this);
      StealController* h = holder();
      if (h && !ShowPack(h->mainGiftPack.get(), false))
        logOnce("pack mesh", describe() + ": the gift pack has no mesh on a child \"Pack\"");
      score();
      for (int i = 0; i < 4; ++i) {
        // One carrier at a time: taking the pack ends the carrying of the others. The player
        // itself is skipped, or it would lose what it has just taken. If slot 2 grabs it from slot
        // 0, slots 0, 1 and 3 are ended and the pack is marked with slot 2's colour.
        StealController* c = GM->player<StealController>(Family::Steal, i);
        if (c && c != this) carry::End(*c);
      }
      if (h && slot >= 0) h->mainGiftPackSticky = std::string(ColourOfSlot(slot));
      break;
    }
    case Effect::Plant: {
      auto* seed = other.GetComponent<seedSourceController>();
      if (!seed) {
        logOnce("seed", describe() + ": the seed source " + other.describe() + " has no seedSourceController");
        break;
      }
      // A seed already alive has been planted, so touching it again gives no point and no second
      // plant.
      if (seed->isThisSeedAlive) break;
      score();
      seed->isThisSeedAlive = true;
      if (StealController* h = holder()) RemoveFrom(h->Seeds_, &other);
      // The plant takes its place and rotation from the seed source, so it is created before that
      // object is destroyed.
      seedSource_Gain(&other);
      engine::Destroy(&other);
      shape::PlaySound(st, takeWoodSound, 0.35f);
      break;
    }
    case Effect::Harvest: {
      auto* plant = other.GetComponent<tractorSourceController>();
      if (!plant) {
        logOnce("plant", describe() + ": the plant " + other.describe() + " has no tractorSourceController");
        break;
      }
      // The flag reads the other way round from Plant: here alive means ready to harvest. Clearing
      // it at once keeps another contact with the same plant from scoring again.
      if (!plant->isThisSeedAlive) break;
      plant->isThisSeedAlive = false;
      if (StealController* h = holder()) RemoveFrom(h->Tractors_, &other);
      score();
      smokePuffAt(other);
      engine::Destroy(&other);
      shape::PlaySound(st, takeWoodSound, 0.95f);
      break;
    }
    case Effect::Pop:
      score();
      smokePuffAt(other);
      shape::PlaySound(st, takeWoodSound, 2.5f);
      if (StealController* h = holder()) RemoveFrom(h->Woods_, &other);
      // The object stays in the scene for the half second of its shrinking; without its collider
      // it can't be popped twice in that time.
      character::SetBoxCollider(&other, false);
      engine::tweens().scale(other.transform(), engine::Vector3::zero(), kPopSeconds);
      engine::Destroy(&other, kPopSeconds);
      break;
  }
}

// ---- plants and searches ----

void StealController::seedSource_Gain(engine::GameObject* seedPosition) {
  if (!seedPosition) return;
  if (!thisSeedSource) {
    logOnce("plant template", describe() + ": no plant template (thisSeedSource) to grow");
    return;
  }
  const engine::Vector3 p = seedPosition->transform()->position();
  // The plant starts 15 below the seed source and rises to y -3 within half a second. From a
  // source at y 2 it is created at -13.
  engine::GameObject* plant =
      engine::Instantiate(*thisSeedSource, {p.x, p.y - 15.0f, p.z}, seedPosition->transform()->rotation());
  if (!plant) return;
  plant->SetActive(true);
  engine::tweens().moveY(plant->transform(), -3.0f, 0.5f).setEase(engine::Ease::Linear);
}

void StealController::tractorSource_Lost(engine::GameObject*) {}

namespace {

// The first entry of `list` that still exists and whose flag holder T says `wanted`.
template <class T>
engine::GameObject* FirstWith(const StealController::ObjectList& list, bool T::*flag, bool wanted) {
  // List order decides, not distance, so two bots that search the same list can end up with the
  // same target. Entries that are gone or lack the component are passed over.
  for (const StealController::ObjectRef& r : list) {
    engine::GameObject* o = r.get();
    if (!o) continue;
    auto* holder = o->GetComponent<T>();
    if (holder && holder->*flag == wanted) return o;
  }
  return nullptr;
}

// A bot's search of a shared list of Steal_1 (only bots of a one-human match search): the first
// existing entry whose flag holder T says `wanted` becomes the bot's target.
template <class T>
bool SearchShared(StealController& bot, StealController::ObjectList StealController::*list, bool T::*flag,
                  bool wanted) {
  if (!bot.GM || !bot.GM->isAI || bot.slotIndex() < 1) return false;
  StealController* h = bot.holder();
  engine::GameObject* o = h ? FirstWith(h->*list, flag, wanted) : nullptr;
  // When nothing is found the bot's previous target is left alone, and AI_ keeps the old direction
  // for this pass.
  if (!o) return false;
  bot.thisPlayer_TargetWood = o;
  return true;
}

}  // namespace

bool StealController::Find_UngrabbedWood() {
  const GameType type = gameType();
  // Both game types share Woods_, from which the effects CarryFirewood and Pop remove what they
  // take.
  if (type != GameType::Camping && type != GameType::PopABalloon) return false;
  return SearchShared(*this, &StealController::Woods_, &woodenController::isThisWoodenGrabbed, false);
}

bool StealController::Find_UnreachedSeed() {
  return SearchShared(*this, &StealController::Seeds_, &seedSourceController::isThisSeedAlive, false);
}

bool StealController::Find_UnreachedTractor() {
  // The wanted value is true here, unlike in the two searches above: a plant is a goal while it is
  // alive, a seed source while it is not.
  return SearchShared(*this, &StealController::Tractors_, &tractorSourceController::isThisSeedAlive, true);
}

// ---- death and respawn ----

void StealController::DestroyTank() {
  // When character::Destroy reports false, the steps below are skipped, so the stored position
  // isn't overwritten.
  if (!character::Destroy(*this)) return;
  const steal::GameRules* row = rules();
  // resetSumoPlayer respawns at SumoLastPosition, so this line makes the player return where it
  // fell. Under other rules the value already stored is used.
  if (row && row->respawnAt == steal::RespawnAt::DeathSpot) SumoLastPosition = transform()->position();
  if (row && row->hideJoystickAtDeath) character::SetActive(Joystick, false);
}

void StealController::deadSteal() { carry::DieAndRespawn(*this); }

void StealController::deadSteal2() {
  // Tested before anything else, so a second crash while already dead doesn't break the helicopter
  // apart again.
  if (isStealDead) return;
  carry::DieAndRespawn(*this);
  vehicle::BreakApart(*this, *transform(), kHelicopterWreck);
  isStealGotMoney = false;
}

engine::Routine StealController::deadStealNum() { return carry::DeathRoutine(*this); }

// Ends the dead state after one second and does nothing more: no respawn and no move. Whoever
// starts it has to have set isStealDead.
engine::Routine StealController::truckChainsawHitNum() {
  co_await engine::WaitForSeconds(1.0f);
  isStealDead = false;
}

void StealController::resetSumoPlayer() {
  if (character::MultiplayerValue() != 0) return;
  const steal::GameRules* row = rules();
  const bool rebuild = row && row->rebuildModel;
  // The model is rebuilt where the rule row asks for it. If Respawn reports false, neither the
  // helicopter nor the bot below is touched.
  if (!character::Respawn(*this, "Steal", SumoLastPosition, character::ButtonBack::Keep,
                     rebuild ? character::Model::Rebuild : character::Model::Keep))
    return;
  if (gameType() == GameType::WreckedShip) {
    // deadSteal2 breaks this model apart, so it is put back at its local height of 10.
    if (engine::Transform* model = transform()->Find("small_heli_Model")) model->setLocalPosition({0.0f, 10.0f, 0.0f});
    else logOnce("heli", describe() + ": no child \"small_heli_Model\" to put back");
  }
  if (row && row->restartBot && GM->isAI && slotIndex() >= 1) {
    // Stopped before it is started, so a bot whose loop is still waiting doesn't end up with two.
    StopCoroutine("AI_");
    StartCoroutine("AI_");
  }
}

}  // namespace game
