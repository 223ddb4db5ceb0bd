/*
 * Sets up and runs one steal-family character through the engine's callbacks. Start prepares the
 * props, texts and routines the game type needs; Update then refreshes the carry marker, engine
 * sound, gift pack and chef target, and FixedUpdate picks one steering path: zombie, board bot,
 * player or match bot. Differences between game types come mostly from the rules row looked up by
 * gameType(). Shared props live on the Steal_1 controller, so the other controllers go through
 * holder() and must cope with it being null. Routines are started by their text names, which the
 * table in Describe ties to the methods.
 */
#include "minigames/steal/steal_controller.h"

#include <algorithm>
#include <cmath>

#include "core/pawn_guide.h"
#include "core/feedback.h"
#include "core/player_slots.h"
#include "core/match_port.h"
#include "core/store_keys.h"
#include "minigames/touch_joystick.h"
#include "minigames/character_layer.h"
#include "minigames/rescue_figure.h"
#include "minigames/vehicle_layer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StealController);
ENGINE_REGISTER_COMPONENT(seedSourceController);
ENGINE_REGISTER_COMPONENT(tractorSourceController);
ENGINE_REGISTER_COMPONENT(woodenController);

namespace {

// The same word is compared with two things: the active scene's name in Awake, and the stored game
// type key in Start and Update.
constexpr std::string_view kBoard = "PartyAdventure";
// World height at which the gift pack is held, whatever the height of its carrier.
constexpr float kGiftPackHeight = 4.4079f;

using Markers = carry::Markers<StealController>;
// The order is the slot order, blue, red, green, yellow, as in chefMealOf; the marker is picked by
// slot index, so reordering would show a player another colour's marker.
constexpr Markers kMarkers = {&StealController::blueScoreIndicator, &StealController::redScoreIndicator,
                              &StealController::greenScoreIndicator, &StealController::yellowScoreIndicator};

// The chef texts of the device languages; the first row is also every other language's.
struct ChefTexts {
  // The views point at string literals, so a row costs no allocation; Start copies the chosen row
  // into the controller's own strings.
  std::string_view language, hotDog, hamburger, pizza, please, second, bad, good;
};
// The language names are compared as exact text with the engine's system language, so a new row
// must use the engine's spelling.
constexpr ChefTexts kChefTexts[] = {
    {"English", "HotDog", "Hamburger", "Pizza", ", Please", "Second", "Bad", "Good"},
    {"Dutch", "HotDog", "Hamburger", "Pizza", ", Graag gedaan", "Tweede", "Slecht", "Goed"},
    {"German", "Würstchen", "Hamburger", "Pizza", ", Bitte", "Zweite", "Schlecht", "Gut"},
    {"Turkish", "Sosisli", "Hamburger", "Pizza", ", Lutfen", "Saniye", "Basarisiz", "Harika"},
    {"French", "Les Hot-Dogs", "Hamburger", "Pizza", ", S'il vous plaît", "Second", "Mauvais", "Bien"},
    {"Spanish", "Perros calientes", "Hamburguesa", "Pizza", ", Por favor", "Segundo", "Malo", "Bueno"},
    {"Portuguese", "Cachorro quente", "Hamburger", "Pizza", ", Por favor", "Segundo", "Ruim", "Bom"},
    {"Russian", "Хот-дог", "Гамбургер", "Пицца", ", Пожалуйста", "Второй", "Плохой", "Хорошо"},
    {"Italian", "Hot dog", "Hamburger", "Pizza", ", Per favore", "Secondo", "Male", "Buona"},
    {"Chinese", "热狗", "汉堡包", "比萨", ", 请", "第二", "坏", "好"},
    {"Korean", "핫도그", "햄버거", "피자", ", 부디", "둘째", "나쁜", "좋은"},
    {"Arabic", "نقانق", "همبرغر", "بيتزا", ", رجاء", "ثانيا", "سيئة", "جيد"},
};

}  // namespace

// ---- queries ----

int StealController::slotIndex() const { return character::SlotOfName(gameObject()->name(), "Steal") - 1; }

// Without zombieMode the name is not even looked at, so an object named like a zombie still yields
// -1 until the flag is set.
int StealController::zombieIndex() const {
  if (!zombieMode) return -1;
  int index = -1;
  return steal::MatchesPartner(steal::Partner::Zombie, gameObject()->name(), -1, &index) ? index : -1;
}

// Asks the match controller for the steal player of slot 0 on each call rather than keeping a
// pointer. Both a missing match controller and a missing Steal_1 give null, so callers have to
// test the result.
StealController* StealController::holder() {
  StealController* h = GM ? GM->player<StealController>(Family::Steal, 0) : nullptr;
  if (!h) logOnce("holder", describe() + ": the match controller has no Steal_1C, which holds the shared props");
  return h;
}

