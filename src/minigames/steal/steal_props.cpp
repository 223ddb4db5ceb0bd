// The props that run on the steal-family controllers: the Restaurant chefs and counters, the
// firewood spawner and camp fires, the gift-pack points, the bus and ZombieRun lights, and the
// board pawn's services.
#include <algorithm>

#include "core/feedback.h"
#include "core/player_slots.h"
#include "match/collider_display_text.h"
#include "core/match_port.h"
#include "minigames/touch_joystick.h"
#include "minigames/steal/steal_controller.h"
#include "minigames/character_layer.h"
#include "minigames/rescue_figure.h"
#include "platform/renderer.h"
#include "platform/ui_widget.h"

namespace game {

namespace {

engine::WaitState Wait(float seconds) { return engine::WaitForSeconds(seconds); }

constexpr float kChefStartWait = 3.0f;
// One step of the countdown lasts longer than the second its text speaks of, so an order stays
// open longer than the number on display suggests.
constexpr float kChefTick = 1.4f;
// Uniform scale of a camp fire at rest. Both growth steps in woodFireParticleGain are multiples of
// it, so changing it resizes the whole animation in proportion.
constexpr float kFireBase = 0.2943328f;
constexpr float kGiftPackPeriod = 3.0f;

// The result must spell the name of one of the startCooking_Chef routines exactly, since
// chefOutcome stops and starts them by string. Slot 0 gives startCooking_ChefBlue.
std::string ChefRoutine(int slot) { return "startCooking_Chef" + std::string(ColourOfSlot(slot)); }
// Preference key that tells whether this chef has already served the pause before an order; 0,
// also the value chefOutcome writes, means the pause is still due.
std::string ChefKey(int slot) { return "cookSpawnerStartInitChef" + std::string(ColourOfSlot(slot)); }

}  // namespace

// ---- chefs ----

engine::Routine StealController::startCooking_ChefBlue() { return chefOrder(0); }
engine::Routine StealController::startCooking_ChefRed() { return chefOrder(1); }
engine::Routine StealController::startCooking_ChefGreen() { return chefOrder(2); }
engine::Routine StealController::startCooking_ChefYellow() { return chefOrder(3); }
void StealController::startCooking_ChefBlue_Pos() { chefOutcome(0, true); }
void StealController::startCooking_ChefRed_Pos() { chefOutcome(1, true); }
void StealController::startCooking_ChefGreen_Pos() { chefOutcome(2, true); }
void StealController::startCooking_ChefYellow_Pos() { chefOutcome(3, true); }
void StealController::startCooking_ChefBlue_Neg() { chefOutcome(0, false); }
void StealController::startCooking_ChefRed_Neg() { chefOutcome(1, false); }
void StealController::startCooking_ChefGreen_Neg() { chefOutcome(2, false); }
void StealController::startCooking_ChefYellow_Neg() { chefOutcome(3, false); }

// Runs a single order: pause, choose a meal, count down, then report failure. A delivery in time
// does not return here; chefOutcome stops this routine by name and starts a fresh one, so at the
// deadline the routine ends through the same method.
engine::Routine StealController::chefOrder(int slot) {
  engine::Random& r = random();
  const std::string key = ChefKey(slot);
  // The flag is set only after the wait, so a routine stopped during the pause serves it again
  // next time. While it is 1, a restarted routine goes straight to choosing a meal.
  if (engine::prefs().getInt(key) == 0) {
    co_await Wait(kChefStartWait);
    engine::prefs().setInt(key, 1);
  }
  // The integer range leaves out its upper bound, which the meal draw below relies on to stay
  // inside its tables, so n runs from 5 to 11.
  const int n = r.range(5, 12);
  int m = n;
  shape::PlaySound(st, dongSound, 0.25f);
  const int meal = r.range(0, steal::kMealCount);
  chefMealOf(slot) = meal;
  const std::string* names[steal::kMealCount] = {&hotDogText, &hamburgerText, &pizzaText};
  const ObjectRef* shows[steal::kMealCount] = {&thisDummyHotDog, &thisDummyBurger, &thisDummyPizza};
  auto* hud = thisChefHudObj ? thisChefHudObj->GetComponent<ColliderDisplayText>() : nullptr;
  if (!hud) logOnce("chef hud", describe() + ": the chef has no text holder (thisChefHudObj with a ColliderDisplayText)");
  // The bound is inclusive so that the display reaches 0. With n = 5 the text shows 5, 4, 3, 2, 1,
  // 0: six ticks of 1.4 seconds, 8.4 in all, and with the extra second after the loop the order
  // fails at 9.4 seconds.
  for (int i = 0; i <= n; ++i) {
    if (hud)
      hud->createHudTextHmmHumiliate(*names[meal] + pleaseText + " -> " + std::to_string(m) + " " + secondText,
                                     engine::Color{1, 1, 1, 1});
    character::SetActive(*shows[meal], true);
    shape::PlaySound(st, timerSound, 0.5f);
    co_await Wait(kChefTick);
    --m;
  }
  co_await Wait(1.0f);
  // This has to be the last step, because chefOutcome stops the very routine that is running here.
  // Once the match is over no penalty is raised and no new order follows.
  if (!GM->over(Family::Steal)) chefOutcome(slot, false);
}

// Settles an order for either result: award or penalise, end the carrying, cancel the countdown,
// show the verdict in green or red, then open the next order. Without a match, or after its end,
// it returns before touching anything, which also breaks the chain of orders.
void StealController::chefOutcome(int slot, bool right) {
  if (!GM || GM->over(Family::Steal)) return;
  const std::string colour(ColourOfSlot(slot));
  if (right) GM->roundPoint(MatchRound::Steal, colour);
  else GM->roundPoint(MatchRound::RestaurantNeg, colour);
  carry::End(*this);
  // The old countdown must stop before the new one starts. Otherwise a delivered order would still
  // reach its deadline and cost a point, and two countdowns would write to the same text.
  StopCoroutine(ChefRoutine(slot));
  if (auto* hud = thisChefHudObj ? thisChefHudObj->GetComponent<ColliderDisplayText>() : nullptr)
    hud->createHudTextHmmHumiliate((right ? goodText : badText) + " !",
                                   right ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
  // All three dummies are hidden, so this step need not know which meal was ordered.
  for (const ObjectRef* o : {&thisDummyHotDog, &thisDummyBurger, &thisDummyPizza}) character::SetActive(*o, false);
  // Clearing the flag before the restart makes the next order begin with the three-second pause,
  // which leaves the verdict readable.
  engine::prefs().setInt(ChefKey(slot), 0);
  StartCoroutine(ChefRoutine(slot));
}

// ---- counters ----

engine::Routine StealController::hotDogTaken() { return counterCoolDown(0); }
engine::Routine StealController::burgerTaken() { return counterCoolDown(1); }
engine::Routine StealController::pizzaTaken() { return counterCoolDown(2); }

// Takes a counter out of use for three seconds while its three digits light up in turn. The state
// lives on the holder, not on the controller that runs the routine, so players share the same
// counters; without a holder nothing happens. The digit list is used by reference across the
// waits, so the holder has to outlive the cool-down.
engine::Routine StealController::counterCoolDown(int meal) {
  StealController* h = holder();
  if (!h) co_return;
  static constexpr ObjectRef StealController::*kDisplays[steal::kMealCount] = {
      &StealController::Big_HotDog, &StealController::Big_Burger, &StealController::Big_Pizza};
  static constexpr ObjectList StealController::*kDigits[steal::kMealCount] = {
      &StealController::Big_HotDogNumbers, &StealController::Big_BurgerNumbers, &StealController::Big_PizzaNumbers};
  const ObjectList& digits = h->*kDigits[meal];
  // A short digit list costs only the missing digit and a log entry; the timing and the return of
  // the meal go on as usual.
  auto digit = [&](std::size_t i, bool on) {
    if (i < digits.size()) character::SetActive(digits[i], on);
    else logOnce("digits", describe() + ": a counter has " + std::to_string(digits.size()) + " count-down digits, not 3");
  };
  // Cleared before the first wait, so the counter already reads as not ready when control returns
  // to the caller.
  h->counterReady(meal) = false;
  character::SetActive(h->*kDisplays[meal], false);
  digit(0, true);
  co_await Wait(1.0f);
  digit(0, false);
  digit(1, true);
  co_await Wait(1.0f);
  digit(1, false);
  digit(2, true);
  co_await Wait(1.0f);
  digit(2, false);
  h->counterReady(meal) = true;
  character::SetActive(h->*kDisplays[meal], true);
}

void StealController::playScoreRestaurantNeg() { shape::PlaySound(st, hurtSound, 0.75f); }

// ---- firewood and camp fires ----

engine::Routine StealController::spawnWoods() {
  engine::Random& r = random();
  if (engine::prefs().getInt("woodSpawnerStartInit") == 0) {
    co_await Wait(r.range(2.5f, 3.5f));
    engine::prefs().setInt("woodSpawnerStartInit", 1);
  }
  const steal::GameRules* row = rules();
  const steal::SpawnArea area = row && row->firewood ? *row->firewood : steal::SpawnArea{};
  // Returning here also skips the restart at the bottom, so the message is not repeated by an
  // endless cycle of failing runs.
  if (!FireWood_Prefab) {
    logOnce("firewood", describe() + ": no firewood template (FireWood_Prefab); the spawner stops");
    co_return;
  }
  const engine::Vector3 at{r.range(area.xMin, area.xMax), area.y, r.range(area.zMin, area.zMax)};
  if (engine::GameObject* wood = engine::Instantiate(*FireWood_Prefab, at, engine::Quaternion::identity())) {
    Woods_.push_back(wood);
    // MatchesPartner compares the whole name with this text, so a clone with another name could
    // not be picked up or popped.
    wood->setName("FireWood_");
    wood->SetActive(true);
    if (row && row->balloons) {
      // The draw gives 1 to 4, so a 2 from the generator selects SC_Balloon_03. Only that child's
      // renderer is switched on.
      const std::string child = "SC_Balloon_0" + std::to_string(r.range(0, 4) + 1);
      engine::Transform* balloon = wood->transform()->Find(child);
      auto* mesh = balloon ? balloon->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
      if (mesh) mesh->setEnabled(true);
      else logOnce("balloon", describe() + ": the firewood has no balloon mesh \"" + child + "\"");
    }
  }
  shape::PlaySound(st, popSound, 0.5f);
  co_await Wait(r.range(1.0f, 3.75f));
  if (!GM->over(Family::Steal)) StartCoroutine("spawnWoods");
}

// Makes the winner's fire flare up and settle: from rest size to six times that, about 1.77, in
// 0.75 seconds, then down to the grown size over another 2.44 seconds. An unknown colour ends
// quietly, a known colour without a fire is logged.
engine::Routine StealController::woodFireParticleGain(std::string Winner) {
  // Tweens left from an earlier delivery would keep writing the scale and fight the new ones.
  t1.kill();
  t2.kill();
  static constexpr ObjectRef StealController::*kFires[4] = {
      &StealController::woodFireParticle_Blue, &StealController::woodFireParticle_Red,
      &StealController::woodFireParticle_Green, &StealController::woodFireParticle_Yellow};
  const std::optional<int> slot = SlotIndexOfColour(Winner);
  engine::GameObject* fire = slot ? (this->*kFires[*slot]).get() : nullptr;
  if (!fire) {
    if (slot) logOnce("fire", describe() + ": no camp fire of " + Winner);
    co_await engine::NextFrame();
    co_return;
  }
  engine::Transform* t = fire->transform();
  t->setLocalScale({kFireBase, kFireBase, kFireBase});
  // The resting size grows with every delivery through this controller. If the count stood at 1,
  // it becomes 1.15 and the fire settles at about 0.34.
  woodIncreaseCount += 0.15f;
  t1 = engine::tweens().scale(t, 6.0f * kFireBase, 0.75f);
  shape::PlaySound(st, fireIncreaseSound, 1.0f);
  co_await Wait(0.75f);
  t2 = engine::tweens().scale(t, woodIncreaseCount * kFireBase, 0.75f * 3.25f);
  co_await engine::NextFrame();
}

// ---- gift-pack points and lights ----

engine::Routine StealController::giftPackPointNum() {
  co_await Wait(kGiftPackPeriod);
  // A decided match pays no more: the routine keeps its cycle, the carrier scores nothing.
  if (isStealGotMoney && GM && !GM->over(Family::Steal) && slotIndex() >= 0) pointFor(slotIndex());
  StartCoroutine("giftPackPointNum");
}

engine::Routine StealController::exitBusLights() {
  co_await Wait(busFlasherFadeTime);
  character::SetActive(_4Flashers, false);
  co_await Wait(busFlasherFadeTime);
  character::SetActive(_4Flashers, true);
  StartCoroutine("exitBusLights");
}

// Waits, flickers one to four times and starts itself again with the same reference, so each light
// has its own independent chain.
engine::Routine StealController::FlashLighter(engine::GameObject* Light) {
  engine::Random& r = random();
  engine::Ref<engine::GameObject> light = Light;
  co_await Wait(r.range(0.55f, 0.85f));
  if (!light) {
    logOnce("light", describe() + ": a ZombieRun light is missing; its flicker stops");
    co_return;
  }
  const int k = r.range(1, 5);
  for (int i = 0; i < k; ++i) {
    light->SetActive(false);
    co_await Wait(r.range(0.05f, 0.15f));
    if (light) light->SetActive(true);
  }
  StartCoroutine("FlashLighter", engine::MethodArg(light));
  co_await engine::NextFrame();
}

// ---- rescue guys ----

void StealController::disappearRandomResueGuy(std::string ThisColor) {
  if (nextRescuedGuyCount < 0 || static_cast<std::size_t>(nextRescuedGuyCount) >= RescueGuys_.size()) {
    logOnce("rescue index", describe() + ": rescue guy " + std::to_string(nextRescuedGuyCount) + " of " +
                                std::to_string(RescueGuys_.size()) + " does not exist");
    return;
  }
  engine::GameObject* g = RescueGuys_[static_cast<std::size_t>(nextRescuedGuyCount)].get();
  // Advanced before the null test, so an empty entry is used up and the next call moves on to the
  // following figure.
  ++nextRescuedGuyCount;
  if (!g) return;
  if (auto* guy = g->GetComponent<rescueGuyController>()) guy->rescueThis();
  const std::optional<int> slot = SlotIndexOfColour(ThisColor);
  StealController* player = slot && GM ? GM->player<StealController>(Family::Steal, *slot) : nullptr;
  if (!player) {
    logOnce("rescuer", describe() + ": no player of colour \"" + ThisColor + "\" to carry a rescue guy");
    return;
  }
  player->currentCarryingRescue = g;
  engine::Transform* body = g->transform()->Find("SC_Character_WeightLifter");
  auto* from = body ? body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  auto* to = player->thisMoneyBagRescue
                 ? player->thisMoneyBagRescue->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)
                 : nullptr;
  // The carried figure takes over the texture, so it looks like the one that just vanished.
  if (from && to) to->mainTexture = from->mainTexture;
}

// ---- the board pawn's services ----

void StealController::switchJoystick(bool on) {
  const int slot = slotIndex();
  if (slot < 0) return;
  const std::string name = "Joystick_" + std::string(ColourOfSlot(slot));
  engine::GameObject* stick = engine::Find(name);
  if (!stick) {
    logOnce("pawn joystick", describe() + ": no joystick object \"" + name + "\" to switch");
    return;
  }
  if (auto* joystick = stick->GetComponent<TouchJoystick>()) joystick->interactable = on;
  auto image = [on](engine::GameObject* o) {
    if (auto* w = o ? o->GetComponent<engine::Widget>() : nullptr) w->setEnabled(on);
  };
  image(stick);
  for (const char* child : {"Visual", "Handle"}) {
    engine::Transform* t = stick->transform()->Find(child);
    image(t ? t->gameObject() : nullptr);
  }
}

void StealController::disableThisJoystick() { switchJoystick(false); }
void StealController::enableThisJoystick() { switchJoystick(true); }
void StealController::kinematePlayer() {}
void StealController::unkinematePlayer() {}
void StealController::resetPlayer() {}
void StealController::PlayRespawnSound() {}

// The argument is ignored; the fail mark uses the controller's own colour. Sound, particles and
// animation work without a match too.
void StealController::PlayerDead(std::string) {
  engine::log().info("Player Dead!");
  shape::PlaySound(st, hitHurtSound);
  if (GM) {
    GM->failIndicatorPlayer(thisPlayerColor);
    GM->ShakeCam();
  }
  character::SetActive(deathParticleFX, true);
  fx::SetBool(a, "Death_b", true);
}

void StealController::teleportPlayer(engine::Vector3 lastPos) {
  transform()->setLocalPosition({});
  transform()->setPosition(lastPos);
  // The body gets the same world position as the transform, so physics does not go on from the old
  // place.
  if (m_Rigidbody) m_Rigidbody->setPosition(lastPos);
}

void StealController::hideThisPlayerInPartyMode() {
  if (slotIndex() >= 0) gameObject()->SetActive(false);
}

}  // namespace game
