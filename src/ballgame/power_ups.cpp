/*
 * Runs the pick-ups of the ball game: it spawns them at random spots, and when the ball touches
 * one it changes the ball, or one side's heads, jump, goal or movement, for a few seconds. A table
 * ties each pick-up's name to a colour, a target and an effect; the name on the spawned object
 * leads from the touch back to its row. powerUps_Taken turns a touch into a coroutine on
 * powerUps_, which applies the effect, waits and undoes it. Opposite effects form a pair that
 * shares one bit mask of sides under change, so a new start can tell whose change it cut short.
 * The cancel methods drop the running coroutines and restore the normal values for both sides.
 */
#include "ballgame/power_ups.h"

#include "ballgame/ball_sounds.h"
#include "ballgame/ball_table.h"
#include "ballgame/match_state.h"
#include "ballgame/player_controller2.h"
#include "ballgame/ui_steps.h"
#include "platform/collider.h"
#include "platform/tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(powerUps_);
ENGINE_REGISTER_COMPONENT(powerUps_Taken);

namespace ballgame {

// The first fourteen rows must stay in the order of the array in templateOf, which uses a row's
// position here as its index. Red rows work against the side that touched the ball last and green
// rows for it. The two rows with index -1 are reachable by name only, so they must stay at the
// end.
const std::vector<PickUpKind>& PickUpKinds() {
  using E = Effect;
  using T = Target;
  // Static, because PickUpByName and PickUpOf hand out pointers into this vector, and templateOf
  // subtracts its start from such a pointer.
  static const std::vector<PickUpKind> kinds{
      {"yellow", 0, "YELLOWpowerupballBiggerObj", T::Ball, E::BallBigger},
      {"yellow", 1, "YELLOWpowerupballSmallerObj", T::Ball, E::BallSmaller},
      {"red", 0, "REDpowerupPlayerJumpDecrease", T::Own, E::JumpDecrease},
      {"red", 1, "REDpowerupPlayerOwnFreeze", T::Own, E::Freeze},
      {"red", 2, "REDpowerupBasketOppDecrease", T::Other, E::BasketDecrease},
      {"red", 3, "REDpowerupBasketOwnIncrease", T::Own, E::BasketIncrease},
      {"red", 4, "REDpowerupHeadOppIncrease", T::Other, E::HeadIncrease},
      {"red", 5, "REDpowerupHeadOwnDecrease", T::Own, E::HeadDecrease},
      {"green", 0, "GREENpowerupPlayerJumpIncrease", T::Own, E::JumpIncrease},
      {"green", 1, "GREENpowerupPlayerOppFreeze", T::Other, E::Freeze},
      {"green", 2, "GREENpowerupBasketOwnDecrease", T::Own, E::BasketDecrease},
      {"green", 3, "GREENpowerupBasketOppIncrease", T::Other, E::BasketIncrease},
      {"green", 4, "GREENpowerupHeadOwnIncrease", T::Own, E::HeadIncrease},
      {"green", 5, "GREENpowerupHeadOppDecrease", T::Other, E::HeadDecrease},
      {"green", -1, "GREENpowerupBasketSmaller", T::Own, E::BasketDecrease},
      {"red", -1, "REDpowerupBasketBigger", T::Own, E::BasketIncrease},
  };
  return kinds;
}

// Needs the exact object name, compared in full; gives null for a name that is not in the table.
const PickUpKind* PickUpByName(std::string_view name) {
  for (const PickUpKind& k : PickUpKinds())
    if (name == k.name) return &k;
  return nullptr;
}

// Skips the rows with a negative index, so a caller passing -1 gets null instead of one of the
// name-only rows.
const PickUpKind* PickUpOf(std::string_view colour, int index) {
  for (const PickUpKind& k : PickUpKinds())
    if (k.index >= 0 && colour == k.colour && k.index == index) return &k;
  return nullptr;
}

// The strings must equal the method names given in powerUps_::Describe, since effects are started
// and stopped by these names.
const char* RoutineOf(Effect e) {
  switch (e) {
    case Effect::BallBigger: return "powerUp_BallBigger";
    case Effect::BallSmaller: return "powerUp_BallSmaller";
    case Effect::JumpIncrease: return "powerUp_PlayerJumpIncrease";
    case Effect::JumpDecrease: return "powerUp_PlayerJumpDecrease";
    case Effect::Freeze: return "powerUp_PlayerFreeze";
    case Effect::BasketIncrease: return "powerUp_BasketIncrease";
    case Effect::BasketDecrease: return "powerUp_BasketDecrease";
    case Effect::HeadIncrease: return "powerUp_PlayerHeadIncrease";
    case Effect::HeadDecrease: return "powerUp_PlayerHeadDecrease";
  }
  return "";
}

namespace {
// The two routines of an effect's pair (the freeze has one).
std::vector<Effect> PairOf(Effect e) {
  switch (e) {
    case Effect::BallBigger:
    case Effect::BallSmaller: return {Effect::BallBigger, Effect::BallSmaller};
    case Effect::JumpIncrease:
    case Effect::JumpDecrease: return {Effect::JumpIncrease, Effect::JumpDecrease};
    case Effect::BasketIncrease:
    case Effect::BasketDecrease: return {Effect::BasketIncrease, Effect::BasketDecrease};
    case Effect::HeadIncrease:
    case Effect::HeadDecrease: return {Effect::HeadIncrease, Effect::HeadDecrease};
    case Effect::Freeze: return {Effect::Freeze};
  }
  return {};
}
// How long effectRoutine keeps a change before undoing it. The two effects of a pair may differ: a
// bigger ball lasts 10 seconds and a smaller one 5, a raised goal 5 and a lowered one 7.5.
float Seconds(Effect e) {
  switch (e) {
    case Effect::BallBigger: return 10;
    case Effect::BallSmaller: return 5;
    case Effect::JumpIncrease:
    case Effect::JumpDecrease:
    case Effect::BasketDecrease: return 7.5f;
    case Effect::Freeze: return 3;
    case Effect::BasketIncrease: return 5;
    case Effect::HeadIncrease:
    case Effect::HeadDecrease: return 10;
  }
  return 0;
}
}  // namespace

}  // namespace ballgame