// The match controller's type wins once its text is filled in; until then, or without a match
// controller, the stored key decides. The two sources can differ, which is why some tests below
// read the key directly instead of calling this.
GameType StealController::gameType() const {
  if (const MatchPort* gm = GM.get(); gm && !gm->gameType.empty()) return gm->currentGameType();
  return GameTypeFromName(keys::kGameType.view());
}

// Null for a type outside the family, so callers test the row before reading it.
const steal::GameRules* StealController::rules() const { return steal::RulesOf(gameType()); }

// Returns a reference to the chef field itself, so a caller can both read and change the order
// through it.
int& StealController::chefMealOf(int slot) {
  static constexpr int StealController::*kChefs[4] = {&StealController::chefBlueMealType,
                                                      &StealController::chefRedMealType,
                                                      &StealController::chefGreenMealType,
                                                      &StealController::chefYellowMealType};
  // The clamp keeps the index inside the table: slot -1 gives the blue chef and slot 7 the yellow
  // one. A caller that must tell an invalid slot apart has to check it first, as restaurantTarget
  // does.
  return this->*kChefs[std::clamp(slot, 0, 3)];
}

// Works like chefMealOf, with a reference into this controller's own flags: meal 0 is the hot dog,
// 1 the burger, 2 the pizza.
bool& StealController::counterReady(int meal) {
  static constexpr bool StealController::*kReady[steal::kMealCount] = {
      &StealController::hotDogAvailability, &StealController::burgerAvailability, &StealController::pizzaAvailability};
  // Out-of-range meals land on the nearest end, so a negative meal reads the hot dog's flag.
  return this->*kReady[std::clamp(meal, 0, steal::kMealCount - 1)];
}

// insert() reports true only for a key not yet in the set, so methods that run each frame can
// report a problem without flooding the log. The key decides, not the text: a second message under
// the same key stays silent. The set belongs to the instance, so each controller can log the same
// problem once.
void StealController::logOnce(const std::string& key, const std::string& line) {
  if (logged_.insert(key).second) engine::log().error(line);
}

// ---- creation and set-up ----

void StealController::Awake() {
  Root = gameObject();
  // On the board scene a pawn begins with its joystick off; this happens in Awake, before Start
  // does the rest of the set-up.
  if (engine::scenes().activeSceneName() == kBoard) disableThisJoystick();
}

void StealController::buildCharacter() {
  character::CreateModel(*this);
}

