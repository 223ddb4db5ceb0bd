/*
 * Drives one runner of Run: moveTank sets it off, moveTank_2 flips its gravity and stopRunning
 * ends its race. FixedUpdate holds the x velocity while the object's ConstantForce pulls it to the
 * floor or the ceiling, on the side rotateDirection names. Triggers end the race, win it or boost
 * the speed. A bot flips from two sources, the timer in Update and the escape AI_ that a contact
 * starts, and both go through moveTank_2. runActive and startRunGame gate nearly all of this, and
 * a nonzero Online value switches off most of the local play.
 */
#include "minigames/one_button/run_controller.h"

#include "core/match_port.h"
#include "minigames/one_button/one_button_core.h"
#include "minigames/character_layer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RunController);

namespace {

constexpr std::string_view kPrefix = "Run";
constexpr float kContactVolume = 0.35f;
constexpr float kBotFlipEvery = 4.0f;   // seconds between a bot's periodic decisions
constexpr float kBoostBack = 2.25f;     // the boost's return to the runner's speed
constexpr float kBoostLock = 2.0f;      // no second boost before this
constexpr float kBotSpeeds[3] = {18.0f, 20.0f, 22.0f};

// Online play: 1 runs the reduced online branch, any other value but 0 does nothing.
int Online() { return character::MultiplayerValue(); }

}  // namespace

void RunController::Describe(engine::Describer<RunController>& d) {
  DescribeCharacterFields(d);
  d.field("tankName", &RunController::tankName)
      .field("runActive", &RunController::runActive)
      .field("rotateDirection", &RunController::rotateDirection)
      .field("sumoWalkSound", &RunController::sumoWalkSound)
      .field("boostSound", &RunController::boostSound)
      .field("tankFiring", &RunController::tankFiring)
      .field("lastAIStatement", &RunController::lastAIStatement)
      .field("startRunGame", &RunController::startRunGame)
      .field("runSpeedFactor", &RunController::runSpeedFactor)
      .field("runSpeedFactorX", &RunController::runSpeedFactorX)
      .field("runSpeedFactorY", &RunController::runSpeedFactorY)
      .field("lastButtonClick", &RunController::lastButtonClick)
      .field("stateAIEscape", &RunController::stateAIEscape)
      .field("canTakeFaster", &RunController::canTakeFaster)
      .field("runTurnFloatTime", &RunController::runTurnFloatTime)
      .method("scoreSumo", &RunController::scoreSumo)
      .method("entercrouchAnimPlayer", &RunController::entercrouchAnimPlayer)
      .method("exitcrouchAnimPlayer", &RunController::exitcrouchAnimPlayer)
      .method("moveTank", &RunController::moveTank)
      .method("moveTank_2", &RunController::moveTank_2)
      .method("stopTank", &RunController::stopTank)
      .method("stopTank_Win", &RunController::stopTank_Win)
      .method("winAnimationPlay", &RunController::winAnimationPlay)
      .method("sumoHitObjectPlay", &RunController::sumoHitObjectPlay)
      .method("DestroyTank", &RunController::DestroyTank)
      .method("playRunStart", &RunController::playRunStart)
      .method("TankMoveSound", &RunController::TankMoveSound)
      .method("takeFasterNum", &RunController::takeFasterNum)
      .method("AI_", &RunController::AI_);
}

// The character clone, before the first frame: copied from the dressed template at the start,
// after the count-down has given the template its uniform.
void RunController::Start() { character::CreateModel(*this); }

// Goes by tankName, not the object's name, and is false without a match, so callers may use GM
// once this has returned true.
bool RunController::playsAsBot() const { return GM && GM->isAI && character::IsBotSlotName(tankName, kPrefix); }

void RunController::setForce(bool on) {
  auto* force = gameObject()->GetComponent<engine::ConstantForce>();
  if (!force) {
    engine::log().error(describe() + ": the runner has no constant force");
    return;
  }
  // With runSpeedFactorY at -50, the floor side gives a y force of -50 and the ceiling side +50.
  // Switching off only disables the component; the next switch-on writes the force afresh for the
  // current side.
  if (on) force->force = {runSpeedFactorX, rotateDirection ? runSpeedFactorY : -runSpeedFactorY, 0.0f};
  force->setEnabled(on);
}

void RunController::Update() {
  // A bot's periodic flip.
  if (!playsAsBot() || !GM->GAMESTARTED_ || !runActive || !startRunGame || Online() != 0) return;
  const float now = static_cast<float>(engine::time().time());
  if (now - lastAIStatement < kBotFlipEvery) return;
  if (random().range(0, 10) < 8) moveTank_2();
  // Set whether or not the roll led to a flip, so the next decision is a full 4 s away. AI_ sets
  // it too, which keeps a periodic flip from following right after an escape.
  lastAIStatement = now;
}

