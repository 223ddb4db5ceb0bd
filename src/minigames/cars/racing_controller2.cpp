/*
 * Runs one car of the lap race, the parking game or the taxi game, chosen by the game type that
 * Start reads and keeps in `gameType_`. Trigger and collision callbacks branch on that type: they
 * pass lap gates on, set parking flags, pick up or deliver passengers, and push what the car rams.
 * State common to all cars lives on the match controller's first car, reached through shared(), so
 * a car scoring or picking up usually changes that car's fields and runs its routines. Timed steps
 * are coroutines, and the locks they hold close before their first wait. Bots read
 * `nextCheckpointObj`, which each game keeps pointed at its current goal.
 */
#include "minigames/cars/racing_controller2.h"

#include <array>
#include <charconv>

#include "core/player_slots.h"
#include "core/match_port.h"
#include "core/store_keys.h"
#include "minigames/rescue_figure.h"
#include "platform/tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RacingController2);

namespace {

// The three games share names, gates, crash volumes and lap rule, and differ only in the bots'
// forces and the upper end of their wait. A change in this body therefore reaches all three
// tracks.
constexpr vehicle::Track RaceTrack(std::array<float, 3> forces, std::string_view waitHigh) {
  return vehicle::Track{
      .prefix = "Racing",
      .soundSource = "Racing_SoundSource",
      .model = "Car_",
      .wheelParticle = "Racing_WheelParticle",
      .checkpoints = RacingController2::kGates,
      .lapRule = vehicle::LapRule::EveryFlag,
      .family = Family::Race,
      .round = MatchRound::Racing,
      .botForces = forces,
      .botWaitLow = "0_15",
      .botWaitHigh = waitHigh,
      .vehicleCrashVolume = 0.15f,
      .obstacleCrashVolume = 0.075f,
  };
}

bool IsParkingOrTaxi(GameType t) { return t == GameType::Parking || t == GameType::Taxi; }

// N of "parkedTrigger<N>" for N in 1..12; 0 for any other name.
int ParkedTriggerNumber(std::string_view name) {
  // The whole rest of the name must be a plain number from 1 to 12. "parkedTrigger12" gives 12,
  // while "parkedTrigger13", "parkedTrigger07", "parkedTrigger3x" and the bare prefix give 0.
  if (!name.starts_with(RacingController2::kParkedTriggerPrefix)) return 0;
  const std::string_view digits = name.substr(RacingController2::kParkedTriggerPrefix.size());
  if (digits.empty() || digits[0] == '0') return 0;
  int n = 0;
  // from_chars stops at the first character that is no digit, so comparing `end` with the end of
  // the text is what rejects a trailing suffix. A number too large for an int comes back in `ec`.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc{} || end != digits.data() + digits.size()) return 0;
  return n >= 1 && n <= RacingController2::kParkedTriggers ? n : 0;
}

}  // namespace

// Set-up, engine frame, lap triggers and slot lookups use this track in all three games; the other
// two are handed only to the bot in AI_.
const vehicle::Track RacingController2::kTrack = RaceTrack({42.0f, 44.0f, 46.0f}, "0_5");
const vehicle::Track RacingController2::kParkingTrack = RaceTrack({25.0f, 27.5f, 29.0f}, "1_25");
const vehicle::Track RacingController2::kTaxiTrack = RaceTrack({18.0f, 19.0f, 20.0f}, "1_25");