using ballgame::Effect;

namespace {
// Checks the side before PlayerOf is asked for a row. The result can be null, so each caller tests
// it.
PlayerController2* Player(int side, int role) {
  if (side != ballgame::kBlue && side != ballgame::kRed) return nullptr;
  return engine::FindComponent<PlayerController2>(ballgame::PlayerOf(side, role).name);
}
// Entry 1 of physicsParts_ is taken as the head; the size test keeps a player with a shorter list
// from being read out of range. The scale is absolute, so repeating a call changes nothing
// further.
void HeadScale(int side, float s) {
  for (int role : {2, 1})
    if (PlayerController2* pc = Player(side, role))
      if (pc->physicsParts_.size() > 1)
        if (engine::GameObject* head = pc->physicsParts_[1].get()) head->transform()->setLocalScale({s, s, s});
}
// The normal measures of a goal, from which both the changes and the way back are worked out.
struct Goal {
  const char* name;
  engine::Vector3 scale;
  engine::Vector3 position;
};
// The red goal's z scale is negative, which mirrors it, so code that resizes a goal must carry the
// sign over. A side other than blue gets the red goal.
const Goal& GoalOf(int side) {
  static const Goal blue{"Kale_Blue", {4.34f, 5, 4.705307f}, {0, 3.18f, -10.5f}};
  static const Goal red{"Kale_Red", {4.34f, 5, -4.705307f}, {0, 3.18f, 10.39f}};
  return side == ballgame::kBlue ? blue : red;
}
// Changes only the height and takes x and z from the normal measures. Scale and position must move
// together: 3.18 / 5, 4.35 / 6.812943 and 1.83 / 2.881067 are all about 0.64, so the goal grows or
// shrinks from nearly the same ground level rather than around its middle.
void GoalHeight(int side, float scaleY, float posY) {
  const Goal& g = GoalOf(side);
  if (engine::GameObject* o = engine::Find(g.name)) {
    o->transform()->setLocalScale({g.scale.x, scaleY, g.scale.z});
    o->transform()->setLocalPosition({g.position.x, posY, g.position.z});
  }
}
// Writes fixed values per role, so the way back doesn't depend on what the jump factor was before.
// A change to a player's normal jump has to be made here as well.
void NormalJump(int side) {
  if (PlayerController2* p2 = Player(side, 2)) p2->ziplama_factor = 7600;
  if (PlayerController2* p1 = Player(side, 1)) p1->ziplama_factor = 8800;
}
}  // namespace