// Set-up for all game types in one pass. Steps guarded by `first` run on Steal_1 only, because
// they fill shared lists or start routines that must exist once per match; the others run on each
// controller. Zombies come through here too, with slot -1, so slot tests also keep them out of the
// player steps.
void StealController::Start() {
  lastDirectionsFor_AI_Player_ = {};
  // The zombies' stick values are kept in the stored preferences, so they are zeroed here;
  // otherwise the last direction of an earlier match could still be read at the start of this one.
  for (const steal::ZombieStickKeys& keys : steal::kZombieStickKeys) {
    engine::prefs().setFloat(keys.x, 0.0f);
    engine::prefs().setFloat(keys.y, 0.0f);
  }
  MatchPort& gm = engine::need(GM, "GM (the match controller) of " + describe());
  const GameType type = gameType();
  const int slot = slotIndex();
  const bool first = slot == 0;
  if (type == GameType::Street) {
    // The bus lights are looked up and blinked by Steal_1 alone, while each controller finds the
    // exit bus for itself below.
    if (first) {
      _4Flashers = engine::Find("4Flashers");
      _BackLights = engine::Find("BackLights");
      if (!_4Flashers) logOnce("flashers", describe() + ": Street has no object \"4Flashers\"; the bus lights stay");
      else StartCoroutine("exitBusLights");
    }
    exitBus = engine::Find("exitBus");
    if (!exitBus) logOnce("bus", describe() + ": Street has no object \"exitBus\"");
  }
  const steal::GameRules* row = rules();
  // Not limited to the first slot: each controller whose row gives gift-pack points starts its own
  // routine.
  if (row && row->giftPackPoints) StartCoroutine("giftPackPointNum");
  // The start pose is taken before the model is built and before any steering; the last position
  // begins equal to it.
  SumoStartPosition = SumoLastPosition = transform()->position();
  SumoStartRotation = transform()->rotation();
  // Tests the stored key, not gameType(), because on the board the key holds the board's name,
  // which is no steal type. A board pawn therefore gets no model here.
  if (keys::kGameType.view() != kBoard) buildCharacter();
  if (first && row && row->firewood) {
    // The key is cleared before the routine starts, so the routine cannot meet a value left by an
    // earlier match.
    engine::prefs().setInt("woodSpawnerStartInit", 0);
    StartCoroutine("spawnWoods");
  }
  if (row && !row->engineChild.empty()) {
    engine::Transform* child = transform()->Find(row->engineChild);
    // A missing child and a child without a sound source both end as null and share one log line.
    // The engine loop does not depend on this source: engineSound plays through `st`.
    heliSource = child ? child->gameObject()->GetComponent<fx::AudioSource>() : nullptr;
    if (!heliSource)
      logOnce("engine", describe() + ": no sound source on a child \"" + std::string(row->engineChild) + "\"");
  }
  // Only Steal_1 searches for the figures and counts them, but each controller calls the dresser
  // with its own list. The search has to come first so that Steal_1's list is filled when it is
  // dressed.
  if (type == GameType::WreckedShip) {
    if (first) {
      RescueGuys_ = rescue::FindFigures();
      totalRescueGuyCount = static_cast<int>(RescueGuys_.size());
    }
    if (!rescue::DressFigures(gm, RescueGuys_))
      logOnce("dresser", describe() + ": no inGameCustomization beside the match controller to dress the figures");
  }
  // Seed and Tractor share this code and even the tag; only the lists they fill differ.
  if ((type == GameType::Seed || type == GameType::Tractor) && first) {
    ObjectList& sources = type == GameType::Seed ? SeedSources_ : TractorSources_;
    ObjectList& list = type == GameType::Seed ? Seeds_ : Tractors_;
    // Cleared first so that entries already in the list are not counted in the total.
    sources.clear();
    for (engine::GameObject* g : engine::FindGameObjectsWithTag("seedSources_")) sources.push_back(g);
    // A copy, so the working list can change while the sources stay complete. With 12 tagged
    // objects both lists hold 12 entries and the match target becomes 12.
    list = sources;
    gm.setTotalsTarget(static_cast<int>(sources.size()));
  }
  if (type == GameType::PopABalloon) fx::SetBool(a, "Grounded", false);
  if (type == GameType::Restaurant) {
    const std::string& language = engine::app().systemLanguage();
    const ChefTexts* texts = &kChefTexts[0];
    // "French" ends on the French row; "Swedish" matches no row, so the pointer stays on row 0 and
    // the texts are English.
    for (const ChefTexts& t : kChefTexts)
      if (t.language == language) texts = &t;
    hotDogText = texts->hotDog;
    hamburgerText = texts->hamburger;
    pizzaText = texts->pizza;
    pleaseText = texts->please;
    secondText = texts->second;
    badText = texts->bad;
    goodText = texts->good;
    const int players = gm.playerCount;
    // One player gets all 4 chefs, as bots fill the other slots; 2, 3 or 4 players get one chef
    // each; any other count gives 0. With 2 players, slot 1 passes the test below and slot 2 does
    // not.
    const int chefs = players == 1 ? 4 : (players >= 2 && players <= 4 ? players : 0);
    if (slot >= 0 && slot < chefs) {
      const std::string colour(ColourOfSlot(slot));
      // Key and routine name are both built from the colour: Red gives
      // "cookSpawnerStartInitChefRed" and "startCooking_ChefRed". The routine name must match an
      // entry in Describe, so renaming a colour or a method breaks this without a compile error.
      engine::prefs().setInt("cookSpawnerStartInitChef" + colour, 0);
      StartCoroutine("startCooking_Chef" + colour);
    }
  }
  if (type == GameType::ZombieRun) {
    // Leaves out Steal_1, and the zombies as well, since their slot is -1.
    if (slot >= 1) StartCoroutine("zombieBotTargetCashSetter");
    // One routine per light, each given its own light as argument, so the lights run
    // independently.
    if (first)
      for (const ObjectRef& light : flashLights) StartCoroutine("FlashLighter", engine::MethodArg(light));
    // A zombie's index comes from its name and the zombieMode flag, so players on the same class
    // skip this. The bot difficulty picks a force between 35 and 42 in place of the field's
    // default of 10.
    if (zombieIndex() >= 0) {
      StartCoroutine("zombieModeAI_");
      StartCoroutine("zombieModeTargetSetter");
      constexpr float kZombieForce[3] = {35.0f, 38.0f, 42.0f};
      zombieForceFactor = character::ForceForDifficulty(shape::BotDifficulty(), kZombieForce, 35.0f);
    }
  }
}

// ---- per-frame work ----