// The routines started by text, such as "canThisCarApplyForceNum", are registered here under the
// same spelling, so a rename has to change the string at both places.
void RacingController2::Describe(engine::Describer<RacingController2>& d) {
  DescribeRider(d);
  d.field("parkedTrigger", &RacingController2::parkedTrigger)
      .field("canThisCarApplyForce", &RacingController2::canThisCarApplyForce)
      .field("parkingCarHitForceFactor", &RacingController2::parkingCarHitForceFactor)
      .field("currentCarryingRescue", &RacingController2::currentCarryingRescue)
      .field("loadedObj", &RacingController2::loadedObj)
      .field("emptyObj", &RacingController2::emptyObj)
      .field("thisPlayerDropOffIndicatorPrefab", &RacingController2::thisPlayerDropOffIndicatorPrefab)
      .field("customerPickSound", &RacingController2::customerPickSound)
      .field("firstRescueGuyForTaxiAI", &RacingController2::firstRescueGuyForTaxiAI)
      .field("parkHereObj", &RacingController2::parkHereObj)
      .field("possibleParkDestinations", &RacingController2::possibleParkDestinations)
      .field("canParkTriggerGaveScore", &RacingController2::canParkTriggerGaveScore)
      .field("ParkHereChildWhite", &RacingController2::ParkHereChildWhite)
      .field("ParkHereChildGreen", &RacingController2::ParkHereChildGreen)
      .field("RescueGuys_", &RacingController2::RescueGuys_)
      .field("totalRescueGuyCount", &RacingController2::totalRescueGuyCount)
      .field("actualStartRescueGuyCount", &RacingController2::actualStartRescueGuyCount)
      .field("rescueCheckFlagOpen", &RacingController2::rescueCheckFlagOpen)
      .field("BlueDropPoints", &RacingController2::BlueDropPoints)
      .field("RedDropPoints", &RacingController2::RedDropPoints)
      .field("GreenDropPoints", &RacingController2::GreenDropPoints)
      .field("YellowDropPoints", &RacingController2::YellowDropPoints)
      .field("lastBlueDropPoint", &RacingController2::lastBlueDropPoint)
      .field("lastRedDropPoint", &RacingController2::lastRedDropPoint)
      .field("lastGreenDropPoint", &RacingController2::lastGreenDropPoint)
      .field("lastYellowDropPoint", &RacingController2::lastYellowDropPoint)
      .method("startParkDestination", &RacingController2::startParkDestination)
      .method("startParkDestinationNum", &RacingController2::startParkDestinationNum)
      .method("findNextParkingDestinationStart", &RacingController2::findNextParkingDestinationStart)
      .method("findNextParkingDestination", &RacingController2::findNextParkingDestination)
      .method("parkTriggerGaveScoreReset", &RacingController2::parkTriggerGaveScoreReset)
      .method("parkTriggerGaveScoreResetNum", &RacingController2::parkTriggerGaveScoreResetNum)
      .method("canThisCarApplyForceNum", &RacingController2::canThisCarApplyForceNum)
      .method("DestroyTank", &RacingController2::DestroyTank)
      .method("deadSteal", &RacingController2::deadSteal)
      .method("deadStealNum", &RacingController2::deadStealNum)
      .method("resetSumoPlayer", &RacingController2::resetSumoPlayer);
}

// ---- set-up ----

void RacingController2::Start() {
  // Read once: later callbacks branch on this stored value, so a change of the key during a match
  // does not reach a car already started.
  gameType_ = GameTypeFromName(keys::kGameType.view());
  // The gate list is asked for only in the lap race. In the other games the first target is null
  // here and is filled in later, by the taxi set-up or the parking check.
  engine::GameObject* first =
      gameType_ == GameType::Racing ? vehicle::ListEntry(*this, checkpointObjList, 0, "checkpointObjList") : nullptr;
  vehicle::SetUp(*this, kTrack, first, gameType_ == GameType::Racing);
  // Runs after the common set-up, so the force and target it writes are the ones that stand.
  setUpParkingAndTaxi();
  // Clears the flags but keeps their number, because the length of the list decides how many
  // triggers a car must be inside to count as parked.
  parkedTrigger.assign(parkedTrigger.size(), false);
}

