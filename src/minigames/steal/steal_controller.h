// StealController: the per-player controller of the eleven steal-family game types (Steal, Street,
// GiftPack, RugbyRun, Camping, PopABalloon, WreckedShip, Seed, Tractor, Restaurant, ZombieRun), on
// each player object "Steal_1" to "Steal_4"; the same class drives the zombies "Zombie_1" to
// "Zombie_3" of ZombieRun (`zombieMode`) and the walking pawns of the board game.
//
// One class for every type: what differs per game type is its row of steal_rules.h (contacts and
// scorers, death and respawn, bot plan and forces, props). The controller on "Steal_1" holds what
// the four players share (firewood, seeds, plants, rescue guys, gift pack, counters); the others
// reach it through `GM->player<StealController>(Family::Steal, 0)`.
//
// Files: steal_controller.cpp (set-up, per-frame work, the physics step, the button and sounds),
// steal_contacts.cpp (contacts, death and respawn), steal_bots.cpp (bots and zombies),
// steal_props.cpp (chefs and counters, firewood, camp fires, gift-pack points, lights, rescue guys,
// the board pawn's services). The calls of the match controller are virtual so that the match
// controller's tests can stand in for a player.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/match_port.h"
#include "core/fx.h"
#include "minigames/character_fields.h"
#include "minigames/carry_layer.h"
#include "minigames/player_shape.h"
#include "minigames/steal/steal_rules.h"
#include "platform/engine.h"
#include "platform/rigidbody.h"
#include "platform/tween.h"

namespace game {

class PawnGuide;

class StealController : public CharacterFields {
  ENGINE_COMPONENT(StealController)
 public:
  using ShapeTraits = shape::OnlineCharacterLayer<StealController>;
  using ObjectRef = engine::Ref<engine::GameObject>;
  using ObjectList = std::vector<ObjectRef>;

  std::optional<bool> slotInPlay() const override { return !isStealDead; }
  engine::Ref<engine::Animator> slotAnimator() const override { return a; }

  // ---- links and identity (GM, the body, `a` and `st` are the character block's; `st` is also
  // the engine loop in WreckedShip and Tractor) ----
  std::string tankName;            // the object's own name, "Steal_1" .. "Steal_4"
  ObjectRef Root;                  // the controller's own object (the board's camera follows it)
  ObjectRef Joystick;              // the player's joystick; nothing steers without it
  engine::Ref<fx::AudioSource> heliSource;  // the engine child's source (kept, not read)
  bool zombieMode = false;                  // a ZombieRun zombie
  bool botMode = false;                     // the board game steers this pawn as a bot
  engine::Ref<PawnGuide> advPlayerBotController;  // the board's bot controller

  // ---- life and carrying ----
  bool sumoActive = true;
  bool isStealDead = false;
  bool isStealGotMoney = false;
  bool zombieActive = true;
  bool isZombieChasingAPlayer = true;
  bool rotateAvailable = true;
  bool rotateDirection = true;

  // ---- character, pose and respawn ----
  engine::Vector3 SumoStartPosition;
  engine::Vector3 SumoLastPosition;
  engine::Quaternion SumoStartRotation;

  // ---- steering ----
  float soccerPlayerForceFactor = 10.0f;
  float zombieForceFactor = 10.0f;
  shape::BotDirections lastDirectionsFor_AI_Player_{};      // slots 2 .. 4
  shape::BotDirections lastDirectionsFor_Zombie_Player_{};  // zombies 1 .. 3
  ObjectRef zombieTarget;
  engine::Vector3 SumoRotationSpeed{0.0f, 75.0f, 0.0f};
  float engineLevel = 0.0f;
  float standardEngineSoundLevel = 0.1f;

