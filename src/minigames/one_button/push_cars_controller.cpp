/*
 * Plays one character in whichever of the four push games is running, choosing by game type at
 * each press. Keys, scene buttons and bots all meet in moveTank, which acts on the press and
 * restarts the idle stop, and in releaseSteps, which puts the button up again. Between the two,
 * `rotateAvailable` tells the physics step and the step sound whether the button is held. Start
 * has to run before the first press, because it takes the start height that limits hops and the
 * balloon scale that pumps add to. Rope losses and the finish line test over() before they end the
 * match.
 */
#include "minigames/one_button/push_cars_controller.h"

#include <array>

#include "core/feedback.h"
#include "core/match_port.h"
#include "core/store_keys.h"
#include "minigames/one_button/one_button_core.h"
#include "minigames/character_layer.h"
#include "platform/input.h"
#include "platform/joints.h"
#include "platform/renderer.h"
#include "platform/tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PushCarsController);
ENGINE_REGISTER_COMPONENT(PushCarsController2);

namespace {

constexpr std::string_view kPrefix = "PushCars";
constexpr float kSwooshVolume = 0.35f;
constexpr float kCarHitVolume = 0.35f;
// Added, not multiplied: from a scale of 1, 86 pumps reach 99.9 and the 87th reaches 101.05, the
// first past the 100 that ends the match.
constexpr float kPumpStep = 1.15f;     // the balloon's growth of one pump on each axis
constexpr float kHopRise = 66.0f;      // a hop ends this far above where it began
constexpr float kHopHeight = 50.0f;    // ... over one arc this high
constexpr float kHopTime = 2.0f;
// With a start height of 0, a press at y 0.4 may hop and one at y 0.6 may not.
constexpr float kStandingSlack = 0.5f;  // how far above its start a player still stands
constexpr float kObstacleFirstWait = 3.0f;
constexpr float kObstacleLeftEnd = -400.0f;
constexpr float kObstacleRightEnd = 75.0f;

// Slots count from 1, as in the object names, while the port counts from 0: slot 4 reads index 3.
// The result can be null, so callers test it.
PushCarsController* PushAt(const MatchPort& gm, int slot) {
  return gm.player<PushCarsController>(Family::Push, slot - 1);
}

// The pull of one press in PullTheRope by the number of humans.
float PullFactor(int playerCount) {
  // One human and four humans share a factor just as they share a rope, since four characters hang
  // on it in both cases. With a press force of 10 they get 17.5, two humans 13.5 and three 15.5.
  switch (playerCount) {
    case 1:
    case 4: return 1.75f;
    case 2: return 1.35f;
    case 3: return 1.55f;
    default: return 1.0f;
  }
}

GameType TypeOf(const MatchPort& gm) { return gm.currentGameType(); }

}  // namespace