void StealController::Update() {
  // Start insists on the match controller, but here a missing one just skips the frame; the
  // helpers called below use GM without testing it again.
  if (!GM) return;
  const GameType type = gameType();
  const int slot = slotIndex();
  // Zombies have no slot and so no marker. With the board's name in the stored key, markers are
  // refreshed only if the match controller's type is Restaurant.
  if (slot >= 0 && (type == GameType::Restaurant || keys::kGameType.view() != kBoard)) {
    if (!carry::ShowSlotMarker(*this, kMarkers, slot))
      logOnce("marker", describe() + ": its carry marker (the " + std::string(ColourOfSlot(slot)) +
                            " score indicator) is not set");
  }
  // The row's engine child name doubles as the sign that this game type has an engine sound, even
  // though the sound is played on `st`.
  if (const steal::GameRules* row = steal::RulesOf(type); row && !row->engineChild.empty())
    engineSound(engine::time().deltaTime());
  if (type == GameType::GiftPack) bumpGiftPack();
  if (type == GameType::Restaurant) restaurantTarget();
}

// Keeps one number, engineLevel, that moves with driving over time, and derives both volume and
// pitch from it, so the two change together.
void StealController::engineSound(float dt) {
  if (!st) {
    logOnce("engine source", describe() + ": no sound source (st) for the engine loop");
    return;
  }
  const int slot = slotIndex();
  // Before the start and after the end the loop is muted, not stopped. engineLevel is left as it
  // is, so the sound resumes from that level.
  if (!GM->GAMESTARTED_ || GM->over(Family::Steal)) {
    st->setVolume(0.0f);
    st->setPitch(vehicle::EnginePitch(engineLevel));
    return;
  }
  if (slot < 0) return;  // zombies and unnamed objects
  bool driving = false;
  // Slot 0 is a person even in a match with bots, and without bots each slot is; these go by the
  // player number, which is the slot plus 1. The remaining slots are bots and are judged by their
  // stored direction.
  if (slot == 0 || !GM->isAI) {
    driving = vehicle::EngineRising(slot + 1, false, {});
  } else {
    // A bot drives only while its direction points toward +x or +z.
    const engine::Vector2 d = lastDirectionsFor_AI_Player_[static_cast<std::size_t>(slot - 1)];
    // The entry is slot - 1, as Steal_1 has no bot direction: slot 3 reads entry 2. The y of this
    // pair is the world's z axis.
    driving = d.x > vehicle::kBotMovingThreshold || d.y > vehicle::kBotMovingThreshold;
  }
  // The level is advanced before volume and pitch are set, so both follow this frame's input; dt
  // keeps the change independent of the frame rate.
  engineLevel = vehicle::NextEngineLevel(engineLevel, driving, dt);
  st->setVolume(vehicle::EngineVolume(standardEngineSoundLevel, engineLevel));
  st->setPitch(vehicle::EnginePitch(engineLevel));
}

void StealController::bumpGiftPack() {
  StealController* h = holder();
  // An empty carrier name is the normal state of nobody holding the pack, so it returns without a
  // log line.
  if (!h || h->mainGiftPackSticky.empty()) return;
  // The carrier is stored as a colour name; a name that is no slot's colour gives no index and
  // ends in the log below.
  const std::optional<int> carrier = SlotIndexOfColour(h->mainGiftPackSticky);
  StealController* c = carrier ? GM->player<StealController>(Family::Steal, *carrier) : nullptr;
  if (!c || !h->mainGiftPack) {
    logOnce("gift pack", describe() + ": no gift pack or no carrier \"" + h->mainGiftPackSticky + "\" to follow");
    return;
  }
  // Every controller places it (each frame, after its carrier moved); the first one to do so in a
  // frame moves it, the others find it in place.
  const engine::Vector3 p = c->transform()->position();
  // Only x and z follow the carrier: a carrier at (2, 0.5, -3) puts the pack at (2, 4.4079, -3).
  const engine::Vector3 at{p.x, kGiftPackHeight, p.z};
  engine::Transform* pack = h->mainGiftPack->transform();
  // Exact comparison works here because each controller computes the same point from the same
  // carrier position.
  if (!(pack->position() == at)) pack->setPosition(at);
}

void StealController::restaurantTarget() {
  const int slot = slotIndex();
  // Only for the bot slots of a one-player match. Once isStealGotMoney is set the target is left
  // alone, so the desk does not overwrite where the bot is heading next.
  if (GM->playerCount != 1 || slot < 1 || isStealGotMoney) return;
  static constexpr ObjectRef StealController::*kDesks[steal::kMealCount] = {
      &StealController::Desk_1, &StealController::Desk_2, &StealController::Desk_3};
  // Read again each frame because the chef's order can change. Meal 1 leads to Desk_2; a value
  // outside 0 to 2 keeps the former target.
  const int meal = chefMealOf(slot);
  if (meal >= 0 && meal < steal::kMealCount) thisPlayer_TargetCash = this->*kDesks[meal];
}

