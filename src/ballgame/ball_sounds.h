// The ball game's sound objects and its two crowds.
//
// effectController (on the object named and tagged "effectSource") and effectControllerBall (on
// the object tagged "effectSourceBall") play one-shots on their own audio source; they do not read
// the effects switch: the switch enables or disables these audio sources, and a disabled source
// plays nothing. Four sounds are guarded: a flag closed for a while after each playback, requests
// meanwhile dropped (one guard helper, `GuardedPlay`).
//
// crowdControl (on "PluginDeposu") bobs the blue and the red stand for the whole scene, one stroke
// taking `blueCrowdSpeed` / `redCrowdSpeed` seconds; a goal makes the scoring stand bob fast.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"

namespace game {

namespace ballgame {
// Plays `clip` `times` times at once on the audio source of `host`'s object (nothing when the
// source is missing or disabled).
void PlayTimes(const engine::Component& host, const engine::AudioClip& clip, int times);
// The guard of one sound: nothing while `flag` is false; else one playback, then the guard's
// routine (started by name) closes the flag for its time.
void GuardedPlay(engine::Component& host, bool flag, const engine::AudioClip& clip, const char* guardRoutine);
// The guard's routine: flag false, `seconds` of scaled time, flag true.
engine::Routine CloseFor(bool& flag, float seconds);
}  // namespace ballgame

class effectController;
class effectControllerBall;
namespace ballgame {
// The sound components of the active objects tagged "effectSource" and "effectSourceBall"
// (found again only when the one found last is gone or no longer so tagged), or nullptr.
effectController* EffectSource();
effectControllerBall* EffectSourceBall();
}  // namespace ballgame

class effectController : public engine::Component {
  ENGINE_COMPONENT(effectController)
 public:
  bool isAvailableJump = true;
  engine::AudioClip Click, Jump, potayaCarpma, bigwin, cspend, kafaPunch, hakemDudukKisa, hakemDudukMacSonu,
      multiClick, popInst, popTake;
  std::vector<engine::AudioClip> punchs;
  engine::AudioClip jumpDownSound, swooshBacak1;

  void PlayClick() { ballgame::PlayTimes(*this, Click, 1); }
  void PlayJump() { ballgame::GuardedPlay(*this, isAvailableJump, Jump, "fixerJump"); }
  void playJumpUp() { ballgame::PlayTimes(*this, swooshBacak1, 1); }
  void playJumpDown() { ballgame::PlayTimes(*this, jumpDownSound, 1); }
  void playPunch();
  void PlaykafaPunch() { ballgame::PlayTimes(*this, kafaPunch, 1); }
  void PlayhakemDudukKisa() { ballgame::PlayTimes(*this, hakemDudukKisa, 1); }
  void PlaymacSonu() { ballgame::PlayTimes(*this, hakemDudukMacSonu, 2); }
  void playPopInst() { ballgame::PlayTimes(*this, popInst, 3); }
  void playPopTake() { ballgame::PlayTimes(*this, popTake, 3); }
  void playMultiClick() { ballgame::PlayTimes(*this, multiClick, 3); }
  void bigwingold() { ballgame::PlayTimes(*this, bigwin, 1); }
  void unlockedform() { ballgame::PlayTimes(*this, bigwin, 1); }
  void coin_spending() { ballgame::PlayTimes(*this, cspend, 9); }
  void PotayaCarpma() { ballgame::PlayTimes(*this, potayaCarpma, 1); }
  engine::Routine fixerJump() { return ballgame::CloseFor(isAvailableJump, 0.01f); }

  static void Describe(engine::Describer<effectController>& d);
};

class BallMatchState;

class effectControllerBall : public engine::Component {
  ENGINE_COMPONENT(effectControllerBall)
 public:
  bool isAvailableBall = true, isAvailableBall2 = true, isAvailableBall3 = true;
  engine::AudioClip ballSek1, ballSek2, ballSek3, ballShootSound, macBitti, potayaCarpma, basket_, topDirek1,
      topYereCarma;
  engine::Ref<BallMatchState> m;

  void BallKickSound() { ballgame::GuardedPlay(*this, isAvailableBall2, ballShootSound, "fixerBallHit2"); }
  void PlayTopYereCarpma() { ballgame::GuardedPlay(*this, isAvailableBall3, topYereCarma, "fixerBallHit3"); }
  void PlayTopDirek() { ballgame::PlayTimes(*this, topDirek1, 1); }
  void PlayBasket() { ballgame::PlayTimes(*this, basket_, 1); }
  void PlayBallHit();
  void MacBitti() { ballgame::PlayTimes(*this, macBitti, 1); }
  void PotayaCarpma() { ballgame::PlayTimes(*this, potayaCarpma, 1); }
  engine::Routine fixerBallHit() { return ballgame::CloseFor(isAvailableBall, 0.025f); }
  engine::Routine fixerBallHit2() { return ballgame::CloseFor(isAvailableBall2, attackGuardSeconds()); }
  engine::Routine fixerBallHit3() { return ballgame::CloseFor(isAvailableBall3, attackGuardSeconds()); }

  static void Describe(engine::Describer<effectControllerBall>& d);

 private:
  // 0.15 s while a side is attacking, else 1 s.
  float attackGuardSeconds() const;
};

class crowdControl : public engine::Component {
  ENGINE_COMPONENT(crowdControl)
 public:
  engine::Ref<engine::GameObject> crowd1, crowd2, crowd1_1, crowd2_1;
  float blueCrowdSpeed = 0.6f;
  float redCrowdSpeed = 0.6f;

  void Start() override;
  engine::Routine startCrowds();
  engine::Routine crowdPlaying_Blue(float time);
  engine::Routine crowdPlaying_Red(float time);

  static void Describe(engine::Describer<crowdControl>& d);
};

}  // namespace game
