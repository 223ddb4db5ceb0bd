/*
 * Plays the ball game's one-shot sounds, finds the components that play them, and keeps two crowd
 * stands bobbing. Playback goes through PlayTimes, which needs an enabled audio source on the
 * component's own object. A guarded sound pairs a bool with a routine started by name: the request
 * reads the flag, the routine closes it and later reopens it. The crowd runs apart from this:
 * Start launches one routine that starts two endless ones, which restart themselves by name.
 */
#include "ballgame/ball_sounds.h"

#include "ballgame/match_state.h"
#include "platform/tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(effectController);
ENGINE_REGISTER_COMPONENT(effectControllerBall);
ENGINE_REGISTER_COMPONENT(crowdControl);

namespace ballgame {

// Copies of a clip started with PlayOneShot overlap, so a higher count makes the sound louder, not
// longer. A count of zero or less plays nothing.
void PlayTimes(const engine::Component& host, const engine::AudioClip& clip, int times) {
  engine::AudioSource* source = host.GetComponent<engine::AudioSource>();
  if (!source || !source->isActiveAndEnabled()) return;
  for (int i = 0; i < times; ++i) source->PlayOneShot(clip);
}

// The flag comes in by value, so this call cannot close it: guardRoutine must name the host's
// routine that closes that same flag, or repeats are not held back. The routine starts even when
// PlayTimes found no usable source.
void GuardedPlay(engine::Component& host, bool flag, const engine::AudioClip& clip, const char* guardRoutine) {
  if (!flag) return;
  PlayTimes(host, clip, 1);
  host.StartCoroutine(guardRoutine);
}

// Keeps a reference across the wait, so the flag must outlive the routine; the callers here pass
// members of their own component.
engine::Routine CloseFor(bool& flag, float seconds) {
  flag = false;
  co_await engine::WaitForSeconds(seconds);
  flag = true;
}

namespace {
template <class T>
T* Tagged(engine::Ref<T>& cache, const char* tag) {
  T* c = cache.get();
  // The cached component serves only while its object is active and still carries the tag. A
  // failed search stores null, so the next call searches again.
  if (c && c->gameObject()->activeInHierarchy() && c->gameObject()->CompareTag(tag)) return c;
  engine::GameObject* o = engine::FindWithTag(tag);
  c = o ? o->GetComponent<T>() : nullptr;
  cache = c;
  return c;
}
}  // namespace

effectController* EffectSource() {
  // Static, so it lasts across scenes; Tagged checks it on every call before using it.
  static engine::Ref<effectController> cache;
  return Tagged(cache, "effectSource");
}

effectControllerBall* EffectSourceBall() {
  static engine::Ref<effectControllerBall> cache;
  return Tagged(cache, "effectSourceBall");
}

}  // namespace ballgame

void effectController::playPunch() {
  if (punchs.empty()) {
    engine::log().error("effectController: no punch sounds are set");
    return;
  }
  // The upper bound is exclusive: three sounds give 0, 1 or 2. An empty list has no index to draw,
  // hence the early return.
  int i = random().range(0, static_cast<int>(punchs.size()));
  ballgame::PlayTimes(*this, engine::at(punchs, i), 3);
}

void effectController::Describe(engine::Describer<effectController>& d) {
  d.field("isAvailableJump", &effectController::isAvailableJump)
      .field("Click", &effectController::Click)
      .field("Jump", &effectController::Jump)
      .field("potayaCarpma", &effectController::potayaCarpma)
      .field("bigwin", &effectController::bigwin)
      .field("cspend", &effectController::cspend)
      .field("kafaPunch", &effectController::kafaPunch)
      .field("hakemDudukKisa", &effectController::hakemDudukKisa)
      .field("hakemDudukMacSonu", &effectController::hakemDudukMacSonu)
      .field("multiClick", &effectController::multiClick)
      .field("popInst", &effectController::popInst)
      .field("popTake", &effectController::popTake)
      .field("punchs", &effectController::punchs)
      .field("jumpDownSound", &effectController::jumpDownSound)
      .field("swooshBacak1", &effectController::swooshBacak1)
      .method("PlayClick", &effectController::PlayClick)
      .method("PlayJump", &effectController::PlayJump)
      .method("playJumpUp", &effectController::playJumpUp)
      .method("playJumpDown", &effectController::playJumpDown)
      .method("playPunch", &effectController::playPunch)
      .method("PlaykafaPunch", &effectController::PlaykafaPunch)
      .method("PlayhakemDudukKisa", &effectController::PlayhakemDudukKisa)
      .method("PlaymacSonu", &effectController::PlaymacSonu)
      .method("playPopInst", &effectController::playPopInst)
      .method("playPopTake", &effectController::playPopTake)
      .method("playMultiClick", &effectController::playMultiClick)
      .method("bigwingold", &effectController::bigwingold)
      .method("unlockedform", &effectController::unlockedform)
      .method("coin_spending", &effectController::coin_spending)
      .method("PotayaCarpma", &effectController::PotayaCarpma)
      .method("fixerJump", &effectController::fixerJump);
}

// Writes out the steps of GuardedPlay so that the flag is tested before a clip is drawn; a dropped
// request uses up no random number.
void effectControllerBall::PlayBallHit() {
  if (!isAvailableBall) return;
  const engine::AudioClip* clips[3] = {&ballSek1, &ballSek2, &ballSek3};
  ballgame::PlayTimes(*this, *clips[random().range(0, 3)], 1);
  StartCoroutine("fixerBallHit");
}