// ---- the physics step ----

void StealController::FixedUpdate() {
  // The tests below go from special to general, and their order matters: the first match steers
  // the body for this step, and the others are skipped. Online matches are not steered here at
  // all.
  if (shape::MultiplayerOn()) return;
  const MatchPort* gm = GM.get();
  if (!gm) return;
  // Must come before the slot test further down, which would turn zombies away because their names
  // give no slot.
  if (zombieMode && zombieIndex() >= 0) {
    zombieBranch();
    return;
  }
  if (botMode) {
    boardBotBranch();
    return;
  }
  // Bots need the joystick object too: without it neither branch below runs.
  if (!Joystick || isStealDead || slotIndex() < 0) return;
  // The player path runs even before the match has started, whereas bots wait for GAMESTARTED_.
  // With isAI set, Steal_1 also goes through botBranch, which passes its slot on to the shared
  // step.
  if (!gm->isAI) playerBranch();
  else if (gm->GAMESTARTED_) botBranch();
}

void StealController::playerBranch() { shape::JoystickStep(*this, GM->over(Family::Steal)); }

void StealController::botBranch() {
  shape::BotSteerStep(*this, lastDirectionsFor_AI_Player_, slotIndex(), GM->over(Family::Steal), shape::BotWalkKey::Own);
}

void StealController::zombieBranch() {
  // Returning here applies no force and leaves the animation speed as it was last set.
  if (!zombieActive || !GM->GAMESTARTED_ || GM->over(Family::Steal) || !zombieTarget) return;
  // Stores the fresh direction in the field read on the next line; swapping the two would steer by
  // the previous step's aim.
  aimZombie(zombieIndex());
  const engine::Vector2 d = lastDirectionsFor_Zombie_Player_[static_cast<std::size_t>(zombieIndex())];
  shape::SteerStep(engine::need(m_Rigidbody, "m_Rigidbody"), d, zombieForceFactor);
  // A zero direction means standing still; any other plays the moving animation at one fixed
  // speed, whatever the real velocity.
  shape::SetSpeed(*this, d.x != 0.0f || d.y != 0.0f ? shape::kMovingSpeed : 0.0f);
}

// Moves a board pawn by chasing: the board's bot controller supplies a follower object for the
// slot, and each physics step pushes the pawn toward that object's current position.
void StealController::boardBotBranch() {
  const int slot = slotIndex();
  // The board steers bots itself, so this path is for matches without isAI, and slot 0 is never
  // driven by it.
  if (!Joystick || isStealDead || GM->isAI || slot < 1) return;
  PawnGuide* board = advPlayerBotController.get();
  if (!board) {
    logOnce("board", describe() + ": no board bot controller (advPlayerBotController) to walk after");
    return;
  }
  engine::GameObject* follower = board->leaderOf(slot);
  if (!follower) {
    logOnce("follower", describe() + ": the board bot controller has no way-point follower for this pawn");
    return;
  }
  const engine::Vector2 d = shape::AimDirection(transform()->position(), follower->transform()->position());
  // Stored as well as used, so that other readers of the direction see the same value that steers
  // the body.
  shape::StoreBotDirection(lastDirectionsFor_AI_Player_, slot, d, *this);
  shape::SteerStep(engine::need(m_Rigidbody, "m_Rigidbody"), d, soccerPlayerForceFactor);
  const JoystickKeys* keys = JoystickKeysOfSlot(slot);
  // The key acts as a one-time request: 1 starts the walking sound, and writing 0 straight after
  // keeps the next physics steps from starting it again.
  if (keys && engine::prefs().getInt(keys->walkSoundBool) == 1) {
    StartCoroutine(shape::kWalkSoundRoutine);
    engine::prefs().setInt(keys->walkSoundBool, 0);
  }
  shape::SetSpeed(*this, d.x != 0.0f || d.y != 0.0f ? shape::kMovingSpeed : 0.0f);
}

// ---- the button and sounds ----

void StealController::moveTank() {
  // Online matches and inactive characters ignore the press entirely, including the turn flip and
  // the click sound.
  if (shape::MultiplayerOn() || !sumoActive) return;
  MatchPort& gm = engine::need(GM, "GM");
  // In a match with bots only blue, the human, can dismiss the tutorial; without bots any colour's
  // press does it for that colour.
  if (gm.isTutorialOpen && (!gm.isAI || thisPlayerColor == kBlue)) gm.clickTutorialDone(thisPlayerColor);
  rotateAvailable = false;
  // Each press reverses the turning direction, so two presses bring back the first one.
  rotateDirection = !rotateDirection;
  gm.playGameClick2(thisPlayerColor);
  StartCoroutine(shape::kWalkSoundRoutine);
}

