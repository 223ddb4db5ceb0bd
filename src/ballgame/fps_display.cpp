/*
 * Each frame target() picks a pose from camId and the kick-off state, and Update covers a fraction
 * of the remaining distance to it. The camera therefore slows as it arrives and turns smoothly
 * when the state changes. The shakes run separately through the tween system on the same
 * transform.
 */
#include "ballgame/fps_display.h"

#include <algorithm>

#include "ballgame/match_state.h"
#include "platform/shake.h"
#include "platform/tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::Awake() { m = engine::FindComponent<BallMatchState>("MainObj"); }

// The caller may use the pose only when this returns true.
bool FPSDisplay::target(Pose& out) const {
  const BallMatchState* ms = m.get();
  if (!ms) return false;
  // Blue is tested first, so it wins if both flags are set.
  const int state = ms->blueAttacking ? 1 : ms->redttacking ? 2 : 0;  // 0 idle
  out.rate = state == 0 ? 5.5f : 1.5f;
  if (camId == "ChaseCam1") {
    const engine::GameObject* ball = soccerBall.get();
    // A ball at height 7 or more lifts the camera from 12.7 to 13.5; a missing ball counts as low.
    const float h = ball && ball->transform()->position().y >= 7 ? 13.5f : 12.7f;
    // Idle shares blue's viewpoint; only red's kick-off moves the camera to positive z.
    out.position = {14.4f, h, state == 2 ? 13.12f : -13.12f};
    out.euler = {36, state == 2 ? -128.0f : -52.0f, 0};
    return true;
  }
  if (camId == "inGameCam1") {
    const engine::GameObject* b1 = blue1.get();
    const engine::GameObject* r1 = red1.get();
    if (state == 2) {
      // The camera stays 2 units behind the goalkeeper on his own goal's side: red at z = 9 gives
      // 11, while blue at -9 gives -11 below.
      out.position = {3.5f, 4.587f, (r1 ? r1->transform()->position().z : 0) + 2};
      out.euler = {22, -168, 0};
    } else {
      out.position = {state == 1 ? 3.5f : 2.84f, 4.587f, (b1 ? b1->transform()->position().z : 0) - 2};
      out.euler = {22, -18, 0};
    }
    return true;
  }
  return false;
}

void FPSDisplay::Update() {
  Pose pose;
  if (target(pose)) {
    // At 0.02 s per frame and rate 5.5 the step is 0.11 of the way. The clamp makes a very long
    // frame land on the pose instead of overshooting it.
    const float t = std::clamp(static_cast<float>(engine::time().deltaTime()) * pose.rate, 0.0f, 1.0f);
    engine::Vector3 p = transform()->position();
    transform()->setPosition(p + (pose.position - p) * t);
    transform()->setRotation(engine::Quaternion::Lerp(transform()->rotation(), engine::Quaternion::Euler(pose.euler), t));
  }
  // The sound sources follow even when camId selects no pose.
  if (engine::GameObject* sources = soundSources_.get()) sources->transform()->setPosition(transform()->position());
}

namespace {
void Shake(engine::Transform* t, float duration, float strength, int vibrato) {
  engine::ShakeSettings s;
  s.duration = duration;
  s.strength = {strength, strength, strength};
  s.vibrato = vibrato;
  s.randomness = 10;
  engine::tweens().shakePosition(t, s);
}
}  // namespace

void FPSDisplay::ShakeCam() { Shake(transform(), 1.35f, 1, 12); }
void FPSDisplay::ShakeCamDirek() { Shake(transform(), 0.2f, 0.5f, 6); }

void FPSDisplay::Describe(engine::Describer<FPSDisplay>& d) {
  d.field("camId", &FPSDisplay::camId)
      .field("soccerBall", &FPSDisplay::soccerBall)
      .field("soundSources_", &FPSDisplay::soundSources_)
      .field("blue1", &FPSDisplay::blue1)
      .field("red1", &FPSDisplay::red1)
      .field("m", &FPSDisplay::m)
      .method("ShakeCam", &FPSDisplay::ShakeCam)
      .method("ShakeCamDirek", &FPSDisplay::ShakeCamDirek);
}

}  // namespace game