// Coroutines are started by text such as "Obs_Spawner" or "attackJumpNum", so the compiler does
// not notice when a method is renamed and its string is not.
void PushCarsController::Describe(engine::Describer<PushCarsController>& d) {
  DescribeOneButtonFields(d);
  d.field("sumoActive", &PushCarsController::sumoActive)
      .field("thisPushCar", &PushCarsController::thisPushCar)
      .field("SumoForwardSpeed", &PushCarsController::SumoForwardSpeed)
      .field("sumoWalkSound", &PushCarsController::sumoWalkSound)
      .field("obsLeft", &PushCarsController::obsLeft)
      .field("obsRight", &PushCarsController::obsRight)
      .field("ObsSpawnerstartWaiter", &PushCarsController::ObsSpawnerstartWaiter)
      .field("Rope_1_4Player", &PushCarsController::Rope_1_4Player)
      .field("Rope_2", &PushCarsController::Rope_2)
      .field("Rope_3", &PushCarsController::Rope_3)
      .field("swooshSound", &PushCarsController::swooshSound)
      .field("boomBalloonSound", &PushCarsController::boomBalloonSound)
      .field("thisBalloon", &PushCarsController::thisBalloon)
      .field("jumpParticle", &PushCarsController::jumpParticle)
      .field("thisBalloonScale", &PushCarsController::thisBalloonScale)
      .field("canJumpPlayerAttack", &PushCarsController::canJumpPlayerAttack)
      .field("hurtSound", &PushCarsController::hurtSound)
      .field("lastButtonClick", &PushCarsController::lastButtonClick)
      .method("moveTank", &PushCarsController::moveTank)
      .method("stopTank", &PushCarsController::stopTank)
      .method("scoreSumo", &PushCarsController::scoreSumo)
      .method("boomBalloonSoundPlay", &PushCarsController::boomBalloonSoundPlay)
      .method("disappaerBalloon", &PushCarsController::disappaerBalloon)
      .method("jumpUpDead", &PushCarsController::jumpUpDead)
      .method("DestroyTank", &PushCarsController::DestroyTank)
      .method("resetSumoPlayer", &PushCarsController::resetSumoPlayer)
      .method("winAnimationPlay", &PushCarsController::winAnimationPlay)
      .method("hurtSoundPlay", &PushCarsController::hurtSoundPlay)
      .method("winAnimation", &PushCarsController::winAnimation)
      .method("checkSpammerFalse", &PushCarsController::checkSpammerFalse)
      .method("TankMoveSound", &PushCarsController::TankMoveSound)
      .method("attackReflexNum", &PushCarsController::attackReflexNum)
      .method("attackJumpNum", &PushCarsController::attackJumpNum)
      .method("Obs_Spawner", &PushCarsController::Obs_Spawner)
      .method("AI_", &PushCarsController::AI_);
}

void PushCarsController::Start() {
  // The pose is saved ahead of the early returns below, so that each player has one to respawn at.
  SumoStartPosition = transform()->position();
  SumoStartRotation = transform()->rotation();
  // The type comes from the stored key and not from GM, which may still be unset here; the rope
  // branch tests GM for itself.
  const GameType type = GameTypeFromName(keys::kGameType.get());
  if (type == GameType::PumpUp) {
    if (engine::GameObject* balloon = thisBalloon.get()) {
      thisBalloonScale = balloon->transform()->localScale();
      // Set only once a real scale was read. Otherwise Update would write an unset scale to the
      // balloon on each frame.
      drivesBalloon_ = true;
    } else {
      engine::log().error(describe() + ": PumpUp without a balloon (thisBalloon)");
    }
  }
  // A single player runs the spawner; one on each player would send several streams of obstacles
  // across the stage.
  if (type == GameType::JumpUp && thisPlayerColor == kBlue) StartCoroutine("Obs_Spawner");
  if (type == GameType::PullTheRope) {
    fx::SetInteger(a, "WeaponType_int", 1);
    // The first player sets up the rope for everybody, so the others leave here.
    if (gameObject()->name() != "PushCars_1" || !GM) return;
    // The rope of the player count, and the joints of the players that hang on it.
    const int count = GM->playerCount;
    engine::GameObject* rope = nullptr;
    int hanging = 0;
    if (count == 1 || count == 4) rope = Rope_1_4Player.get(), hanging = 4;
    else if (count == 2) rope = Rope_2.get(), hanging = 2;
    else if (count == 3) rope = Rope_3.get(), hanging = 3;
    // A count outside 1 to 4 matches no rope, and no joint is touched.
    if (hanging == 0) return;
    if (!rope) {
      engine::log().error(describe() + ": no rope for " + std::to_string(count) + " players");
      return;
    }
    rope->SetActive(true);
    auto* ropeBody = rope->GetComponent<engine::Rigidbody>();
    for (int slot = 1; slot <= hanging; ++slot) {
      PushCarsController* p = PushAt(*GM, slot);
      auto* joint = p ? p->gameObject()->GetComponent<engine::SpringJoint>() : nullptr;
      if (!joint) {
        engine::log().error(describe() + ": PushCars_" + std::to_string(slot) + " has no spring joint for the rope");
        // One faulty player does not keep the rest off the rope.
        continue;
      }
      joint->connectedBody = ropeBody;
    }
  }
}