  // ---- props (the shared ones are read on Steal_1) ----
  ObjectList Woods_, Seeds_, Tractors_;
  ObjectList SeedSources_, TractorSources_;
  ObjectList RescueGuys_;
  int totalRescueGuyCount = 0;
  int nextRescuedGuyCount = 0;
  ObjectRef currentCarryingRescue;
  ObjectRef thisSeedSource;
  ObjectRef FX_Explosion_Smoke;
  ObjectRef FireWood_Prefab;
  ObjectRef woodFireParticle_Blue, woodFireParticle_Red, woodFireParticle_Green, woodFireParticle_Yellow;
  float woodIncreaseCount = 1.0f;
  engine::Tween t1, t2;
  ObjectRef mainGiftPack;
  std::string mainGiftPackSticky;
  ObjectRef exitBus;
  ObjectRef _4Flashers, _BackLights;
  ObjectList flashLights;
  float busFlasherFadeTime = 0.5f;
  ObjectRef blueScoreIndicator, redScoreIndicator, greenScoreIndicator, yellowScoreIndicator;
  ObjectRef blueScorePoint, redScorePoint, greenScorePoint, yellowScorePoint;
  ObjectRef thisPlayer_TargetCash, thisPlayer_TargetWood;
  ObjectList PossibleZombieTargets;
  ObjectRef thisMoneyBag;
  ObjectRef thisMoneyBag_HotDog, thisMoneyBag_Burger, thisMoneyBag_Pizza;
  ObjectRef thisMoneyBagRescue;

  // ---- Restaurant ----
  ObjectRef Desk_1, Desk_2, Desk_3;
  int thisPlayerCurrentMealType = steal::kNoMeal;
  int chefBlueMealType = 0, chefRedMealType = 0, chefGreenMealType = 0, chefYellowMealType = 0;
  bool hotDogAvailability = true, burgerAvailability = true, pizzaAvailability = true;
  ObjectRef Big_HotDog, Big_Burger, Big_Pizza;
  ObjectList Big_HotDogNumbers, Big_BurgerNumbers, Big_PizzaNumbers;
  ObjectRef thisChefHudObj;
  ObjectRef thisDummyHotDog, thisDummyBurger, thisDummyPizza;
  std::string hotDogText = "HotDog", hamburgerText = "Hamburger", pizzaText = "Pizza", pleaseText = ", Please",
              secondText = "Second", badText = "Bad", goodText = "Good";
  fx::AudioClip dongSound, hurtSound, timerSound;

  // ---- sounds and stamps ----
  // (sumoHitSumo, scoreSumoSound and hitHurtSound are the character block's)
  fx::AudioClip sumoWalkSound, scoreSoccerWistleSound, scoreSoccerWistleEndSound, scoreGoalNetSound, cashSound,
      coinSpending, takeWoodSound, popSound, fireIncreaseSound;
  float lastButtonClick = 0.0f;
  float lastButtonClick2 = 0.0f;
  float lastButtonClick3 = 0.0f;

  // ---- engine callbacks ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // ---- the button and sounds ----
  void moveTank();
  void stopTank();
  engine::Routine TankMoveSound();
  void sumoHitObjectPlay();
  // The start and score sound.
  virtual void scoreSumo();
  void scoreSoccerWistle();
  void scoreSoccerWistleEnd();
  void scoreGoalNet();

  // ---- contacts ----
  void seedSource_Gain(engine::GameObject* seedPosition);
  void tractorSource_Lost(engine::GameObject* tractorPosition);
  bool Find_UngrabbedWood();
  bool Find_UnreachedSeed();
  bool Find_UnreachedTractor();

  // ---- death and respawn ----
  void DestroyTank();
  void deadSteal();
  void deadSteal2();
  engine::Routine deadStealNum();
  engine::Routine truckChainsawHitNum();
  virtual void resetSumoPlayer();

  // ---- bots and zombies ----
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();
  engine::Routine zombieModeAI_();
  engine::Routine zombieModeTargetSetter();
  void zombieFindNewTarget();
  engine::Routine zombieBotTargetCashSetter();
  void deadSteal_Zombie();
  engine::Routine deadStealZombieNum();

  // ---- chefs and counters (Restaurant) ----
  engine::Routine startCooking_ChefBlue();
  engine::Routine startCooking_ChefRed();
  engine::Routine startCooking_ChefGreen();
  engine::Routine startCooking_ChefYellow();
  void startCooking_ChefBlue_Pos();
  void startCooking_ChefRed_Pos();
  void startCooking_ChefGreen_Pos();
  void startCooking_ChefYellow_Pos();
  void startCooking_ChefBlue_Neg();
  void startCooking_ChefRed_Neg();
  void startCooking_ChefGreen_Neg();
  void startCooking_ChefYellow_Neg();
  engine::Routine hotDogTaken();
  engine::Routine burgerTaken();
  engine::Routine pizzaTaken();
  // The sound of a wrong meal.
  virtual void playScoreRestaurantNeg();