// Makes the change at once and keeps no record of the old value; undo relies on the known normal
// values instead. For the two ball effects team plays no part.
void powerUps_::apply(Effect e, int team) {
  switch (e) {
    case Effect::HeadIncrease: HeadScale(team, 2.5f); break;
    case Effect::HeadDecrease: HeadScale(team, 0.5f); break;
    case Effect::JumpIncrease:
      // The raised value for role 2 equals the normal one of role 1 (8800), so the roles stay
      // apart under the effect too.
      if (PlayerController2* p2 = Player(team, 2)) p2->ziplama_factor = 8800;
      if (PlayerController2* p1 = Player(team, 1)) p1->ziplama_factor = 11500;
      break;
    case Effect::JumpDecrease:
      for (int role : {2, 1})
        if (PlayerController2* pc = Player(team, role)) pc->ziplama_factor *= 0.5f;
      break;
    case Effect::Freeze:
      for (int role : {2, 1})
        if (PlayerController2* pc = Player(team, role)) pc->freezePlayer();
      break;
    case Effect::BasketIncrease: GoalHeight(team, 6.812943f, 4.35f); break;
    case Effect::BasketDecrease: GoalHeight(team, 2.881067f, 1.83f); break;
    // This component sits on the ball, so its own transform is the ball's.
    case Effect::BallBigger: transform()->setLocalScale(BallbigVector3); break;
    case Effect::BallSmaller: transform()->setLocalScale(BallsmallVector3); break;
  }
}

// Both effects of a pair lead to the same normal state, so it doesn't matter which of them was
// running.
void powerUps_::undo(Effect e, int team) {
  switch (e) {
    case Effect::HeadIncrease:
    case Effect::HeadDecrease: HeadScale(team, 1); break;
    case Effect::JumpIncrease:
    case Effect::JumpDecrease: NormalJump(team); break;
    case Effect::Freeze:
      for (int role : {2, 1})
        if (PlayerController2* pc = Player(team, role)) pc->unfreezePlayer();
      break;
    case Effect::BasketIncrease:
    case Effect::BasketDecrease: {
      const Goal& g = GoalOf(team);
      GoalHeight(team, g.scale.y, g.position.y);
      break;
    }
    case Effect::BallBigger:
    case Effect::BallSmaller: transform()->setLocalScale(BallnormalVector3); break;
  }
}

// Gives the mask by reference so that callers can set and clear bits in it. Bit 1 << side is set
// while that side's change is in force; the two effects of a pair share a mask because they alter
// the same value.
int& powerUps_::runningMask(Effect e) {
  switch (e) {
    case Effect::HeadIncrease:
    case Effect::HeadDecrease: return headMask_;
    case Effect::JumpIncrease:
    case Effect::JumpDecrease: return jumpMask_;
    case Effect::BasketIncrease:
    case Effect::BasketDecrease: return basketMask_;
    case Effect::BallBigger:
    case Effect::BallSmaller: return ballMask_;
    case Effect::Freeze: return freezeMask_;
  }
  return freezeMask_;
}

// The cast only allows the shared look-up to be used from a const method; the mask is copied out
// and not written.
int powerUps_::runningSides(Effect e) const { return const_cast<powerUps_*>(this)->runningMask(e); }