void PushCarsController::Update() {
  engine::Input& in = engine::input();
  const std::string& name = gameObject()->name();
  const engine::Key key = name == "PushCars_1" ? engine::Key::B : name == "PushCars_2" ? engine::Key::C : engine::Key::None;
  // Only the first two players have a key; for the others moveTank comes from a bound button or
  // from AI_.
  if (key != engine::Key::None) {
    if (in.getKeyDown(key)) moveTank();
    if (in.getKeyUp(key)) releaseSteps();
  }
  // The pump routine changes only the numbers `reflexAttackFactor` and `thisBalloonScale`; this
  // block carries them to the animator and the balloon on each frame.
  if (drivesBalloon_) {
    fx::SetBool(a, "Crouch_b", true);
    fx::SetInteger(a, "WeaponType_int", 1);
    fx::SetFloat(a, "Body_Vertical_f", reflexAttackFactor);
    if (engine::GameObject* balloon = thisBalloon.get()) balloon->transform()->setLocalScale(thisBalloonScale);
  }
}

void PushCarsController::FixedUpdate() { onebutton::StageStep(*this); }

void PushCarsController::OnCollisionEnter(const engine::Collision& collision) {
  // The car sound comes before the over() test and so still plays after the match has ended, while
  // a rope loss counts only during it.
  if (shape::Blocked(*this) || !collision.gameObject) return;
  onebutton::CarContactEnter(*this, collision, kCarHitVolume);
  if (!GM || collision.name() != "dead_Collider" || GM->over(Family::Push)) return;
  if (TypeOf(*GM) != GameType::PullTheRope) return;
  const std::string& me = gameObject()->name();
  // Odd slots are one side and even slots the other, and either member's touch loses for both.
  if (me == "PushCars_1" || me == "PushCars_3") ropeLost(true);
  else if (me == "PushCars_2" || me == "PushCars_4") ropeLost(false);
}

// Needs GM set, which OnCollisionEnter has tested. With `blueSide` true, slots 1 and 3 lose, slots
// 2 and 4 celebrate and the match goes to kRed.
void PushCarsController::ropeLost(bool blueSide) {
  MatchPort& gm = *GM;
  const int loser = blueSide ? 1 : 2, loserMate = blueSide ? 3 : 4;
  const int winner = blueSide ? 2 : 1, winnerMate = blueSide ? 4 : 3;
  gm.timerFadeOutFunc();
  PushCarsController* lost = PushAt(gm, loser);
  if (lost) {
    lost->hurtSoundPlay();
    // All three are hidden because the one in use depends on the player count. They are read from
    // the losing side's first player, so slot 2 needs these references set as well as slot 1.
    for (auto* rope : {lost->Rope_1_4Player.get(), lost->Rope_2.get(), lost->Rope_3.get()})
      if (rope) rope->SetActive(false);
  }
  gm.EndMatch("pushCarsGameEnd", std::string(blueSide ? kRed : kBlue));
  if (PushCarsController* w = PushAt(gm, winner)) w->winAnimationPlay();
  // The partner may be switched off in a smaller match, hence the test for an active object.
  if (PushCarsController* w = PushAt(gm, winnerMate); w && w->gameObject()->activeInHierarchy()) w->winAnimationPlay();
  for (int slot : {loser, loserMate})
    if (PushCarsController* p = PushAt(gm, slot); p && p->gameObject()->activeInHierarchy())
      character::SetBoxCollider(p->gameObject(), false);
  if (PushCarsController* w = PushAt(gm, winner)) shape::PlaySound(w->st, w->scoreSumoSound);
  for (std::string_view colour : kSlotColours) gm.clickTutorialDead(std::string(colour));
}