void RunController::FixedUpdate() {
  if (Online() != 0 || !runActive || !startRunGame || !m_Rigidbody) return;
  const engine::Vector3 v = m_Rigidbody->velocity();
  // Written anew at each physics step, so neither the force's x part nor a bump changes the
  // running speed for long: a factor of 20 holds x at -20. The y and z speeds stay with the
  // physics, which lets the gravity flip work.
  m_Rigidbody->setVelocity({-runSpeedFactor, v.y, v.z});
}

void RunController::OnTriggerEnter(engine::Collider& other) {
  if (Online() != 0 || !runActive || !GM) return;
  const std::string& name = other.gameObject()->name();
  if (name == "Block_" && playsAsBot() && stateAIEscape) {
    // Cleared before the routine starts, so further contacts during an escape do not start a
    // second one; AI_ sets it again after its waits.
    stateAIEscape = false;
    StartCoroutine("AI_");
  }
  if (name == "deadTriggerAnchor") stopTank();
  if (name == "winTriggerAnchor")
    GM->roundPoint(MatchRound::RunFinish, std::string(ColourOfSlot(character::SlotOfName(tankName, kPrefix) - 1)));
  if (name == "Faster_" && canTakeFaster && runActive) {
    canTakeFaster = false;
    // Read before the doubling because it is the value the tween returns to: a factor of 20 jumps
    // to 40 and comes back to 20 over 2.25 s, with FixedUpdate applying each value on the way.
    const float speed = runSpeedFactor;
    runSpeedFactor *= 2.0f;
    engine::tweens().value(this, [this] { return runSpeedFactor; }, [this](float v) { runSpeedFactor = v; }, speed,
                           kBoostBack);
    shape::PlaySound(st, boostSound);
    shape::PlaySound(st, boostSound);
    StartCoroutine("takeFasterNum");
  }
}

void RunController::OnCollisionEnter(const engine::Collision& collision) {
  if (Online() != 0 || !runActive || !collision.gameObject) return;
  const std::string& name = collision.name();
  const bool runner = character::SlotOfName(name, kPrefix) != 0;
  // A block makes a sound only once the runner has set off, the map and other runners also before
  // that. The map never starts a bot's escape; blocks and runners do.
  if ((name == "Block_" && startRunGame) || name == "RunMap_" || runner) sumoHitObjectPlay();
  if ((name == "Block_" || runner) && playsAsBot() && stateAIEscape) {
    stateAIEscape = false;
    StartCoroutine("AI_");
  }
}

void RunController::scoreSumo() { shape::PlaySound(st, scoreSumoSound); }

// A runner beyond the player count never came into the scene: it has no character, and what the
// match does to all four (the crouch at the count-down, the stop of a draw) passes it by quietly.
bool RunController::absent() const { return !gameObject()->activeInHierarchy(); }

void RunController::entercrouchAnimPlayer() {
  if (!absent()) fx::SetBool(a, "Crouch_b", true);
}

void RunController::exitcrouchAnimPlayer() {
  if (!absent()) fx::SetBool(a, "Crouch_b", false);
}

void RunController::moveTank() {
  const int online = Online();
  if (!runActive || (online != 0 && online != 1)) return;
  startRunGame = true;
  setForce(true);
  // Online play stops here, without the animation speed or the walking sound. FixedUpdate does
  // nothing then either, so in this class the constant force alone moves the runner.
  if (online == 1) return;
  shape::SetSpeed(*this, shape::kMovingSpeed);
  StartCoroutine(shape::kWalkSoundRoutine);
}

void RunController::moveTank_2() {
  if (Online() != 0 || !runActive || !GM || GM->over(Family::Run)) return;
  MatchPort& gm = *GM;
  // In a game with bots only blue's flip closes the tutorial, since bots flip through this method
  // as well.
  if (gm.isTutorialOpen && (!gm.isAI || thisPlayerColor == kBlue)) gm.clickTutorialDone(thisPlayerColor);
  rotateDirection = !rotateDirection;
  gm.playGameClick2(thisPlayerColor);
  flip();
}