// Replaces whatever runs in the effect's pair, for both sides. Example: blue has big heads and red
// now gets small ones. Both head routines are stopped, blue's bit is found and its heads go back
// to 1, the mask is cleared, and red's routine starts and scales its heads to 0.5.
void powerUps_::startEffect(Effect e, int team) {
  if (team != ballgame::kBlue && team != ballgame::kRed) return;
  int& mask = runningMask(e);
  // Stopping goes by name and the name carries no side, so this also ends the other side's routine
  // before it reaches its own undo. That is why the loop below has to do the undo for it.
  for (Effect other : ballgame::PairOf(e)) StopCoroutine(ballgame::RoutineOf(other));
  // A change cut short by this start is undone at once for the side that is not restarted here
  // (the restarted side gets its change anew).
  for (int side : {ballgame::kBlue, ballgame::kRed})
    if ((mask & (1 << side)) && side != team) undo(e, side);
  // Cleared only after the loop has read it; the new routine sets its own bit.
  mask = 0;
  StartCoroutine(ballgame::RoutineOf(e), team);
}

// The shared body of a timed effect. If it is stopped during the wait, its bit stays set and the
// change stays in force, and whoever stopped it must clear both, as startEffect and the cancel
// methods do.
engine::Routine powerUps_::effectRoutine(Effect e, int team) {
  // Keeps the shift below to the two valid sides.
  if (team != ballgame::kBlue && team != ballgame::kRed) co_return;
  runningMask(e) |= 1 << team;
  apply(e, team);
  co_await engine::WaitForSeconds(ballgame::Seconds(e));
  undo(e, team);
  runningMask(e) &= ~(1 << team);
}

// Sets both sides to normal without looking at the mask, so it can be called when no effect is
// running.
void powerUps_::cancelHeadMeasures() {
  StopCoroutine("powerUp_PlayerHeadIncrease");
  StopCoroutine("powerUp_PlayerHeadDecrease");
  headMask_ = 0;
  HeadScale(ballgame::kRed, 1);
  HeadScale(ballgame::kBlue, 1);
}

// Unlike the other cancels, the goals don't snap back: both scale and position are tweened over
// half of resetTimer, with equal times so that they stay in step.
void powerUps_::cancelBasketMeasures() {
  StopCoroutine("powerUp_BasketIncrease");
  StopCoroutine("powerUp_BasketDecrease");
  basketMask_ = 0;
  for (int side : {ballgame::kBlue, ballgame::kRed}) {
    const Goal& g = GoalOf(side);
    if (engine::GameObject* o = engine::Find(g.name)) {
      engine::tweens().scale(o->transform(), g.scale, resetTimer * 0.5f);
      engine::tweens().localMove(o->transform(), g.position, resetTimer * 0.5f);
    }
  }
}

void powerUps_::cancelPlayerJumpEffect() {
  StopCoroutine("powerUp_PlayerJumpIncrease");
  StopCoroutine("powerUp_PlayerJumpDecrease");
  jumpMask_ = 0;
  NormalJump(ballgame::kBlue);
  NormalJump(ballgame::kRed);
}

// Goes through the whole player table, so players that were not frozen get the unfreeze call too.
void powerUps_::cancelPlayerFreeze() {
  StopCoroutine("powerUp_PlayerFreeze");
  freezeMask_ = 0;
  for (const ballgame::PlayerRow& row : ballgame::Players())
    if (auto* pc = engine::FindComponent<PlayerController2>(row.name)) pc->unfreezePlayer();
}

void powerUps_::cancelBallMeasures() {
  StopCoroutine("powerUp_BallBigger");
  StopCoroutine("powerUp_BallSmaller");
  ballMask_ = 0;
  transform()->setLocalScale(BallnormalVector3);
}

// Ends the effects only; the spawning and the pick-ups lying on the pitch are left to
// stoppowerUpSpawn.
void powerUps_::fullReset() {
  engine::log().info("fullReset");
  cancelHeadMeasures();
  cancelBasketMeasures();
  cancelPlayerJumpEffect();
  cancelPlayerFreeze();
  cancelBallMeasures();
}