void PushCarsController::OnCollisionExit(const engine::Collision& collision) {
  onebutton::CarContactExit(*this, collision);
}

void PushCarsController::OnTriggerEnter(engine::Collider& other) {
  if (shape::Blocked(*this) || !GM || GM->over(Family::Push)) return;
  // "Obs" is the name Obs_Spawner gives each obstacle it creates; the two strings must agree.
  if (TypeOf(*GM) == GameType::JumpUp && other.gameObject()->name() == "Obs") jumpUpDead();
}

void PushCarsController::moveTank() {
  if (shape::Blocked(*this) || !sumoActive || !GM) return;
  MatchPort& gm = *GM;
  if (gm.over(Family::Push)) return;
  if (gm.isTutorialOpen) gm.clickTutorialDone(thisPlayerColor);
  switch (TypeOf(gm)) {
    case GameType::PushCars:
    case GameType::Reflex:
    case GameType::PullTheRope: {
      // A negative factor turns the push along `forward` into a pull backwards.
      const float pull = TypeOf(gm) == GameType::PullTheRope ? -PullFactor(gm.playerCount) : 1.0f;
      // Cleared before the step sound is started, because TankMoveSound plays nothing while the
      // button counts as up.
      rotateAvailable = false;
      StartCoroutine(shape::kWalkSoundRoutine);
      engine::need(m_Rigidbody, "m_Rigidbody").AddForce(transform()->forward() * (SumoForwardSpeed * pull));
      shape::SetSpeed(*this, shape::kMovingSpeed);
      // Each press starts the wait afresh: with 0.4 s, presses 0.3 s apart keep the character
      // moving, and it halts 0.4 s after the last one.
      onebutton::RestartIdleStop(*this);
      break;
    }
    case GameType::PumpUp:
      rotateAvailable = false;
      StartCoroutine("attackReflexNum");
      onebutton::RestartIdleStop(*this);
      break;
    case GameType::JumpUp:
      // A hop starts from the stage only: a hop from mid-air would end higher still, and a
      // player tapping on would climb away for good.
      if (canJumpPlayerAttack && transform()->position().y <= SumoStartPosition.y + kStandingSlack)
        StartCoroutine("attackJumpNum");
      onebutton::RestartIdleStop(*this);
      break;
    default: break;
  }
}

// There is no over() test here, unlike in moveTank, so a button held when the match ends can still
// come up.
void PushCarsController::releaseSteps() {
  if (shape::Blocked(*this) || !sumoActive) return;
  rotateAvailable = true;
  StopCoroutine(shape::kWalkSoundRoutine);
}

void PushCarsController::stopTank() { releaseSteps(); }

void PushCarsController::scoreSumo() { shape::PlaySound(st, scoreSumoSound); }

void PushCarsController::boomBalloonSoundPlay() {
  if (!GM || TypeOf(*GM) != GameType::PumpUp) return;
  // The burst and the balloon's going belong together: with sound effects off the balloon stays.
  if (!SoundEffectsOn()) return;
  shape::PlaySound(st, boomBalloonSound, 2.5f);
  disappaerBalloon();
}

void PushCarsController::disappaerBalloon() {
  if (!GM || TypeOf(*GM) != GameType::PumpUp) return;
  shape::PlaySound(st, boomBalloonSound, 3.0f);
  engine::GameObject* balloon = thisBalloon.get();
  auto* mesh = balloon ? balloon->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
  // Only the renderer goes off. The object stays, so `thisBalloon` remains valid for Update and
  // for the referee's hook.
  if (mesh) mesh->setEnabled(false);
  else engine::log().error(describe() + ": the balloon has no mesh renderer to hide");
}

void PushCarsController::jumpUpDead() { character::Destroy(*this); }

