// Particle systems, headless: emission is counted, not drawn.
//
// A system plays for `duration` seconds (then stops emitting unless it loops), emits
// `emissionRate` particles per second plus `burst` at each start of play, and each particle lives
// `startLifetime` seconds. With `playOnAwake` it plays each time it becomes active and enabled,
// so a clone of an active system plays at once. Every Play, Stop and Emit is recorded by the
// particle service. Time is scaled unless `unscaledTime`.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui_visual.h"

namespace engine {

class ParticleSystem;

class ParticleService final : public Service {
 public:
  enum class Kind { Play, Stop, Emit };
  struct Event {
    Kind kind;
    ObjectId system;
    std::string objectName;
    int count = 0;    // Emit: particles emitted
    double time = 0;  // game time
    std::uint64_t frame = 0;
  };
  explicit ParticleService(Engine& engine) : engine_(engine) {}
  const std::vector<Event>& events() const { return events_; }
  std::size_t playCount(std::string_view objectName) const;
  void clear() { events_.clear(); }
  void record(Kind kind, const ParticleSystem& system, int count = 0);

  static constexpr std::size_t kKept = 100000;

 private:
  Engine& engine_;
  std::vector<Event> events_;
};

ParticleService& particles();

class ParticleSystem final : public Component, public Drawable {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  int burst = 0;
  int maxParticles = 1000;
  bool unscaledTime = false;
  Color startColor = Color::white();

  float emissionRate() const { return emissionRate_; }
  // Particles per second; a negative or non-number rate is refused (logged).
  void setEmissionRate(float perSecond);
  bool emissionEnabled = true;

  void Play();
  void Stop(bool clear = false);
  void Clear() { alive_.clear(); }
  void Pause() { paused_ = true; }
  void Emit(int count);
  // Emitting, or still showing particles.
  bool isPlaying() const { return emitting_ || (!paused_ && !alive_.empty()); }
  bool isEmitting() const { return emitting_; }
  bool isPaused() const { return paused_; }
  int particleCount() const;
  // Seconds into the current play (wrapping while it loops).
  float time() const { return static_cast<float>(time_); }
  std::uint64_t emittedTotal() const { return emittedTotal_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool drawItem(DrawItem& item) const override;

  static void Describe(Describer<ParticleSystem>& d) {
    d.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("emissionRate", &ParticleSystem::emissionRate_)
        .field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .field("burst", &ParticleSystem::burst)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("unscaledTime", &ParticleSystem::unscaledTime)
        .field("startColor", &ParticleSystem::startColor);
  }

 private:
  void spawn(int count, double at);
  double clock_ = 0;  // the system's own running time (for lifetimes)
  double time_ = 0;
  float emissionRate_ = 10.0f;
  double carry_ = 0;  // fraction of a particle owed by the rate
  bool emitting_ = false;
  bool paused_ = false;
  struct Batch {
    double dies;
    int count;
  };
  std::deque<Batch> alive_;
  std::uint64_t emittedTotal_ = 0;
};

}  // namespace engine