void RacingController2::setUpParkingAndTaxi() {
  if (!IsParkingOrTaxi(gameType_)) return;
  MatchPort* gm = GM.get();
  if (!gm) {
    vehicle::ReportOnce(*this, "GM", describe() + ": no match controller (GM); the car is not set up");
    return;
  }
  // Slots count from 1 here, while the match controller's player lookup and the colour index count
  // from 0.
  const int slot = vehicle::SlotOf(*this, kTrack);
  // parkFlag can set entries 0 to 11 only, so with a 13th flag isParked would never become true.
  if (parkedTrigger.size() > static_cast<std::size_t>(kParkedTriggers))
    vehicle::ReportOnce(*this, "parkedTrigger",
                        describe() + ": parkedTrigger holds " + std::to_string(parkedTrigger.size()) +
                            " flags; only the first 12 have triggers");
  // With one player only slot 1 gets the human force below; with any other player count every car
  // does.
  if (gameType_ == GameType::Parking) return;
  // Taxi. The bots set their own force; a human car drives at 19.
  if (keys::kPlayerCount.get() != 1 || slot == 1) soccerPlayerForceFactor = kTaxiForce;
  // Only the first car collects the passengers, since shared() leads every other car to its lists.
  // Both counters start at the same value: with 6 passengers they are 6 and 6, after a pick-up 5
  // waiting and 6 undelivered, and after the delivery 5 and 5.
  if (slot == 1) {
    RescueGuys_ = rescue::FindFigures();
    totalRescueGuyCount = actualStartRescueGuyCount = static_cast<int>(RescueGuys_.size());
    // A scene without passengers would end at once with nobody delivered: it is left to the points
    // and the clock.
    rescueCheckFlagOpen = !RescueGuys_.empty();
    if (RescueGuys_.empty())
      vehicle::ReportOnce(*this, "passengers",
                          describe() + ": no passengers tagged \"RescueGuys_\" in the scene; the match ends by "
                                       "points or the clock");
  }
  if (!rescue::DressFigures(*gm, RescueGuys_))
    vehicle::ReportOnce(*this, "dresser",
                        describe() + ": no inGameCustomization beside the match controller to dress the passengers");
  // The first target of the second car; once it picks somebody up, disappearSpecificResueGuy
  // replaces it with the lit drop point.
  if (slot == 2) nextCheckpointObj = firstRescueGuyForTaxiAI;
}

// ---- every frame ----

void RacingController2::Update() {
  vehicle::EngineFrame(*this, kTrack);
  if (gameType_ == GameType::Parking) parkingScoreCheck();
}

bool RacingController2::isParked() const {
  // Without this check the loop would find no unset flag in an empty list, and a car without
  // triggers would score each time the spot opens.
  if (parkedTrigger.empty()) return false;
  for (bool inside : parkedTrigger)
    if (!inside) return false;
  return true;
}

// Runs each frame on every car in the parking game. The car tests its own flags against the lock
// of the shared spot, so the first car to be checked while parked takes the point.
void RacingController2::parkingScoreCheck() {
  MatchPort& gm = engine::need(GM, "GM");
  // No point is given before the start or after the end, and the spot is not locked either.
  if (!gm.GAMESTARTED_ || gm.over(Family::Race)) return;
  RacingController2* spot = shared();
  if (!spot) return;
  if (isParked() && spot->canParkTriggerGaveScore) {
    // The lock shuts inside the start of the routine, so a second car parked in this frame
    // scores nothing.
    spot->StopCoroutine("parkTriggerGaveScoreResetNum");
    // The routine runs on the spot's holder, not on the scoring car, because the lock, the signs
    // and the list of places belong to the holder. Stopping the old run first leaves a single
    // timer that can reopen the spot.
    spot->StartCoroutine("parkTriggerGaveScoreResetNum");
    gm.roundPoint(MatchRound::Racing, thisPlayerColor);
  }
  // The spot is one object that gets moved, so this reference stays right after a jump and the bot
  // follows the new position.
  nextCheckpointObj = spot->parkHereObj;
}

// ---- contacts ----

void RacingController2::OnCollisionEnter(const engine::Collision& collision) {
  if (shape::Blocked(*this) || !collision.gameObject) return;
  const std::string& other = collision.name();
  const bool pushes = IsParkingOrTaxi(gameType_);
  // A nonzero slot means the other object is named as one of the cars. In the lap race such a hit
  // makes a sound but gives no push.
  if (character::SlotOfName(other, kTrack.prefix) != 0) {
    sumoHitObjectPlay();
    if (pushes) push(collision, 1.0f);
  } else if (other == vehicle::kObstacleName) {
    sumoHitObjectPlayCollider();
  } else if (pushes && other == kObstacleCarName) {
    // In the lap race this name matches no branch, so the obstacle cars give neither sound nor
    // push there.
    sumoHitObjectPlayCollider();
    push(collision, kObstaclePushShare);
  }
}