void PushCarsController::DestroyTank() { character::Destroy(*this); }

void PushCarsController::resetSumoPlayer() {
  character::Respawn(*this, kPrefix, SumoStartPosition, character::ButtonBack::Always);
}

void PushCarsController::winAnimationPlay() { onebutton::WinAnimationPlay(*this); }

void PushCarsController::hurtSoundPlay() { shape::PlaySound(st, hurtSound); }

// The name has to stay equal to kWinRoutine, by which each turn of the loop starts the next.
engine::Routine PushCarsController::winAnimation() { return onebutton::WinAnimationTurn(*this); }

engine::Routine PushCarsController::checkSpammerFalse() { return onebutton::IdleStop(*this); }

engine::Routine PushCarsController::TankMoveSound() {
  const float now = static_cast<float>(engine::time().time());
  // `lastButtonClick` holds the time of the last step sound, not of the last press, so quick
  // tapping cannot stack sounds closer than the gap.
  if (sumoActive && !rotateAvailable && now - lastButtonClick >= shape::kWalkTurnGap) {
    shape::PlaySound(st, sumoWalkSound, engine::prefs().getFloat(character::kWalkVolumeKey));
    lastButtonClick = now;
    co_await engine::WaitForSeconds(onebutton::SafeWait(sumoWalkSound.length));
  }
  co_await engine::NextFrame();
}

engine::Routine PushCarsController::attackReflexNum() {
  shape::PlaySound(st, swooshSound, kSwooshVolume);
  if (GM) GM->playGameClick2(thisPlayerColor);
  engine::TweenRunner& tw = engine::tweens();
  auto getFactor = [this] { return reflexAttackFactor; };
  auto setFactor = [this](float v) { reflexAttackFactor = v; };
  tw.value(this, getFactor, setFactor, -1.0f, 0.1f);
  // The target is worked out from the scale at the moment of the press: a balloon at 10 grows to
  // 11.15 on each axis within 0.1 s.
  tw.value(this, std::function<engine::Vector3()>([this] { return thisBalloonScale; }),
           std::function<void(engine::Vector3)>([this](engine::Vector3 v) { thisBalloonScale = v; }),
           thisBalloonScale + engine::Vector3{kPumpStep, kPumpStep, kPumpStep}, 0.1f);
  // As long as the tween above, so the body starts back towards 0 once it has reached -1.
  co_await engine::WaitForSeconds(0.1);
  tw.value(this, getFactor, setFactor, 0.0f, 0.1f);
  co_await engine::WaitForSeconds(0.1);
}

engine::Routine PushCarsController::attackJumpNum() {
  // Cleared before the first wait, so taps during the two seconds of the hop start no second one.
  canJumpPlayerAttack = false;
  shape::PlaySound(st, swooshSound, kSwooshVolume);
  const engine::Vector3 p = transform()->position();
  // From y 0 the hop ends at y 66, not back on the stage; moveTank's height test then holds off
  // the next hop until the player has come down.
  engine::tweens().jump(transform(), {p.x, p.y + kHopRise, p.z}, kHopHeight, 1, kHopTime);
  co_await engine::WaitForSeconds(kHopTime);
  if (engine::GameObject* effect = jumpParticle.get()) {
    const engine::Transform* t = effect->transform();
    if (engine::GameObject* landing = engine::Instantiate(*effect, t->position(), t->rotation()))
      landing->SetActive(true);
  }
  if (GM) GM->playGameClick3(thisPlayerColor);
  // This gives the hop back. A routine stopped before it would leave the player unable to jump.
  canJumpPlayerAttack = true;
}

