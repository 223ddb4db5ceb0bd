/*
 * Sends clones of random vehicle templates down fixed lanes, for two stage components that differ
 * in lane table, timings and two rule switches. startTraffic adjusts the timings, then starts one
 * routine per lane; each pass waits, spawns a clone, tweens it to the lane's end, schedules its
 * removal and starts the same routine again by name. Passes read the bounds and timers afresh, so
 * a change to those fields takes effect from the next draw.
 */
#include "minigames/traffic/lane_traffic.h"

#include "core/game_types.h"
#include "core/store_keys.h"
#include "platform/animator.h"
#include "platform/easing.h"

namespace game {

ENGINE_REGISTER_COMPONENT(carRoamGiftPack);
ENGINE_REGISTER_COMPONENT(carRoamStreet);

namespace traffic {

namespace {

constexpr std::string_view kCloneName = "car_Body";
constexpr std::string_view kRunnerPath = "RugbyBot/SumoGuy";
constexpr float kStreetGapMin = 1.0f, kStreetGapMax = 1.05f;

}  // namespace

void LaneTraffic::playHornRandom() { StartCoroutine("playHornRandomNum"); }

engine::Routine LaneTraffic::playHornRandomNum() {
  // The null stands where a car's light would go, so no light is switched with this horn.
  return HornPass(*this, {s1, engineSound1, hornSounds, engineSoundVolTween_1, nullptr, once_}, kLaneHorn);
}

int LaneTraffic::travelBound(int n) const {
  switch (n) {
    case 1: return gitmeSuresi_1;
    case 2: return gitmeSuresi_2;
    case 3: return gitmeSuresi_3;
    case 4: return gitmeSuresi_4;
    case 5: return gitmeSuresi_5;
    case 6: return gitmeSuresi_6;
    default:
      engine::log().error(describe() + ": there is no travel-time bound " + std::to_string(n));
      return 0;
  }
}

int LaneTraffic::drawTravelTime(const Lane& lane) {
  // The shift moves both ends alike: bounds 6 and 9 with a shift of 2 draw from 8 to 11, the upper
  // end left out.
  return random().range(travelBound(lane.firstBound) + lane.boundShift, travelBound(lane.secondBound) + lane.boundShift);
}

bool LaneTraffic::inRugbyRun() const {
  // The switch is tested first, so a component that ignores RugbyRun doesn't read the stored game
  // type.
  return rules_.rugbyRunAware && GameTypeFromName(keys::kGameType.get()) == GameType::RugbyRun;
}

void LaneTraffic::startTraffic() {
  StartCoroutine("playHornRandomNum");
  const bool rugbyRun = inRugbyRun();
  if (rugbyRun) {
    // Raised in place and before any lane starts, so the first draw already uses the new bounds; a
    // second call would add the raise again.
    for (int* bound : {&gitmeSuresi_1, &gitmeSuresi_2, &gitmeSuresi_3, &gitmeSuresi_4, &gitmeSuresi_5, &gitmeSuresi_6})
      *bound += kRugbyRunBoundRaise;
    timer_1 = kRugbyRunTimer1;
    timer_2 = kRugbyRunTimer2;
  }
  if (cars_Lane.empty()) {
    once_.error(*this, "no vehicle templates (cars_Lane); the lanes stay empty");
    return;
  }
  for (const Lane& lane : rules_.lanes)
    if (!rugbyRun || lane.inRugbyRun) StartCoroutine(lane.routine);
}

engine::GameObject* LaneTraffic::spawnPointOf(const Lane& lane) {
  // Spawn points count from 1. A 0 would wrap to a huge index, which the size test below turns
  // into a missing point.
  const std::size_t index = static_cast<std::size_t>(lane.spawnPoint - 1);
  engine::GameObject* point = index < carSpawnPoints.size() ? carSpawnPoints[index].get() : nullptr;
  if (!point)
    once_.error(*this, std::string(lane.routine) + ": no spawn point " + std::to_string(lane.spawnPoint) + " of " +
                           std::to_string(carSpawnPoints.size()) + " in carSpawnPoints; the lane stops");
  return point;
}

engine::GameObject* LaneTraffic::drawTemplate() {
  if (cars_Lane.empty()) return nullptr;
  // The upper end is excluded, so the size itself is never drawn. The list is checked again above
  // because it may have been emptied since the start.
  const int index = random().range(0, static_cast<int>(cars_Lane.size()));
  engine::GameObject* original = cars_Lane[static_cast<std::size_t>(index)].get();
  if (!original) once_.error(*this, "vehicle template " + std::to_string(index) + " of cars_Lane is missing; no clone");
  return original;
}

// RugbyRun's templates are players: the clone runs from its first frame.
void LaneTraffic::startRunning(engine::GameObject* clone) {
  engine::Transform* runner = clone->transform()->Find(kRunnerPath);
  engine::Animator* animator = runner ? runner->gameObject()->GetComponent<engine::Animator>() : nullptr;
  // Without an animator only the running animation is lost; lanePass still moves and removes the
  // clone.
  if (!animator) {
    once_.error(*this, "a RugbyRun template has no animator on \"RugbyBot\" -> \"SumoGuy\"; it slides standing");
    return;
  }
  animator->SetFloat("Speed_f", 1.0f);
}

// The name is a view kept across the waits and used for the restart, so its text must outlive the
// pass.
engine::Routine LaneTraffic::lanePass(std::string_view routine) {
  const Lane* found = nullptr;
  for (const Lane& lane : rules_.lanes)
    if (lane.routine == routine) found = &lane;
  if (!found) {
    once_.error(*this, "no lane runs the routine " + std::string(routine));
    co_return;
  }
  const Lane& lane = *found;
  co_await engine::WaitForSeconds(random().range(timer_1, timer_2));
  const int d = drawTravelTime(lane);
  engine::GameObject* point = spawnPointOf(lane);
  // A missing spawn point ends the lane for good, whereas a missing template only skips this
  // pass's vehicle.
  if (!point) co_return;
  if (engine::GameObject* original = drawTemplate()) {
    const engine::Vector3 from = point->transform()->position();
    engine::GameObject* clone = engine::Instantiate(*original, from, engine::Quaternion::Euler({0.0f, lane.yaw, 0.0f}));
    if (clone) {
      // Contact rules recognise a vehicle body by this exact name, so clones must not keep the
      // template's.
      clone->setName(std::string(kCloneName));
      clone->SetActive(true);
      if (inRugbyRun()) startRunning(clone);
      engine::Vector3 to = from;
      (lane.axis == 0 ? to.x : to.z) += lane.movement;
      engine::tweens().move(clone->transform(), to, static_cast<float>(d)).setEase(engine::Ease::Linear);
      // Removal comes after the tween's full duration, so the clone isn't destroyed while still
      // being moved.
      engine::Destroy(clone, static_cast<float>(d) + kRemovalAfterArrival);
    }
  }
  // Waiting for arrival keeps a lane to one moving vehicle. Otherwise the gap ignores the travel
  // time, and several can share the lane. Both waits also run when no clone was made, which spaces
  // out the retries.
  if (rules_.waitsForArrival) co_await engine::WaitForSeconds(static_cast<float>(d));
  else co_await engine::WaitForSeconds(random().range(kStreetGapMin, kStreetGapMax));
  StartCoroutine(routine);
}

}  // namespace traffic

// Both switches are on: lanes wait for arrival and RugbyRun changes the timings. With timers of 0
// to 0.1 s, the next vehicle follows almost as soon as the last arrives.
carRoamGiftPack::carRoamGiftPack() : LaneTraffic({kLanes, true, true}) {
  gitmeSuresi_1 = gitmeSuresi_3 = gitmeSuresi_5 = 6;
  gitmeSuresi_2 = gitmeSuresi_4 = gitmeSuresi_6 = 9;
  timer_1 = 0.0f;
  timer_2 = 0.1f;
}

void carRoamGiftPack::Describe(engine::Describer<carRoamGiftPack>& d) {
  DescribeTraffic(d);
  d.method("lane_7_Spawner", &carRoamGiftPack::lane_7_Spawner).method("lane_8_Spawner", &carRoamGiftPack::lane_8_Spawner);
}

// Both switches are off. The 2 to 4 s timer plus the street gap starts a vehicle in each lane
// about every 3 to 5 s, however long the trips take.
carRoamStreet::carRoamStreet() : LaneTraffic({kLanes, false, false}) {
  gitmeSuresi_1 = 14;
  gitmeSuresi_2 = 13;
  gitmeSuresi_3 = 13;
  gitmeSuresi_4 = 12;
  gitmeSuresi_5 = 11;
  gitmeSuresi_6 = 10;
  timer_1 = 2.0f;
  timer_2 = 4.0f;
}

}  // namespace game