// Pushes whatever was hit along this car's own forward axis, wherever the contact was. With the
// default factor of 400 a car receives 400 and an obstacle car, at a share of 0.25, receives 100.
void RacingController2::push(const engine::Collision& collision, float share) {
  // The lock belongs to the pushing car and covers all its targets: after ramming one car it
  // cannot push another for a second.
  if (!canThisCarApplyForce) return;
  StopCoroutine("canThisCarApplyForceNum");
  StartCoroutine("canThisCarApplyForceNum");
  if (engine::Rigidbody* body = collision.rigidbody.get())
    body->AddForce(transform()->forward() * (parkingCarHitForceFactor * share));
  else
    vehicle::ReportOnce(*this, "push:" + collision.name(),
                        describe() + ": \"" + collision.name() + "\" has no rigid body to push");
  // The lock also closes when the hit object has no body, which spends the push all the same.
  canThisCarApplyForce = false;
}

// Closes the lock in its first step and opens it after `kPushLock`. The early return in push keeps
// a second run from starting while the lock is closed.
engine::Routine RacingController2::canThisCarApplyForceNum() {
  canThisCarApplyForce = false;
  co_await engine::WaitForSeconds(kPushLock);
  canThisCarApplyForce = true;
}

void RacingController2::OnTriggerEnter(engine::Collider& other) {
  if (shape::Blocked(*this)) return;
  engine::GameObject* o = other.gameObject();
  const std::string& name = o->name();
  if (gameType_ == GameType::Racing) {
    // The lap logic takes every trigger name in the race, so the parking and taxi names below are
    // not looked at there.
    vehicle::OnLapTrigger(*this, kTrack, name);
    return;
  }
  if (!IsParkingOrTaxi(gameType_)) return;
  parkFlag(name, true);
  if (gameType_ != GameType::Taxi) return;
  // The passenger's name has to match exactly, while a drop zone is matched by prefix and the rest
  // is its colour: "boatTrigger_Red" passes "Red" to dropOff.
  if (name == kPassengerName) pickUp(*o);
  else if (name.starts_with(kDropZonePrefix)) dropOff(std::string_view(name).substr(kDropZonePrefix.size()));
}

void RacingController2::OnTriggerExit(engine::Collider& other) {
  // The base class handles the exit first and in every game type, ahead of the checks that limit
  // the parking flags.
  VehicleRider::OnTriggerExit(other);
  if (shape::Blocked(*this) || !IsParkingOrTaxi(gameType_)) return;
  parkFlag(other.gameObject()->name(), false);
}

void RacingController2::parkFlag(std::string_view name, bool inside) {
  const int n = ParkedTriggerNumber(name);
  if (n == 0) return;
  // Trigger numbers start at 1 and entries at 0, so "parkedTrigger5" sets entry 4.
  const auto i = static_cast<std::size_t>(n - 1);
  // A trigger beyond the list is reported and dropped. A car with 4 flags ignores "parkedTrigger5"
  // and is parked once its own 4 are set.
  if (i >= parkedTrigger.size()) {
    vehicle::ReportOnce(*this, "parkedTrigger#" + std::to_string(n),
                        describe() + ": parkedTrigger holds " + std::to_string(parkedTrigger.size()) +
                            " flags, none for \"" + std::string(name) + "\"");
    return;
  }
  parkedTrigger[i] = inside;
}

// ---- Taxi ----

void RacingController2::pickUp(engine::GameObject& passenger) {
  RacingController2* taxi = shared();
  // A car carries one passenger at a time: `isStealGotMoney` stays set from the pick-up until
  // dropOff clears it.
  if (!taxi || taxi->totalRescueGuyCount <= 0 || isStealGotMoney) return;
  isStealGotMoney = true;
  --taxi->totalRescueGuyCount;
  // Called on the shared car because the drop points are looked up on `this`; the colour tells it
  // which car did the picking up.
  taxi->disappearSpecificResueGuy(thisPlayerColor, &passenger);
  shape::PlaySound(st, customerPickSound);
}