// One turn sends one obstacle and then starts the next turn by name. After the first wait, a turn
// lasts 9 to 16 s: 8 to 14 of travel and 1 to 2 of pause.
engine::Routine PushCarsController::Obs_Spawner() {
  engine::Random& r = random();
  if (ObsSpawnerstartWaiter) {
    co_await engine::WaitForSeconds(kObstacleFirstWait);
    ObsSpawnerstartWaiter = false;
  }
  const bool left = r.range(0, 2) == 0;
  engine::GameObject* templ = (left ? obsLeft : obsRight).get();
  const float endX = left ? kObstacleLeftEnd : kObstacleRightEnd;
  const float travel = r.range(8.0f, 14.0f);
  if (templ) {
    engine::GameObject* obstacle =
        engine::Instantiate(*templ, templ->transform()->position(), engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    obstacle->SetActive(true);
    obstacle->setName("Obs");
    // The slide lasts exactly as long as the wait below, so the obstacle is removed as it arrives;
    // a shorter travel time means a faster obstacle.
    engine::tweens().moveX(obstacle->transform(), endX, travel).setEase(engine::Ease::Linear);
    // Held by reference over the wait, since the obstacle may be destroyed meanwhile and a plain
    // pointer would then dangle.
    engine::Ref<engine::GameObject> kept = obstacle;
    co_await engine::WaitForSeconds(travel);
    if (engine::GameObject* o = kept.get()) engine::Destroy(o);
  } else {
    engine::log().error(describe() + ": no obstacle template (obsLeft / obsRight)");
    // The travel time is waited out even without an obstacle, which keeps the error from being
    // logged in quick succession.
    co_await engine::WaitForSeconds(travel);
  }
  co_await engine::WaitForSeconds(r.range(1.0f, 2.0f));
  if (GM && !GM->over(Family::Push)) StartCoroutine("Obs_Spawner");
}

// Each turn picks one of two rhythms at even odds: a short press of 0.12 to 0.175 s, or one whose
// length depends on the bot difficulty. The pause after it runs even when the bot may not act, so
// before the match starts the routine idles instead of restarting without a delay.
engine::Routine PushCarsController::AI_() {
  engine::Random& r = random();
  auto mayAct = [this] { return sumoActive && GM && GM->GAMESTARTED_; };
  if (r.range(0, 2) == 1) {
    if (mayAct()) {
      moveTank();
      co_await engine::WaitForSeconds(r.range(0.12f, 0.175f));
      releaseSteps();
    }
    co_await engine::WaitForSeconds(r.range(0.1f, 0.125f));
  } else {
    if (mayAct()) {
      moveTank();
      const int level = shape::BotDifficulty();
      co_await engine::WaitForSeconds(shape::BotOpeningWait(*this, *GM, level, "0_05", "0_15"));
      releaseSteps();
    }
    co_await engine::WaitForSeconds(r.range(0.05f, 0.1f));
  }
  // The chain ends by itself once the match is over or GM is gone.
  if (GM && !GM->over(Family::Push)) StartCoroutine("AI_");
}

void PushCarsController2::OnTriggerEnter(engine::Collider& other) {
  if (shape::MultiplayerOn() || !GM || other.gameObject()->name() != "EndLine_") return;
  MatchPort& gm = *GM;
  // The first car over the line ends the match; a later one finds it over and changes nothing.
  if (gm.over(Family::Push)) return;
  gm.timerFadeOutFunc();
  // The winner is the car's own colour, so the match ends properly even if `thisPlayer` is unset;
  // only the jump loop and the sound are lost then.
  gm.EndMatch("pushCarsGameEnd", thisPlayerColor);
  if (engine::GameObject* player = thisPlayer.get()) {
    if (auto* c = player->GetComponent<PushCarsController>()) {
      c->winAnimationPlay();
      shape::PlaySound(c->st, c->scoreSumoSound);
    }
  } else {
    engine::log().error(describe() + ": the car's player (thisPlayer) is not set");
  }
  if (engine::GameObject* text = winnerTextObj.get()) text->SetActive(true);
  for (std::string_view colour : kSlotColours) gm.clickTutorialDead(std::string(colour));
}

}  // namespace game
