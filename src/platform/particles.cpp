/*
 * Simulates particle systems by counting batches instead of tracking single particles. Play starts
 * emission with a burst, Update ages the batches and turns the rate into whole particles, and
 * spawn applies the particle cap for both, as it does for Emit. Lifetimes run on the system's own
 * clock, separate from the play time, so particles left after a plain Stop still expire. Starts,
 * stops and manual emits are recorded in the service's event list.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);
ENGINE_DEFAULT_SERVICE(ParticleService, 240);

ParticleService& particles() { return need(Engine::current().service<ParticleService>(), "particle service"); }

void ParticleService::record(Kind kind, const ParticleSystem& system, int count) {
  // Drops the oldest tenth (10000 events) in one go, so the costly shift of the vector is rare.
  if (events_.size() >= kKept) events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(kKept / 10));
  events_.push_back({kind, system.id(), system.name(), count, engine_.time().time(), engine_.time().frameCount()});
}

std::size_t ParticleService::playCount(std::string_view objectName) const {
  return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
    return e.kind == Kind::Play && e.objectName == objectName;
  }));
}

void ParticleSystem::setEmissionRate(float perSecond) {
  // The negated comparison also catches NaN, which fails every comparison. isfinite then rejects
  // infinity.
  if (!(perSecond >= 0) || !std::isfinite(perSecond)) {
    log().error("emission rate " + FormatFloat(perSecond) + " of " + describe() + " refused: it must be 0 or more");
    return;
  }
  emissionRate_ = perSecond;
}

void ParticleSystem::spawn(int count, double at) {
  if (count <= 0) return;
  // Particles beyond the cap are lost, not queued: with 990 of 1000 alive, a request for 30 adds
  // 10.
  const int room = std::max(0, maxParticles - particleCount());
  count = std::min(count, room);
  if (count <= 0) return;
  alive_.push_back({at + std::max(0.0f, startLifetime), count});
  emittedTotal_ += static_cast<std::uint64_t>(count);
}

int ParticleSystem::particleCount() const {
  int n = 0;
  for (const Batch& b : alive_) n += b.count;
  return n;
}

void ParticleSystem::Play() {
  if (!isActiveAndEnabled()) {
    log().info("particles of " + describe() + " not played: inactive or disabled");
    return;
  }
  // Resuming keeps the play time and the owed fraction, so there is no new burst and no Play
  // event.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (emitting_) return;  // already playing
  emitting_ = true;
  time_ = 0;
  carry_ = 0;
  particles().record(ParticleService::Kind::Play, *this);
  if (emissionEnabled) spawn(burst, clock_);
}

void ParticleSystem::Stop(bool clear) {
  const bool was = emitting_ || paused_;
  emitting_ = false;
  paused_ = false;
  if (clear) alive_.clear();
  if (was) particles().record(ParticleService::Kind::Stop, *this);
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  spawn(count, clock_);
  particles().record(ParticleService::Kind::Emit, *this, count);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  paused_ = false;
  alive_.clear();
}

void ParticleSystem::Update() {
  // The clock stands still while paused, so living particles do not age.
  if (paused_) return;
  // The engine:: prefix is required, because the member time() would hide the free function.
  const float dt = unscaledTime ? engine::time().unscaledDeltaTime() : engine::time().deltaTime();
  if (dt <= 0) return;
  clock_ += dt;
  while (!alive_.empty() && alive_.front().dies <= clock_) alive_.pop_front();
  if (!emitting_) return;
  double step = dt;
  if (!loop && time_ + step >= duration) {
    // Only the part of the frame inside duration emits: at 4.9 of 5 seconds, a 0.2 second frame
    // counts as 0.1.
    step = std::max(0.0, static_cast<double>(duration) - time_);
    emitting_ = false;
  }
  time_ += step;
  if (loop && duration > 0) time_ = std::fmod(time_, static_cast<double>(duration));
  if (emissionEnabled && emissionRate_ > 0) {
    // At rate 10 and 0.016 second frames, 0.16 is owed per frame. The seventh reaches 1.12, emits
    // one and carries 0.12.
    carry_ += static_cast<double>(emissionRate_) * step;
    // A hair of slack so that rate × time whole numbers are not lost to rounding.
    const double whole = std::floor(carry_ + 1e-6);
    carry_ = std::max(0.0, carry_ - whole);
    // Capped before the cast, since a huge rate could exceed the int range.
    spawn(static_cast<int>(std::min(whole, 1e6)), clock_);
  }
}

bool ParticleSystem::drawItem(DrawItem& item) const {
  const int n = particleCount();
  item.shape = VisualShape::Particles;
  item.color = startColor;
  item.size = {static_cast<float>(n), 0, 0};
  return n > 0;
}

}  // namespace engine
