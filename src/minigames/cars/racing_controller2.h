// RacingController2: the per-player controller of the car games Racing, Parking and Taxi, on each
// car "Racing_1" to "Racing_4" (Blue, Red, Green, Yellow). A car is the joystick vehicle of the
// vehicle layer: it faces its stick (or its bot's stored direction) and is pushed along it, its
// engine loop follows the stick, it crashes on the shared "Racing_SoundSource" and is out for the
// match when it leaves "ColSphere". Each game adds its task:
//
//   Racing   six gates "CheckPoint_1" .. "CheckPoint_6" in order (gate k needs flag k-2), then
//            "FinishLine" with all six flags: one lap, one point; first to `racingWinScore`.
//   Parking  one spot `parkHereObj` with up to twelve triggers "parkedTrigger<N>": a car inside all
//            of its own `parkedTrigger` flags scores, the spot locks for 1.5 s and jumps to another
//            of `possibleParkDestinations`; cars push the cars and "CarCollider_" obstacles they
//            ram (1 s apart). Ten points win.
//   Taxi     passengers "rescueGuy" (tagged "RescueGuys_"): a free car picks one up, a drop point
//            of its colour lights at one of eight places and a marker flies to it; entering any
//            lit zone "boatTrigger_<Colour>" gives that colour the point. Eight points win, or the
//            last delivery ends the match. The same pushes as Parking.
//
// The car on "Racing_1" (`GameController::Race_1C`) holds what the cars share in Parking and Taxi:
// the spot and its lock, the passenger list and counters, the four colours' drop points. Every
// index into a scene list is checked; a list shorter than the game needs is logged once and the
// step that would read past it is skipped.
//
// With one human the bots "AI_" drive: Racing on "Racing_2" .. "_4" for their next gate, Parking
// on "Racing_2" for the spot, Taxi on "Racing_2" for its first passenger, then its lit drop point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_types.h"
#include "minigames/vehicle_layer.h"
#include "platform/collider.h"
#include "platform/physics.h"

namespace game {

class RacingController2 : public VehicleRider<RacingController2> {
  ENGINE_COMPONENT(RacingController2)
 public:
  using ShapeTraits = shape::VehicleLayer<RacingController2>;
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  // The three games' tracks: the lap race, and the bots' forces and waits of each game.
  static const vehicle::Track kTrack;         // Racing
  static const vehicle::Track kParkingTrack;  // Parking
  static const vehicle::Track kTaxiTrack;     // Taxi

  static constexpr int kGates = 6;
  static constexpr int kParkedTriggers = 12;  // "parkedTrigger1" .. "parkedTrigger12"
  static constexpr int kDropPoints = 8;       // per colour
  static constexpr float kSpotLock = 1.5f;    // seconds the spot gives no point after one
  static constexpr float kPushLock = 1.0f;    // seconds between two pushes of one car
  static constexpr float kObstaclePushShare = 0.25f;
  static constexpr float kFirstSpotDelay = 1.0f;
  static constexpr float kMarkerFlight = 1.0f;
  static constexpr float kMarkerHeight = 5.0f;
  static constexpr float kMarkerScale = 5.0f;
  static constexpr float kTaxiForce = 19.0f;
  static constexpr std::string_view kParkedTriggerPrefix = "parkedTrigger";
  static constexpr std::string_view kPassengerName = "rescueGuy";
  static constexpr std::string_view kObstacleCarName = "CarCollider_";
  static constexpr std::string_view kDropZonePrefix = "boatTrigger_";
  static constexpr std::string_view kMarkerName = "dropOffIndicator";

  // ---- Parking and Taxi, per car ----
  std::vector<bool> parkedTrigger;           // entry N-1: inside "parkedTrigger<N>"
  bool canThisCarApplyForce = true;          // false for 1 s after a push
  float parkingCarHitForceFactor = 400.0f;   // push per unit of the car's forward axis
  ObjectRef currentCarryingRescue;           // the passenger carried (recorded)
  ObjectRef loadedObj, emptyObj;             // the taxi signs: occupied, free
  ObjectRef thisPlayerDropOffIndicatorPrefab;  // the template of this colour's flying marker
  engine::AudioClip customerPickSound;
  ObjectRef firstRescueGuyForTaxiAI;         // the Red bot's first passenger

  // ---- shared, read and written on Race_1C only ----
  ObjectRef parkHereObj;                     // the parking spot
  ObjectList possibleParkDestinations;       // its candidate places (at least 13)
  bool canParkTriggerGaveScore = true;       // the spot's lock
  ObjectRef ParkHereChildWhite, ParkHereChildGreen;  // the signs: locked, open
  ObjectList RescueGuys_;                    // every passenger
  int totalRescueGuyCount = 0;               // passengers still waiting
  int actualStartRescueGuyCount = 0;         // passengers not yet delivered
  bool rescueCheckFlagOpen = false;          // the passenger count has been taken
  ObjectList BlueDropPoints, RedDropPoints, GreenDropPoints, YellowDropPoints;  // eight each
  ObjectRef lastBlueDropPoint, lastRedDropPoint, lastGreenDropPoint, lastYellowDropPoint;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The bot of the game type in play (no game of this family: a frame, and again).
  engine::Routine AI_() override;
  // Parking, on "Racing_1" at GO: the spot's first place 1 s later.
  virtual void startParkDestination();
  engine::Routine startParkDestinationNum();
  // "Racing_1" only: the spot to entry 12 or 2 of the candidates (even odds).
  void findNextParkingDestinationStart();
  // "Racing_1" only: the spot to a random candidate (the same may come again).
  void findNextParkingDestination();
  void parkTriggerGaveScoreReset();
  // The spot's lock: shut at once, open again 1.5 s later at a new place.
  engine::Routine parkTriggerGaveScoreResetNum();
  engine::Routine canThisCarApplyForceNum();
  // On Race_1C: a car of `colour` took `passenger`; its drop point lights and the marker flies.
  void disappearSpecificResueGuy(const std::string& colour, engine::GameObject* passenger);
  // On Race_1C: the colour's marker flies from its template to above `target` and goes.
  engine::Routine dropOffArrowIndicatorNum(ObjectRef target, std::string colour);

  // Out of the match for good.
  void DestroyTank();
  void deadSteal();
  engine::Routine deadStealNum();
  // Nothing: a car that is out stays out.
  void resetSumoPlayer();

  // The car counts as parked: its flags are not empty and every one is set.
  bool isParked() const;
  // The game type the car was set up for.
  GameType gameTypeOfMatch() const { return gameType_; }

  static void Describe(engine::Describer<RacingController2>& d);

 private:
  // The car of Race_1C, holder of the shared state; nullptr (logged once) when unset.
  RacingController2* shared();
  // The colour's drop points and last drop point on this (shared) car; nullptr for no colour.
  ObjectList* dropPointsOf(std::string_view colour);
  ObjectRef* lastDropPointOf(std::string_view colour);
  void setUpParkingAndTaxi();
  void parkingScoreCheck();
  void parkFlag(std::string_view name, bool inside);
  void pickUp(engine::GameObject& passenger);
  bool dropOff(std::string_view zone);
  void push(const engine::Collision& collision, float share);
  void moveSpotTo(int entry);
  engine::Routine idleBotCycle();

  GameType gameType_ = GameType::Unknown;
};

}  // namespace game