void StealController::stopTank() {
  const int online = character::MultiplayerValue();
  // Only the multiplayer values 0 and 1 stop the body; any other value leaves it alone.
  if (!sumoActive || (online != 0 && online != 1)) return;
  character::StopDead(*this);
  // The walking routine is stopped only when offline, matching moveTank, which starts it only
  // then.
  if (online == 0) StopCoroutine(shape::kWalkSoundRoutine);
}

namespace {
// A routine that ends at once, so TankMoveSound can hand back a valid routine even when there is
// nothing to play.
engine::Routine NoFootsteps() { co_return; }
}  // namespace

// Not a coroutine itself: it picks and returns one, so the rules row is read at the moment of the
// call.
engine::Routine StealController::TankMoveSound() {
  const steal::GameRules* row = rules();
  // Only a row that switches footsteps off silences them; without a row the sound still plays.
  if (row && !row->footsteps) return NoFootsteps();
  shape::WalkSound w;
  w.clip = sumoWalkSound;
  w.volume = 2.0f;
  w.botVolume = 1.0f;
  w.botPlays = 2;
  w.needsHold = false;
  // Points at a member because the time stamp has to last from one press to the next, longer than
  // this local description.
  w.lastTurn = &lastButtonClick2;
  return shape::WalkSoundTurn(*this, w);
}

void StealController::sumoHitObjectPlay() { character::ContactSound(*this, 0.35f); }

void StealController::scoreSumo() {
  const steal::GameRules* row = rules();
  // The volume depends on the game type; outside the family it falls back to 1.
  shape::PlaySound(st, scoreSumoSound, row ? row->scoreVolume : 1.0f);
}

void StealController::scoreSoccerWistle() { shape::PlaySound(st, scoreSoccerWistleSound); }
void StealController::scoreSoccerWistleEnd() { shape::PlaySound(st, scoreSoccerWistleEndSound); }
void StealController::scoreGoalNet() { shape::PlaySound(st, scoreGoalNetSound, 2.5f); }

// Waits a single frame and does nothing else, but can still be started by name.
engine::Routine StealController::sendDataToRealPositions() { co_await engine::NextFrame(); }

// ---- the table of fields and methods ----

