/*
 * Plays one pass of a fading engine sound and a random horn for its host component. HornPass runs
 * the steps with random waits between them, and a looping pass ends by having the host start the
 * routine again by name. The helpers reach the host's source, clips and fade through references,
 * so a change made during a wait counts at the next step.
 */
#include "minigames/traffic/traffic_horn.h"

#include "core/feedback.h"
#include "platform/easing.h"

namespace game::traffic {

void OnceLog::error(const engine::Component& host, const std::string& line) {
  if (said_.insert(line).second) engine::log().error(host.describe() + ": " + line);
}

namespace {

// The engine sound: the fade stopped, the volume set, the clip once, a new fade to silence.
void StartEngineSound(engine::Component& host, const HornParts& parts, const HornOptions& options) {
  engine::AudioSource* source = parts.source.get();
  if (!source) {
    parts.log.error(host, "no audio source for the engine sound and the horns");
    return;
  }
  // A looping pass comes round again after 3 to 5.4 s, while a fade lasts 15 s. An old fade left
  // running would pull the volume down against the new one.
  parts.fade.kill();
  source->setVolume(options.sourceVolume);
  if (parts.engineClip.empty()) parts.log.error(host, "no engine sound clip");
  else source->PlayOneShot(parts.engineClip, options.engineScale);
  parts.fade = source->fadeVolume(0.0f, kHornFadeSeconds);
  parts.fade.setEase(engine::Ease::OutCubic);
}

void SetLight(const HornParts& parts, bool on) {
  if (!parts.light) return;
  if (engine::GameObject* light = parts.light->get()) light->SetActive(on);
}

// One horn clip drawn from the list, at a random scale.
void PlayHorn(engine::Component& host, const HornParts& parts) {
  engine::AudioSource* source = parts.source.get();
  const float scale = host.random().range(0.5f, 0.75f);
  if (parts.horns.empty()) {
    parts.log.error(host, "no horn sounds");
    return;
  }
  const int index = host.random().range(0, static_cast<int>(parts.horns.size()));
  if (!source) {
    parts.log.error(host, "no audio source for the engine sound and the horns");
    return;
  }
  source->PlayOneShot(parts.horns[static_cast<std::size_t>(index)], scale);
}

}  // namespace

// `parts` is copied into the routine but still refers to the host's fields, so these must outlive
// the pass.
engine::Routine HornPass(engine::Component& host, HornParts parts, HornOptions options) {
  engine::Random& r = host.random();
  if (SoundEffectsOn()) StartEngineSound(host, parts, options);
  co_await engine::WaitForSeconds(r.range(1.5f, 2.5f));
  if (SoundEffectsOn()) {
    SetLight(parts, true);
    PlayHorn(host, parts);
    co_await engine::WaitForSeconds(r.range(0.1f, 0.4f));
    // Not tied to the effects setting, so switching effects off during the flash cannot leave the
    // light on.
    SetLight(parts, false);
    if (!options.loops) co_return;
  } else if (!options.loops) {
    co_return;
  }
  co_await engine::WaitForSeconds(r.range(1.5f, 2.5f));
  host.StartCoroutine(options.routine);
}

}  // namespace game::traffic