void powerUps_::startpowerUpSpawn() { StartCoroutine("powerUpGenerator"); }

// An entry may already be empty, because a taken pick-up destroys its own object without touching
// this list.
void powerUps_::deleteCurrentPowerUps() {
  for (auto& p : currentPowerUpList)
    if (engine::GameObject* o = p.get()) engine::Destroy(o);
  currentPowerUpList.clear();
}

// The generator is stopped before the list is emptied, so it can't add a pick-up afterwards.
// Setting the last draws to -1 frees the next round's draws from the no-repeat rule.
void powerUps_::stoppowerUpSpawn() {
  StopCoroutine("powerUpGenerator");
  deleteCurrentPowerUps();
  randYellowLast = randRedLast = randGreenLast = randlastSpawnLocation = -1;
  lastSpawnLocation = {0, 0, 0};
}

// Finds the field by the row's position in the table: green 0 is the ninth row, so at is 8 and the
// ninth entry is taken. Null means an unknown colour or index, or a template field that is not
// set.
engine::GameObject* powerUps_::templateOf(std::string_view colour, int index) const {
  const ballgame::PickUpKind* kind = ballgame::PickUpOf(colour, index);
  if (!kind) return nullptr;
  const engine::Ref<engine::GameObject>* fields[] = {
      &YELLOWpowerupballBiggerObj,    &YELLOWpowerupballSmallerObj,   &REDpowerupPlayerJumpDecrease,
      &REDpowerupPlayerOwnFreeze,     &REDpowerupBasketOppDecrease,   &REDpowerupBasketOwnIncrease,
      &REDpowerupHeadOppIncrease,     &REDpowerupHeadOwnDecrease,     &GREENpowerupPlayerJumpIncrease,
      &GREENpowerupPlayerOppFreeze,   &GREENpowerupBasketOwnDecrease, &GREENpowerupBasketOppIncrease,
      &GREENpowerupHeadOwnIncrease,   &GREENpowerupHeadOppDecrease};
  const std::size_t at = static_cast<std::size_t>(kind - ballgame::PickUpKinds().data());
  // The bound covers the name-only rows, which have no template here.
  return at < std::size(fields) ? fields[at]->get() : nullptr;
}

// Draws an index below hi that differs from last, where -1 stands for no earlier draw. It draws
// again until the value differs; with hi at 1 the sole value could repeat forever, hence the test
// before the loop.
int powerUps_::drawOther(int hi, int last) {
  int v = random().range(0, hi);
  if (hi > 1)
    while (last != -1 && v == last) v = random().range(0, hi);
  return v;
}

// Each run waits 4 to 12 seconds, spawns one pick-up and starts the next run.
engine::Routine powerUps_::powerUpGenerator() {
  co_await engine::WaitForSeconds(random().range(4.0f, 12.0f));
  SpawnLocation = {0.2f, random().range(1.0f, 7.0f), random().range(-7.0f, 7.0f)};
  if (randlastSpawnLocation == -1) lastSpawnLocation = SpawnLocation;
  // All three colours are drawn each round though just one is shown, so the remembered index is
  // that of the last draw, not of the last pick-up seen in that colour.
  randYellow = drawOther(2, randYellowLast);
  randYellowLast = randYellow;
  randRed = drawOther(6, randRedLast);
  randRedLast = randRed;
  randGreen = drawOther(6, randGreenLast);
  randGreenLast = randGreen;
  // The colour is drawn evenly, so a given yellow pick-up, one of two, comes up more often than a
  // given red or green one, one of six.
  const int colour = random().range(0, 3);
  const char* colourName = colour == 0 ? "yellow" : colour == 1 ? "red" : "green";
  const int index = colour == 0 ? randYellow : colour == 1 ? randRed : randGreen;
  // Pick-ups destroyed since (taken or deleted) leave the list.
  std::erase_if(currentPowerUpList, [](const engine::Ref<engine::GameObject>& r) { return !r; });
  if (engine::GameObject* original = templateOf(colourName, index)) {
    engine::GameObject* clone =
        engine::Instantiate(*original, SpawnLocation, engine::Quaternion::Euler(0, 0, 90));
    // powerUps_Taken finds the effect by this object's name, so the clone must carry the table's
    // name exactly.
    clone->setName(ballgame::PickUpOf(colourName, index)->name);
    if (effectController* fx = ballgame::EffectSource()) fx->playPopInst();
    clone->SetActive(true);
    currentPowerUpList.push_back(clone);
  } else {
    engine::log().error(std::string("powerUps_: no template for ") + colourName + " " + std::to_string(index));
  }
  // Reached after a missing template too, so one unset field costs a round and doesn't end the
  // spawning.
  StartCoroutine("powerUpGenerator");
}