// Runs on the shared car for a car of any colour. It removes the passenger, switches the signs of
// the colour's car, lights a drop point and sends the marker. A step that lacks its object is
// reported; a missing car does not hold up the drop point, but a missing drop point ends the call.
void RacingController2::disappearSpecificResueGuy(const std::string& colour, engine::GameObject* passenger) {
  if (passenger) {
    if (auto* guy = passenger->GetComponent<rescueGuyController>()) guy->rescueThis();
    else
      vehicle::ReportOnce(*this, "rescueGuy:" + passenger->name(),
                          describe() + ": the passenger \"" + passenger->name() + "\" has no rescueGuyController");
  }
  const std::optional<int> slot = SlotIndexOfColour(colour);
  // An unknown colour stops here, after the passenger has already been told it was rescued.
  if (!slot) return;
  MatchPort& gm = engine::need(GM, "GM");
  RacingController2* car = gm.player<RacingController2>(Family::Race, *slot);
  if (car) {
    car->currentCarryingRescue = passenger;
    character::SetActive(car->loadedObj, true);
    character::SetActive(car->emptyObj, false);
  } else {
    vehicle::ReportOnce(*this, "Race_C" + colour, describe() + ": the match controller has no car for " + colour);
  }
  // The pointer cannot be null here, since the same colour lookup has just given a slot.
  ObjectList& points = *dropPointsOf(colour);
  // Draws from 0 to 7 whatever the length of the list. With only 5 points in it, the draws 5, 6
  // and 7 light nothing and leave the remembered last point as it was.
  const auto pick = static_cast<std::size_t>(random().range(0, kDropPoints));
  engine::GameObject* point = pick < points.size() ? points[pick].get() : nullptr;
  if (!point) {
    vehicle::ReportOnce(*this, colour + "DropPoints",
                        describe() + ": " + colour + "DropPoints holds " + std::to_string(points.size()) +
                            " drop points, not 8 (or an empty one); a pick-up that draws a missing one lights none");
    return;
  }
  // The lit point is also remembered per colour, which is how dropOff knows what to switch off.
  point->SetActive(true);
  *lastDropPointOf(colour) = point;
  // Index 1 is Red, the one taxi bot; its next target becomes the point that has just been lit.
  if (*slot == 1 && gm.isAI)
    if (RacingController2* red = gm.player<RacingController2>(Family::Race, 1)) red->nextCheckpointObj = point;
  engine::Transform* zone = point->transform()->Find(std::string(kDropZonePrefix) + colour);
  if (!zone) {
    vehicle::ReportOnce(*this, "zone:" + point->name(),
                        describe() + ": the drop point \"" + point->name() + "\" has no child \"" +
                            std::string(kDropZonePrefix) + colour + "\"");
    // The drop point stays lit without this child; only the marker's flight is left out.
    return;
  }
  StartCoroutine(dropOffArrowIndicatorNum(zone->gameObject(), colour));
}

// The parameters are taken by value because the routine lives on after the call that started it,
// and references to the caller's objects could be gone after the wait.
engine::Routine RacingController2::dropOffArrowIndicatorNum(ObjectRef target, std::string colour) {
  const std::optional<int> slot = SlotIndexOfColour(colour);
  MatchPort* gm = GM.get();
  RacingController2* car = slot && gm ? gm->player<RacingController2>(Family::Race, *slot) : nullptr;
  engine::GameObject* prefab = car ? car->thisPlayerDropOffIndicatorPrefab.get() : nullptr;
  if (!prefab || !target) {
    if (!prefab)
      vehicle::ReportOnce(*this, "marker" + colour, describe() + ": no drop-off marker template for " + colour);
    co_return;
  }
  engine::GameObject* marker = engine::Instantiate(*prefab, prefab->transform()->position(),
                                                   engine::Quaternion::Euler(-90.0f, 90.0f, 0.0f));
  marker->transform()->setLocalScale({kMarkerScale, kMarkerScale, kMarkerScale});
  marker->setName(std::string(kMarkerName));
  marker->SetActive(true);
  // The target is read once, before the flight. For a zone at (3, 0, -4) the marker ends at (3, 5,
  // -4), and it would not follow a zone that moved meanwhile.
  const engine::Vector3 to = target->transform()->position();
  engine::tweens().move(marker->transform(), {to.x, kMarkerHeight, to.z}, kMarkerFlight).setEase(engine::Ease::OutCubic);
  co_await engine::WaitForSeconds(kMarkerFlight);
  // The wait and the flight use the same constant, so the marker goes as it arrives; giving them
  // different times would cut the flight short or leave the marker hanging.
  engine::Destroy(marker);
}

