/*
 * Models playback by arithmetic on the unscaled clock: a source stores when its clip started, and
 * position and end are worked out from that when asked. Play and PlayOneShot check the source and
 * the clip, update the source's own state, then hand a filled record to the shared service, which
 * stamps the times and the frame. Stopping, pausing or changing the pitch later does not alter a
 * record already made.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);
ENGINE_DEFAULT_SERVICE(AudioService, 210);

AudioService& audio() { return need(Engine::current().service<AudioService>(), "audio service"); }

// ---- AudioService ----

void AudioService::record(Play p) {
  // Drops a tenth at once (10000 of 100000), so the costly shift of the vector comes once in 10000
  // plays instead of at each play past the limit.
  if (plays_.size() >= kKept) plays_.erase(plays_.begin(), plays_.begin() + static_cast<std::ptrdiff_t>(kKept / 10));
  p.time = engine_.time().unscaledTime();
  p.scaledTime = engine_.time().time();
  p.frame = engine_.time().frameCount();
  plays_.push_back(std::move(p));
}

std::vector<AudioService::Play> AudioService::playsOf(std::string_view clip) const {
  std::vector<Play> out;
  for (const Play& p : plays_)
    if (p.clip == clip) out.push_back(p);
  return out;
}

std::size_t AudioService::count(std::string_view clip) const {
  return static_cast<std::size_t>(std::count_if(plays_.begin(), plays_.end(), [&](const Play& p) { return p.clip == clip; }));
}

void AudioService::playClipAtPoint(const AudioClip& clip, Vector3, float volume) {
  if (clip.empty()) {
    engine_.log().error("a sound played at a point has no clip");
    return;
  }
  if (std::isnan(volume)) {
    engine_.log().error("sound \"" + clip.name + "\" at a point: the volume is not a number");
    return;
  }
  Play p;
  p.clip = clip.name;
  p.clipLength = clip.length;
  p.volume = std::max(0.0f, volume);
  // There is no source volume to multiply by, so loudness and scale are equal; values above 1 are
  // kept.
  p.volumeScale = p.volume;
  p.oneShot = true;
  record(std::move(p));
}

// ---- AudioSource ----

double AudioSource::now() const { return Engine::current().time().unscaledTime(); }

void AudioSource::setVolume(float v) {
  if (std::isnan(v)) {
    log().error("volume of " + describe() + " refused: not a number");
    return;
  }
  volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::setPitch(float p) {
  if (std::isnan(p)) {
    log().error("pitch of " + describe() + " refused: not a number");
    return;
  }
  pitch_ = std::clamp(p, -3.0f, 3.0f);
}

bool AudioSource::canPlay(const char* what, const AudioClip& c) const {
  // Checked before the clip, so an inactive source without a clip logs only the info line, not an
  // error.
  if (!isActiveAndEnabled()) {
    log().info(std::string(what) + " on " + describe() + " not played: the source is disabled or inactive");
    return false;
  }
  if (c.empty()) {
    log().error(std::string(what) + " on " + describe() + ": no clip");
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!canPlay("Play", clip)) return;
  playing_ = true;
  paused_ = false;
  startedAt_ = now();
  // A copy, so that assigning `clip` during playback does not change the length that isPlaying and
  // time measure against.
  playingClip_ = clip;
  AudioService::Play p;
  p.clip = clip.name;
  p.clipLength = clip.length;
  p.volume = mute ? 0.0f : volume_;
  p.pitch = pitch_;
  p.loop = loop;
  p.source = id();
  p.sourceName = name();
  audio().record(std::move(p));
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  if (playing_ && !paused_) {
    paused_ = true;
    pausedAt_ = now();
  }
}

void AudioSource::UnPause() {
  if (paused_) {
    paused_ = false;
    // Moves the start forward by the paused span: started at 10, paused at 12 and resumed at 15
    // gives 13, so 2 seconds have elapsed, as before the pause.
    startedAt_ += now() - pausedAt_;
  }
}

void AudioSource::PlayOneShot(const AudioClip& c, float volumeScale) {
  if (!canPlay("PlayOneShot", c)) return;
  if (std::isnan(volumeScale)) {
    log().error("PlayOneShot on " + describe() + ": the volume scale is not a number");
    return;
  }
  volumeScale = std::max(0.0f, volumeScale);
  const double speed = std::fabs(static_cast<double>(pitch_));
  // The end is fixed from the pitch of this moment: a 3 s clip at pitch -1.5 ends 2 s from now,
  // and at pitch 0 it never ends. Pause and Stop leave it alone; OnDisable clears the list.
  oneShots_.push_back({speed > 0 ? now() + static_cast<double>(c.length) / speed : INFINITY});
  AudioService::Play p;
  p.clip = c.name;
  p.clipLength = c.length;
  p.volumeScale = volumeScale;
  p.volume = mute ? 0.0f : volume_ * volumeScale;
  p.pitch = pitch_;
  p.oneShot = true;
  p.source = id();
  p.sourceName = name();
  audio().record(std::move(p));
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_) return false;
  if (loop) return true;
  const double speed = std::fabs(static_cast<double>(pitch_));
  // At zero speed the end is never reached, and returning here avoids dividing by zero.
  if (speed == 0) return true;
  return now() - startedAt_ < static_cast<double>(playingClip_.length) / speed;
}

int AudioSource::oneShotsPlaying() const {
  const double t = now();
  // Finished voices are dropped when someone asks, which is why this const method changes a
  // mutable list.
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [t](const Voice& v) { return v.ends <= t; }),
                  oneShots_.end());
  return static_cast<int>(oneShots_.size());
}

float AudioSource::time() const {
  if (!playing_) return 0.0f;
  const double elapsed = ((paused_ ? pausedAt_ : now()) - startedAt_) * std::fabs(static_cast<double>(pitch_));
  const double len = playingClip_.length;
  if (len <= 0) return 0.0f;
  // After 7 s at pitch 1, a 3 s clip reads 1 when looping and stays at 3 when not, because
  // reaching the end does not clear playing_.
  return static_cast<float>(loop ? std::fmod(elapsed, len) : std::min(elapsed, len));
}

Tween AudioSource::fadeVolume(float to, float duration) {
  // Each step goes through setVolume, so the fade obeys the same 0..1 clamp as a direct call.
  return tweens().value(this, [this] { return volume_; }, [this](float v) { setVolume(v); }, to, duration);
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() {
  Stop();
  oneShots_.clear();
}

}  // namespace engine