// The routine names here are the strings that RoutineOf returns and the cancel methods use; rename
// them together.
void powerUps_::Describe(engine::Describer<powerUps_>& d) {
  using P = powerUps_;
  d.field("YELLOWpowerupballBiggerObj", &P::YELLOWpowerupballBiggerObj)
      .field("YELLOWpowerupballSmallerObj", &P::YELLOWpowerupballSmallerObj)
      .field("GREENpowerupPlayerJumpIncrease", &P::GREENpowerupPlayerJumpIncrease)
      .field("REDpowerupPlayerJumpDecrease", &P::REDpowerupPlayerJumpDecrease)
      .field("REDpowerupPlayerOwnFreeze", &P::REDpowerupPlayerOwnFreeze)
      .field("GREENpowerupPlayerOppFreeze", &P::GREENpowerupPlayerOppFreeze)
      .field("GREENpowerupBasketOwnDecrease", &P::GREENpowerupBasketOwnDecrease)
      .field("REDpowerupBasketOppDecrease", &P::REDpowerupBasketOppDecrease)
      .field("GREENpowerupBasketOppIncrease", &P::GREENpowerupBasketOppIncrease)
      .field("REDpowerupBasketOwnIncrease", &P::REDpowerupBasketOwnIncrease)
      .field("REDpowerupHeadOppIncrease", &P::REDpowerupHeadOppIncrease)
      .field("GREENpowerupHeadOwnIncrease", &P::GREENpowerupHeadOwnIncrease)
      .field("GREENpowerupHeadOppDecrease", &P::GREENpowerupHeadOppDecrease)
      .field("REDpowerupHeadOwnDecrease", &P::REDpowerupHeadOwnDecrease)
      .field("currentPowerUpList", &P::currentPowerUpList)
      .field("SpawnLocation", &P::SpawnLocation)
      .field("lastSpawnLocation", &P::lastSpawnLocation)
      .field("randlastSpawnLocation", &P::randlastSpawnLocation)
      .field("randYellow", &P::randYellow)
      .field("randRed", &P::randRed)
      .field("randGreen", &P::randGreen)
      .field("randYellowLast", &P::randYellowLast)
      .field("randRedLast", &P::randRedLast)
      .field("randGreenLast", &P::randGreenLast)
      .field("BallbigVector3", &P::BallbigVector3)
      .field("BallnormalVector3", &P::BallnormalVector3)
      .field("BallsmallVector3", &P::BallsmallVector3)
      .field("resetTimer", &P::resetTimer)
      .field("lastHit", &P::lastHit)
      .method("startpowerUpSpawn", &P::startpowerUpSpawn)
      .method("stoppowerUpSpawn", &P::stoppowerUpSpawn)
      .method("deleteCurrentPowerUps", &P::deleteCurrentPowerUps)
      .method("fullReset", &P::fullReset)
      .method("PlayerHeadIncrease", &P::PlayerHeadIncrease)
      .method("PlayerHeadDecrease", &P::PlayerHeadDecrease)
      .method("PlayerJumpIncrease", &P::PlayerJumpIncrease)
      .method("PlayerJumpDecrease", &P::PlayerJumpDecrease)
      .method("PlayerBasketIncrease", &P::PlayerBasketIncrease)
      .method("PlayerBasketDecrease", &P::PlayerBasketDecrease)
      .method("PlayerFreeze", &P::PlayerFreeze)
      .method("ballBig", &P::ballBig)
      .method("ballSmall", &P::ballSmall)
      .method("cancelHeadMeasures", &P::cancelHeadMeasures)
      .method("cancelBasketMeasures", &P::cancelBasketMeasures)
      .method("cancelPlayerJumpEffect", &P::cancelPlayerJumpEffect)
      .method("cancelPlayerFreeze", &P::cancelPlayerFreeze)
      .method("cancelBallMeasures", &P::cancelBallMeasures)
      .method("powerUpGenerator", &P::powerUpGenerator)
      .method("powerUp_PlayerHeadIncrease", &P::powerUp_PlayerHeadIncrease)
      .method("powerUp_PlayerHeadDecrease", &P::powerUp_PlayerHeadDecrease)
      .method("powerUp_PlayerJumpIncrease", &P::powerUp_PlayerJumpIncrease)
      .method("powerUp_PlayerJumpDecrease", &P::powerUp_PlayerJumpDecrease)
      .method("powerUp_BasketIncrease", &P::powerUp_BasketIncrease)
      .method("powerUp_BasketDecrease", &P::powerUp_BasketDecrease)
      .method("powerUp_PlayerFreeze", &P::powerUp_PlayerFreeze)
      .method("powerUp_BallBigger", &P::powerUp_BallBigger)
      .method("powerUp_BallSmaller", &P::powerUp_BallSmaller);
}