// Delivers the carried passenger. The point goes to the colour of the zone, not of the car: a Red
// car entering "boatTrigger_Blue" scores for Blue, while Red's own lit point goes dark. Returns
// false, with nothing changed, for an unknown zone, a car that is out or one without a passenger.
bool RacingController2::dropOff(std::string_view zone) {
  const std::optional<int> zoneSlot = SlotIndexOfColour(zone);
  if (!zoneSlot || !sumoActive || isStealDead || !isStealGotMoney) return false;
  RacingController2* taxi = shared();
  MatchPort& gm = engine::need(GM, "GM");
  gm.roundPoint(MatchRound::Racing, std::string(zone));
  // Only a delivery lowers this counter; the count of waiting passengers already fell at the
  // pick-up.
  if (taxi) --taxi->actualStartRescueGuyCount;
  isStealGotMoney = false;
  character::SetActive(loadedObj, false);
  character::SetActive(emptyObj, true);
  // The slot counts from 1 and ColourOfSlot from 0, hence the minus one; a car without a slot has
  // no point to switch off.
  const int own = vehicle::SlotOf(*this, kTrack);
  if (taxi && own >= 1)
    if (ObjectRef* last = taxi->lastDropPointOf(ColourOfSlot(own - 1))) character::SetActive(*last, false);
  return true;
}

RacingController2::ObjectList* RacingController2::dropPointsOf(std::string_view colour) {
  // The order has to match SlotIndexOfColour: Blue, Red, Green, Yellow. Being pointers to members,
  // the entries select a list of the object the method is called on, so callers go through the
  // shared car.
  static constexpr std::array<ObjectList RacingController2::*, 4> kLists = {
      &RacingController2::BlueDropPoints, &RacingController2::RedDropPoints, &RacingController2::GreenDropPoints,
      &RacingController2::YellowDropPoints};
  const std::optional<int> slot = SlotIndexOfColour(colour);
  return slot ? &(this->*kLists[static_cast<std::size_t>(*slot)]) : nullptr;
}

RacingController2::ObjectRef* RacingController2::lastDropPointOf(std::string_view colour) {
  // Same order as the table in dropPointsOf; the two have to change together.
  static constexpr std::array<ObjectRef RacingController2::*, 4> kLast = {
      &RacingController2::lastBlueDropPoint, &RacingController2::lastRedDropPoint,
      &RacingController2::lastGreenDropPoint, &RacingController2::lastYellowDropPoint};
  const std::optional<int> slot = SlotIndexOfColour(colour);
  return slot ? &(this->*kLast[static_cast<std::size_t>(*slot)]) : nullptr;
}

// Gives the first car, which may be the caller itself. Callers have to handle null: the parking
// check and pickUp return, and dropOff still scores but skips the shared counter and the drop
// point.
RacingController2* RacingController2::shared() {
  MatchPort& gm = engine::need(GM, "GM");
  RacingController2* first = gm.player<RacingController2>(Family::Race, 0);
  if (!first) vehicle::ReportOnce(*this, "Race_1C", describe() + ": the match controller has no Race_1C");
  return first;
}

// ---- the parking spot ----

void RacingController2::startParkDestination() {
  // Stopping first means that a second call restarts the delay instead of moving the spot twice.
  StopCoroutine("startParkDestinationNum");
  StartCoroutine("startParkDestinationNum");
}

engine::Routine RacingController2::startParkDestinationNum() {
  co_await engine::WaitForSeconds(kFirstSpotDelay);
  findNextParkingDestinationStart();
}