void RunController::flip() {
  // Tweens of the opposite flip may still be running on the same model and would pull against the
  // new ones.
  for (engine::Tween* t : {&runAnimUpPart_1, &runAnimUpPart_2, &runAnimDownPart_1, &runAnimDownPart_2}) t->kill();
  // A flip before the start changes only the side and the model; moveTank later applies the force
  // for whichever side is set by then. This also stands before the model check, so a runner
  // without a model still changes its gravity.
  if (startRunGame) setForce(true);
  engine::GameObject* model = lastCreatedDummySumo.get();
  if (!model) return;
  engine::TweenRunner& tw = engine::tweens();
  engine::Transform* t = model->transform();
  const float time = onebutton::SafeWait(runTurnFloatTime);
  if (rotateDirection) {
    runAnimDownPart_1 = tw.localRotate(t, engine::Vector3{0.0f, 0.0f, 0.0f}, time);
    runAnimDownPart_2 = tw.localMoveY(t, 0.0f, time);
  } else {
    // On the ceiling the model hangs upside down, turned 180 degrees about z and raised to a local
    // height of 10.
    runAnimUpPart_1 = tw.localRotate(t, engine::Vector3{0.0f, 0.0f, 180.0f}, time);
    runAnimUpPart_2 = tw.localMoveY(t, 10.0f, time);
  }
}

void RunController::stopTank() { stopRunning(true); }

void RunController::stopTank_Win() { stopRunning(false); }

void RunController::stopRunning(bool out) {
  const int online = Online();
  if (!runActive || (online != 0 && online != 1)) return;
  if (online == 1) {
    setForce(false);
    startRunGame = false;
    // The online branch leaves runActive true, so moveTank can set this runner off again.
    character::StopDead(*this);
    return;
  }
  startRunGame = false;
  if (!absent()) shape::SetSpeed(*this, 0.0f);
  if (GM) GM->clickTutorialDead(thisPlayerColor);
  // Makes a second stop return at the top, so the fail indicator and the hurt sound come once. It
  // is cleared before failIndicatorPlayer, so slotInPlay already answers false if the match asks
  // during that call.
  runActive = false;
  if (out) {
    if (GM) GM->failIndicatorPlayer(thisPlayerColor);
    shape::PlaySound(st, hitHurtSound);
    shape::PlaySound(st, hitHurtSound);
  }
  setForce(false);
  character::StopDead(*this);
  if (out) shape::DimButton(tankControlButton.get(), ShapeTraits::deadButtonAlpha);
  StopCoroutine(shape::kWalkSoundRoutine);
}

void RunController::winAnimationPlay() { fx::SetBool(a, "Jump_b", true); }

void RunController::sumoHitObjectPlay() {
  const float now = static_cast<float>(engine::time().time());
  // A contact within the gap stays silent and does not move the stored time, so steady bumping
  // still sounds once per gap.
  if (now - lastButtonClick < character::kContactSoundGap) return;
  shape::PlaySound(st, sumoHitSumo, kContactVolume);
  lastButtonClick = now;
}

void RunController::DestroyTank() {
  if (!GM) return;
  shape::DestroyOnce(*this, [this] { character::DeathEffects(*this, character::DeadBody::Kinematic); });
}

void RunController::playRunStart() {
  shape::PlaySound(st, tankFiring);
  shape::PlaySound(st, tankFiring);
}

// Plays the clip, waits out its length and starts itself again until the match is over. It does
// not look at runActive, so stopRunning has to stop it by name. The volume is read on each round,
// and a changed setting counts from the next clip.
engine::Routine RunController::TankMoveSound() {
  if (Online() != 0 || !GM || GM->over(Family::Run)) co_return;
  shape::PlaySound(st, sumoWalkSound, engine::prefs().getFloat(character::kWalkVolumeKey));
  co_await engine::WaitForSeconds(onebutton::SafeWait(sumoWalkSound.length));
  // A clip of no length still gives the frame back before the next step.
  co_await engine::NextFrame();
  StartCoroutine(shape::kWalkSoundRoutine);
}

engine::Routine RunController::takeFasterNum() {
  co_await engine::WaitForSeconds(kBoostLock);
  canTakeFaster = true;
}

// One contact gives one run: unlike the Reflex bot's routine, this one does not start itself
// again.
engine::Routine RunController::AI_() {
  engine::Random& r = random();
  if (runActive && startRunGame && GM && GM->GAMESTARTED_) {
    co_await engine::WaitForSeconds(r.range(0.05f, 0.25f));
    moveTank_2();
    const int level = shape::BotDifficulty();
    // Difficulty 0, 1 or 2 gives a speed of 18, 20 or 22; any other level keeps the present speed
    // and must not index the table.
    if (level >= 0 && level <= 2) runSpeedFactor = kBotSpeeds[level];
    co_await engine::WaitForSeconds(shape::BotOpeningWait(*this, *GM, level, "0_25", "0_5"));
    stateAIEscape = true;
    lastAIStatement = static_cast<float>(engine::time().time());
  }
  co_await engine::WaitForSeconds(r.range(0.1f, 0.4f));
}

}  // namespace game