float effectControllerBall::attackGuardSeconds() const {
  // Without a match state the long guard of 1 s applies. The value is read when the guard routine
  // is created, so an attack starting during the wait does not shorten it.
  const BallMatchState* ms = m.get();
  return ms && (ms->redttacking || ms->blueAttacking) ? 0.15f : 1.0f;
}

void effectControllerBall::Describe(engine::Describer<effectControllerBall>& d) {
  d.field("isAvailableBall", &effectControllerBall::isAvailableBall)
      .field("isAvailableBall2", &effectControllerBall::isAvailableBall2)
      .field("isAvailableBall3", &effectControllerBall::isAvailableBall3)
      .field("ballSek1", &effectControllerBall::ballSek1)
      .field("ballSek2", &effectControllerBall::ballSek2)
      .field("ballSek3", &effectControllerBall::ballSek3)
      .field("ballShootSound", &effectControllerBall::ballShootSound)
      .field("macBitti", &effectControllerBall::macBitti)
      .field("potayaCarpma", &effectControllerBall::potayaCarpma)
      .field("basket_", &effectControllerBall::basket_)
      .field("topDirek1", &effectControllerBall::topDirek1)
      .field("topYereCarma", &effectControllerBall::topYereCarma)
      .field("m", &effectControllerBall::m)
      .method("BallKickSound", &effectControllerBall::BallKickSound)
      .method("PlayTopYereCarpma", &effectControllerBall::PlayTopYereCarpma)
      .method("PlayTopDirek", &effectControllerBall::PlayTopDirek)
      .method("PlayBasket", &effectControllerBall::PlayBasket)
      .method("PlayBallHit", &effectControllerBall::PlayBallHit)
      .method("MacBitti", &effectControllerBall::MacBitti)
      .method("PotayaCarpma", &effectControllerBall::PotayaCarpma)
      .method("fixerBallHit", &effectControllerBall::fixerBallHit)
      .method("fixerBallHit2", &effectControllerBall::fixerBallHit2)
      .method("fixerBallHit3", &effectControllerBall::fixerBallHit3);
}

void crowdControl::Start() { StartCoroutine("startCrowds"); }

engine::Routine crowdControl::startCrowds() {
  StartCoroutine("crowdPlaying_Blue", blueCrowdSpeed);
  // Red starts 0.12 s after blue, a fifth of the default 0.6 s stroke, so the stands do not move
  // in step.
  co_await engine::WaitForSeconds(0.12);
  StartCoroutine("crowdPlaying_Red", redCrowdSpeed);
}

namespace {
void Stroke(const engine::Ref<engine::GameObject>& o, engine::Vector3 to, float time) {
  if (engine::GameObject* g = o.get()) engine::tweens().localMove(g->transform(), to, time).setEase(engine::Ease::Linear);
}
}  // namespace

// The two parts move against each other: crowd1 drops to -12.32 while crowd1_1 rises to -9.74,
// then both reverse. Each wait equals the stroke time, so a full cycle at 0.6 takes 1.2 s.
engine::Routine crowdControl::crowdPlaying_Blue(float time) {
  Stroke(crowd1, {-7.6f, -12.32f, 14.9f}, time);
  Stroke(crowd1_1, {-8.490974f, -9.740001f, 13.16f}, time);
  co_await engine::WaitForSeconds(time);
  Stroke(crowd1, {-7.6f, -12.22f, 14.9f}, time);
  Stroke(crowd1_1, {-8.490974f, -9.81f, 13.16f}, time);
  co_await engine::WaitForSeconds(time);
  // Reads the field again, so a changed speed applies from the next cycle, while `time` holds for
  // the current one.
  StartCoroutine("crowdPlaying_Blue", blueCrowdSpeed);
}

engine::Routine crowdControl::crowdPlaying_Red(float time) {
  Stroke(crowd2, {-30.83f, -12.32f, 14.9f}, time);
  Stroke(crowd2_1, {-8.39214f, -9.739999f, 13.14205f}, time);
  co_await engine::WaitForSeconds(time);
  Stroke(crowd2, {-30.83f, -12.22f, 14.9f}, time);
  Stroke(crowd2_1, {-8.39214f, -9.8f, 13.14205f}, time);
  co_await engine::WaitForSeconds(time);
  StartCoroutine("crowdPlaying_Red", redCrowdSpeed);
}

// The crowd routines are started by these names, so renaming one means changing the StartCoroutine
// strings as well.
void crowdControl::Describe(engine::Describer<crowdControl>& d) {
  d.field("crowd1", &crowdControl::crowd1)
      .field("crowd2", &crowdControl::crowd2)
      .field("crowd1_1", &crowdControl::crowd1_1)
      .field("crowd2_1", &crowdControl::crowd2_1)
      .field("blueCrowdSpeed", &crowdControl::blueCrowdSpeed)
      .field("redCrowdSpeed", &crowdControl::redCrowdSpeed)
      .method("startCrowds", &crowdControl::startCrowds)
      .method("crowdPlaying_Blue", &crowdControl::crowdPlaying_Blue)
      .method("crowdPlaying_Red", &crowdControl::crowdPlaying_Red);
}

}  // namespace game