void RacingController2::findNextParkingDestinationStart() {
  if (vehicle::SlotOf(*this, kTrack) != 1) return;
  // The draw is 0 or 1: 1 selects entry 12 and 0 selects entry 2, so the list needs 13 places for
  // both to work.
  moveSpotTo(random().range(0, 2) == 1 ? 12 : 2);
}

void RacingController2::findNextParkingDestination() {
  if (vehicle::SlotOf(*this, kTrack) != 1) return;
  // An empty list passes entry 0, which moveSpotTo finds missing and reports, so no draw is made
  // from an empty range.
  moveSpotTo(possibleParkDestinations.empty() ? 0 : random().range(0, static_cast<int>(possibleParkDestinations.size())));
}

// Moves the position only; the spot keeps its own rotation. An index past the list or an empty
// entry leaves it in place.
void RacingController2::moveSpotTo(int entry) {
  const auto i = static_cast<std::size_t>(entry);
  engine::GameObject* place = i < possibleParkDestinations.size() ? possibleParkDestinations[i].get() : nullptr;
  engine::GameObject* spot = parkHereObj.get();
  if (!spot) {
    vehicle::ReportOnce(*this, "parkHereObj", describe() + ": no parking spot (parkHereObj) to move");
  } else if (!place) {
    vehicle::ReportOnce(*this, "possibleParkDestinations",
                        describe() + ": possibleParkDestinations holds " +
                            std::to_string(possibleParkDestinations.size()) +
                            " places, not 13 (or an empty one); the spot stays where it is when one is missing");
  } else {
    spot->transform()->setPosition(place->transform()->position());
  }
}

void RacingController2::parkTriggerGaveScoreReset() {
  StopCoroutine("parkTriggerGaveScoreResetNum");
  StartCoroutine("parkTriggerGaveScoreResetNum");
}

engine::Routine RacingController2::parkTriggerGaveScoreResetNum() {
  // On any other car the routine ends before it touches the lock or the signs.
  if (vehicle::SlotOf(*this, kTrack) != 1) co_return;
  // Has to stay ahead of the wait: parkingScoreCheck relies on the lock being closed as soon as
  // the routine is started.
  canParkTriggerGaveScore = false;
  character::SetActive(ParkHereChildWhite, true);
  character::SetActive(ParkHereChildGreen, false);
  co_await engine::WaitForSeconds(kSpotLock);
  character::SetActive(ParkHereChildWhite, false);
  character::SetActive(ParkHereChildGreen, true);
  // No wait lies between opening the lock and moving the spot, so no car's frame check sees the
  // old place open again.
  canParkTriggerGaveScore = true;
  findNextParkingDestination();
}

// ---- the bot ----

engine::Routine RacingController2::AI_() {
  // AI_ only chooses a routine and returns it, so the game type is looked at when it is called. A
  // null track stands for a game outside this family.
  const vehicle::Track* track = gameType_ == GameType::Racing    ? &kTrack
                                : gameType_ == GameType::Parking ? &kParkingTrack
                                : gameType_ == GameType::Taxi    ? &kTaxiTrack
                                                                 : nullptr;
  // Taxi has one bot, "Racing_2"; another game type has none of this family.
  if (!track || (track == &kTaxiTrack && character::SlotOfName(tankName, kTrack.prefix) != 2)) return idleBotCycle();
  return vehicle::BotCycle(*this, *track);
}

engine::Routine RacingController2::idleBotCycle() {
  // The wait puts the restart into the next frame; without it the bot routine could start itself
  // again and again within one frame.
  co_await engine::NextFrame();
  StartCoroutine(vehicle::kBotRoutine);
}

// ---- death ----

void RacingController2::DestroyTank() {
  // The position is recorded only when Destroy reports success, so a refused call leaves the
  // earlier one in place.
  if (character::Destroy(*this, character::DeadBody::Kinematic)) SumoLastPosition = transform()->position();
}

void RacingController2::deadSteal() { vehicle::CrashOut(*this); }

engine::Routine RacingController2::deadStealNum() { return vehicle::CrashOutTurn(*this); }

void RacingController2::resetSumoPlayer() {}

}  // namespace game