void StealController::Describe(engine::Describer<StealController>& d) {
  using S = StealController;
  // The fields of the shared character block come first, followed by this class's own.
  DescribeCharacterFields(d);
  // These texts are what by-name calls such as StartCoroutine("zombieModeAI_") are looked up by,
  // so a renamed or dropped entry fails only at run time. The bot directions are numbered from 2,
  // so their first entry belongs to Steal_2.
  d.field("tankName", &S::tankName)
      .field("Root", &S::Root)
      .field("Joystick", &S::Joystick)
      .field("heliSource", &S::heliSource)
      .field("zombieMode", &S::zombieMode)
      .field("botMode", &S::botMode)
      .field("advPlayerBotController", &S::advPlayerBotController)
      .field("sumoActive", &S::sumoActive)
      .field("isStealDead", &S::isStealDead)
      .field("isStealGotMoney", &S::isStealGotMoney)
      .field("zombieActive", &S::zombieActive)
      .field("isZombieChasingAPlayer", &S::isZombieChasingAPlayer)
      .field("rotateAvailable", &S::rotateAvailable)
      .field("rotateDirection", &S::rotateDirection)
      .field("SumoStartPosition", &S::SumoStartPosition)
      .field("SumoLastPosition", &S::SumoLastPosition)
      .field("SumoStartRotation", &S::SumoStartRotation)
      .field("soccerPlayerForceFactor", &S::soccerPlayerForceFactor)
      .field("zombieForceFactor", &S::zombieForceFactor)
      .elements("lastDirectionsFor_AI_Player_", "", &S::lastDirectionsFor_AI_Player_, 2)
      .elements("lastDirectionsFor_Zombie_Player_", "", &S::lastDirectionsFor_Zombie_Player_)
      .field("zombieTarget", &S::zombieTarget)
      .field("SumoRotationSpeed", &S::SumoRotationSpeed)
      .field("engineLevel", &S::engineLevel)
      .field("standardEngineSoundLevel", &S::standardEngineSoundLevel)
      .field("Woods_", &S::Woods_)
      .field("Seeds_", &S::Seeds_)
      .field("Tractors_", &S::Tractors_)
      .field("SeedSources_", &S::SeedSources_)
      .field("TractorSources_", &S::TractorSources_)
      .field("RescueGuys_", &S::RescueGuys_)
      .field("totalRescueGuyCount", &S::totalRescueGuyCount)
      .field("nextRescuedGuyCount", &S::nextRescuedGuyCount)
      .field("currentCarryingRescue", &S::currentCarryingRescue)
      .field("thisSeedSource", &S::thisSeedSource)
      .field("FX_Explosion_Smoke", &S::FX_Explosion_Smoke)
      .field("FireWood_Prefab", &S::FireWood_Prefab)
      .field("woodFireParticle_Blue", &S::woodFireParticle_Blue)
      .field("woodFireParticle_Red", &S::woodFireParticle_Red)
      .field("woodFireParticle_Green", &S::woodFireParticle_Green)
      .field("woodFireParticle_Yellow", &S::woodFireParticle_Yellow)
      .field("woodIncreaseCount", &S::woodIncreaseCount)
      .field("t1", &S::t1)
      .field("t2", &S::t2)
      .field("mainGiftPack", &S::mainGiftPack)
      .field("mainGiftPackSticky", &S::mainGiftPackSticky)
      .field("exitBus", &S::exitBus)
      .field("_4Flashers", &S::_4Flashers)
      .field("_BackLights", &S::_BackLights)
      .field("flashLights", &S::flashLights)
      .field("busFlasherFadeTime", &S::busFlasherFadeTime)
      .field("blueScoreIndicator", &S::blueScoreIndicator)
      .field("redScoreIndicator", &S::redScoreIndicator)
      .field("greenScoreIndicator", &S::greenScoreIndicator)
      .field("yellowScoreIndicator", &S::yellowScoreIndicator)
      .field("blueScorePoint", &S::blueScorePoint)
      .field("redScorePoint", &S::redScorePoint)
      .field("greenScorePoint", &S::greenScorePoint)
      .field("yellowScorePoint", &S::yellowScorePoint)
      .field("thisPlayer_TargetCash", &S::thisPlayer_TargetCash)
      .field("thisPlayer_TargetWood", &S::thisPlayer_TargetWood)
      .field("PossibleZombieTargets", &S::PossibleZombieTargets)
      .field("thisMoneyBag", &S::thisMoneyBag)
      .field("thisMoneyBag_HotDog", &S::thisMoneyBag_HotDog)
      .field("thisMoneyBag_Burger", &S::thisMoneyBag_Burger)
      .field("thisMoneyBag_Pizza", &S::thisMoneyBag_Pizza)
      .field("thisMoneyBagRescue", &S::thisMoneyBagRescue)
      .field("Desk_1", &S::Desk_1)
      .field("Desk_2", &S::Desk_2)
      .field("Desk_3", &S::Desk_3)
      .field("thisPlayerCurrentMealType", &S::thisPlayerCurrentMealType)
      .field("chefBlueMealType", &S::chefBlueMealType)
      .field("chefRedMealType", &S::chefRedMealType)
      .field("chefGreenMealType", &S::chefGreenMealType)
      .field("chefYellowMealType", &S::chefYellowMealType)
      .field("hotDogAvailability", &S::hotDogAvailability)
      .field("burgerAvailability", &S::burgerAvailability)
      .field("pizzaAvailability", &S::pizzaAvailability)
      .field("Big_HotDog", &S::Big_HotDog)
      .field("Big_Burger", &S::Big_Burger)
      .field("Big_Pizza", &S::Big_Pizza)
      .field("Big_HotDogNumbers", &S::Big_HotDogNumbers)
      .field("Big_BurgerNumbers", &S::Big_BurgerNumbers)
      .field("Big_PizzaNumbers", &S::Big_PizzaNumbers)
      .field("thisChefHudObj", &S::thisChefHudObj)
      .field("thisDummyHotDog", &S::thisDummyHotDog)
      .field("thisDummyBurger", &S::thisDummyBurger)
      .field("thisDummyPizza", &S::thisDummyPizza)
      .field("hotDogText", &S::hotDogText)
      .field("hamburgerText", &S::hamburgerText)
      .field("pizzaText", &S::pizzaText)
      .field("pleaseText", &S::pleaseText)
      .field("secondText", &S::secondText)
      .field("badText", &S::badText)
      .field("goodText", &S::goodText)
      .field("dongSound", &S::dongSound)
      .field("hurtSound", &S::hurtSound)
      .field("timerSound", &S::timerSound)
      .field("sumoWalkSound", &S::sumoWalkSound)
      .field("scoreSoccerWistleSound", &S::scoreSoccerWistleSound)
      .field("scoreSoccerWistleEndSound", &S::scoreSoccerWistleEndSound)
      .field("scoreGoalNetSound", &S::scoreGoalNetSound)
      .field("cashSound", &S::cashSound)
      .field("coinSpending", &S::coinSpending)
      .field("takeWoodSound", &S::takeWoodSound)
      .field("popSound", &S::popSound)
      .field("fireIncreaseSound", &S::fireIncreaseSound)
      .field("lastButtonClick", &S::lastButtonClick)
      .field("lastButtonClick2", &S::lastButtonClick2)
      .field("lastButtonClick3", &S::lastButtonClick3)
      .method("moveTank", &S::moveTank)
      .method("stopTank", &S::stopTank)
      .method("TankMoveSound", &S::TankMoveSound)
      .method("sumoHitObjectPlay", &S::sumoHitObjectPlay)
      .method("scoreSumo", &S::scoreSumo)
      .method("scoreSoccerWistle", &S::scoreSoccerWistle)
      .method("scoreSoccerWistleEnd", &S::scoreSoccerWistleEnd)
      .method("scoreGoalNet", &S::scoreGoalNet)
      .method("seedSource_Gain", &S::seedSource_Gain)
      .method("tractorSource_Lost", &S::tractorSource_Lost)
      .method("Find_UngrabbedWood", &S::Find_UngrabbedWood)
      .method("Find_UnreachedSeed", &S::Find_UnreachedSeed)
      .method("Find_UnreachedTractor", &S::Find_UnreachedTractor)
      .method("DestroyTank", &S::DestroyTank)
      .method("deadSteal", &S::deadSteal)
      .method("deadSteal2", &S::deadSteal2)
      .method("deadStealNum", &S::deadStealNum)
      .method("truckChainsawHitNum", &S::truckChainsawHitNum)
      .method("resetSumoPlayer", &S::resetSumoPlayer)
      .method("AI_", &S::AI_)
      .method("zombieModeAI_", &S::zombieModeAI_)
      .method("zombieModeTargetSetter", &S::zombieModeTargetSetter)
      .method("zombieFindNewTarget", &S::zombieFindNewTarget)
      .method("zombieBotTargetCashSetter", &S::zombieBotTargetCashSetter)
      .method("deadSteal_Zombie", &S::deadSteal_Zombie)
      .method("deadStealZombieNum", &S::deadStealZombieNum)
      .method("startCooking_ChefBlue", &S::startCooking_ChefBlue)
      .method("startCooking_ChefRed", &S::startCooking_ChefRed)
      .method("startCooking_ChefGreen", &S::startCooking_ChefGreen)
      .method("startCooking_ChefYellow", &S::startCooking_ChefYellow)
      .method("startCooking_ChefBlue_Pos", &S::startCooking_ChefBlue_Pos)
      .method("startCooking_ChefRed_Pos", &S::startCooking_ChefRed_Pos)
      .method("startCooking_ChefGreen_Pos", &S::startCooking_ChefGreen_Pos)
      .method("startCooking_ChefYellow_Pos", &S::startCooking_ChefYellow_Pos)
      .method("startCooking_ChefBlue_Neg", &S::startCooking_ChefBlue_Neg)
      .method("startCooking_ChefRed_Neg", &S::startCooking_ChefRed_Neg)
      .method("startCooking_ChefGreen_Neg", &S::startCooking_ChefGreen_Neg)
      .method("startCooking_ChefYellow_Neg", &S::startCooking_ChefYellow_Neg)
      .method("hotDogTaken", &S::hotDogTaken)
      .method("burgerTaken", &S::burgerTaken)
      .method("pizzaTaken", &S::pizzaTaken)
      .method("playScoreRestaurantNeg", &S::playScoreRestaurantNeg)
      .method("spawnWoods", &S::spawnWoods)
      .method("woodFireParticleGain", &S::woodFireParticleGain)
      .method("giftPackPointNum", &S::giftPackPointNum)
      .method("exitBusLights", &S::exitBusLights)
      .method("FlashLighter", &S::FlashLighter)
      .method("disappearRandomResueGuy", &S::disappearRandomResueGuy)
      .method("sendDataToRealPositions", &S::sendDataToRealPositions)
      .method("disableThisJoystick", &S::disableThisJoystick)
      .method("enableThisJoystick", &S::enableThisJoystick)
      .method("kinematePlayer", &S::kinematePlayer)
      .method("unkinematePlayer", &S::unkinematePlayer)
      .method("resetPlayer", &S::resetPlayer)
      .method("PlayRespawnSound", &S::PlayRespawnSound)
      .method("PlayerDead", &S::PlayerDead)
      .method("hideThisPlayerInPartyMode", &S::hideThisPlayerInPartyMode);
}

}  // namespace game