// Both objects are looked up by name once; OnTriggerEnter copes with either being absent.
void powerUps_Taken::Awake() {
  m = engine::FindComponent<BallMatchState>("MainObj");
  u = engine::FindComponent<powerUps_>("SoccerBall");
}

// Acts only on the ball, and only while the match has powerUps set. From the pick-up's name it
// finds the row, starts the effect and removes the pick-up.
void powerUps_Taken::OnTriggerEnter(engine::Collider& other) {
  BallMatchState* ms = m.get();
  if (!ms || !ms->powerUps || other.gameObject()->name() != "SoccerBall") return;
  engine::log().info("Ball triggered to powerup.");
  if (effectController* fx = ballgame::EffectSource()) fx->playPopTake();
  if (engine::GameObject* taken = ms->takenObj.get())
    ballgame::PlayEffect(*taken, other.transform()->position());
  powerUps_* pu = u.get();
  if (!pu) return;
  const ballgame::PickUpKind* kind = ballgame::PickUpByName(gameObject()->name());
  if (!kind || thisPowerUp != kind->colour) return;  // not of its colour: it stays
  if (kind->target == ballgame::Target::Ball) {
    pu->StopCoroutine("powerUp_BallBigger");
    pu->StopCoroutine("powerUp_BallSmaller");
    // The ball belongs to no side; blue is passed just because effectRoutine refuses a team that
    // is not a valid side.
    pu->StartCoroutine(ballgame::RoutineOf(kind->effect), ballgame::kBlue);
  } else {
    const int own = ballgame::SideOfText(pu->lastHit);
    // The side comes from lastHit, and 1 - own is the opponent. Example: blue hit last and the
    // ball takes REDpowerupHeadOppIncrease, whose target is Other, so red's heads grow. With a
    // negative side no effect starts, yet the pick-up is still used up.
    if (own >= 0) pu->startEffect(kind->effect, kind->target == ballgame::Target::Own ? own : 1 - own);
  }
  engine::Destroy(gameObject());
}

void powerUps_Taken::Describe(engine::Describer<powerUps_Taken>& d) {
  d.field("m", &powerUps_Taken::m).field("u", &powerUps_Taken::u).field("thisPowerUp", &powerUps_Taken::thisPowerUp);
}

}  // namespace game
