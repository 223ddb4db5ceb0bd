// Sound: clips, sources and the record of everything played.
//
// Headless, nothing is heard: every play is recorded by the audio service (clip, loudness, time)
// so tests can assert what would have been heard; the mixer comes with the window. A clip has a
// name and a length in seconds. A source plays one clip at a time (Play, Stop, looping) plus any
// number of overlapping one-shots; a one-shot's loudness is its volume scale (above 1 allowed)
// times the source's volume. A source that is disabled or on an inactive object plays nothing
// (logged). Sounds run in real time: the time scale does not slow them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/tween.h"

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  AudioClip() = default;
  AudioClip(std::string n, float seconds) : name(std::move(n)), length(seconds) {}
  bool empty() const { return name.empty(); }
  bool operator==(const AudioClip&) const = default;
};

template <>
struct FieldTraits<AudioClip> {
  static void copy(AudioClip& d, const AudioClip& s, const RefRemap&) { d = s; }
  static std::string dump(const AudioClip& c) {
    return c.empty() ? std::string("none") : "\"" + c.name + "\" (" + FormatFloat(c.length) + " s)";
  }
};

class AudioSource;

class AudioService final : public Service {
 public:
  struct Play {
    std::string clip;
    float clipLength = 0;
    float volume = 1;       // loudness: source volume × one-shot volume scale
    float volumeScale = 1;  // the one-shot's scale (1 for Play)
    float pitch = 1;
    bool oneShot = false;
    bool loop = false;
    double time = 0;        // real seconds since start
    double scaledTime = 0;  // game time
    std::uint64_t frame = 0;
    ObjectId source;
    std::string sourceName;  // the source's object name
  };

  explicit AudioService(Engine& engine) : engine_(engine) {}

  const std::vector<Play>& plays() const { return plays_; }
  // Plays of one clip, in order.
  std::vector<Play> playsOf(std::string_view clip) const;
  std::size_t count(std::string_view clip) const;
  void clear() { plays_.clear(); }
  // Plays at a point without a source (a one-shot at `volume`).
  void playClipAtPoint(const AudioClip& clip, Vector3 position, float volume = 1.0f);

  // Kept plays; the oldest are dropped past this many.
  static constexpr std::size_t kKept = 100000;
  void record(Play p);
  Engine& engine() { return engine_; }

 private:
  Engine& engine_;
  std::vector<Play> plays_;
};

AudioService& audio();

class AudioSource final : public Component {
  ENGINE_COMPONENT(AudioSource)
 public:
  AudioClip clip;
  bool playOnAwake = true;  // plays `clip` each time the source becomes active and enabled
  bool loop = false;
  bool mute = false;

  float volume() const { return volume_; }
  // Clamped to 0..1; a value that is not a number is refused (logged).
  void setVolume(float v);
  float pitch() const { return pitch_; }
  // Clamped to -3..3; a value that is not a number is refused (logged).
  void setPitch(float p);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
  // Whether the main clip is sounding (a looping clip until stopped; not while paused).
  bool isPlaying() const;
  // One-shots of this source still sounding.
  int oneShotsPlaying() const;
  // Seconds into the main clip.
  float time() const;
  // Fades the volume with a value tween (scaled time unless set otherwise on the handle).
  Tween fadeVolume(float to, float duration);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Describer<AudioSource>& d) {
    d.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute);
  }

 private:
  bool canPlay(const char* what, const AudioClip& c) const;
  double now() const;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool playing_ = false;
  bool paused_ = false;
  double startedAt_ = 0;   // real time the clip (re)started, shifted by pauses
  double pausedAt_ = 0;
  AudioClip playingClip_;
  struct Voice {
    double ends;
  };
  mutable std::vector<Voice> oneShots_;
};

}  // namespace engine