  // ---- props ----
  engine::Routine spawnWoods();
  engine::Routine woodFireParticleGain(std::string Winner);
  engine::Routine giftPackPointNum();
  engine::Routine exitBusLights();
  engine::Routine FlashLighter(engine::GameObject* Light);
  void disappearRandomResueGuy(std::string ThisColor);
  engine::Routine sendDataToRealPositions();

  // ---- board pawn services ----
  void disableThisJoystick();
  void enableThisJoystick();
  void kinematePlayer();
  void unkinematePlayer();
  void resetPlayer();
  void PlayRespawnSound();
  void PlayerDead(std::string deadType);
  void teleportPlayer(engine::Vector3 lastPos);
  void hideThisPlayerInPartyMode();

  // ---- queries (also for tests) ----
  // The slot index 0..3 of the object name "Steal_1" .. "Steal_4"; -1 otherwise.
  int slotIndex() const;
  // The zombie index 0..2 of "Zombie_1" .. "Zombie_3" with zombieMode; -1 otherwise.
  int zombieIndex() const;
  // The controller on "Steal_1", which holds the shared lists; nullptr (logged once) without it.
  StealController* holder();
  // The game type of the match controller; Unknown without one.
  GameType gameType() const;
  // The row of this match's game type; nullptr outside the family.
  const steal::GameRules* rules() const;
  // The meal type the chef of a colour slot orders now (0..2), by the slot's own field.
  int& chefMealOf(int slot);
  // The ready flag, display and digits of a counter 0..2 (hot dog, burger, pizza).
  bool& counterReady(int meal);

  static void Describe(engine::Describer<StealController>& d);

 private:
  // One applied contact rule, and what it needs.
  void applyContact(const steal::ContactRule& rule, engine::GameObject& other, int partnerIndex);
  bool guardsHold(std::uint16_t guards, int partnerIndex);
  void handleContacts(steal::Contact kind, engine::GameObject& other);
  // A point through the match controller for a slot index 0..3.
  void pointFor(int colourSlot);
  void pointFor(const std::string& colour);
  void smokePuffAt(engine::GameObject& at);
  void buildCharacter();
  void engineSound(float dt);
  void restaurantTarget();
  void bumpGiftPack();
  void playerBranch();
  void botBranch();
  void zombieBranch();
  void boardBotBranch();
  // The aim of a slot or zombie at an object, stored in its direction field and keys.
  void aimBot(int slot, engine::GameObject* goal);
  void aimZombie(int zombie);
  engine::GameObject* ownDeliveryPoint();
  // The chef of a colour slot: its order routine, and its right (true) or wrong outcome.
  engine::Routine chefOrder(int slot);
  void chefOutcome(int slot, bool right);
  engine::Routine counterCoolDown(int meal);
  void switchJoystick(bool on);
  void logOnce(const std::string& key, const std::string& line);

  std::set<std::string> logged_;
};

// The flag holders on the props of Seed, Tractor, Camping and PopABalloon, read and set by the
// contacts and the bot searches.
class seedSourceController : public engine::Component {
  ENGINE_COMPONENT(seedSourceController)
 public:
  bool isThisSeedAlive = false;  // planted
  static void Describe(engine::Describer<seedSourceController>& d) {
    d.field("isThisSeedAlive", &seedSourceController::isThisSeedAlive);
  }
};

class tractorSourceController : public engine::Component {
  ENGINE_COMPONENT(tractorSourceController)
 public:
  bool isThisSeedAlive = false;  // still standing, ready to harvest (set in the scene)
  static void Describe(engine::Describer<tractorSourceController>& d) {
    d.field("isThisSeedAlive", &tractorSourceController::isThisSeedAlive);
  }
};

class woodenController : public engine::Component {
  ENGINE_COMPONENT(woodenController)
 public:
  bool isThisWoodenGrabbed = false;
  static void Describe(engine::Describer<woodenController>& d) {
    d.field("isThisWoodenGrabbed", &woodenController::isThisWoodenGrabbed);
  }
};

}  // namespace game
