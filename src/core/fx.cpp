/*
 * Guards sound and animator calls against a missing target: the miss is logged as an error and the
 * call dropped, so callers need no null check of their own.
 */
#include "core/fx.h"

#include <string>

namespace game::fx {

void PlayOneShot(AudioSource* source, const AudioClip& clip, float volume) {
  if (!source) {
    engine::log().error("sound \"" + clip.name + "\": no audio source is set");
    return;
  }
  source->PlayOneShot(clip, volume);
}

// Leaves the null test to the pointer overload, so both forms log alike.
void PlayOneShot(const engine::Ref<AudioSource>& source, const AudioClip& clip, float volume) {
  PlayOneShot(source.get(), clip, volume);
}

namespace {
// Logs a miss and still returns null, so each setter must test the result before using it.
Animator* Need(const engine::Ref<Animator>& animator, std::string_view name) {
  Animator* a = animator.get();
  if (!a) engine::log().error("animator parameter \"" + std::string(name) + "\": no animator is set");
  return a;
}
}  // namespace

void SetInteger(const engine::Ref<Animator>& animator, std::string_view name, int value) {
  if (Animator* a = Need(animator, name)) a->SetInteger(name, value);
}

void SetBool(const engine::Ref<Animator>& animator, std::string_view name, bool value) {
  if (Animator* a = Need(animator, name)) a->SetBool(name, value);
}

void SetFloat(const engine::Ref<Animator>& animator, std::string_view name, float value) {
  if (Animator* a = Need(animator, name)) a->SetFloat(name, value);
}

}  // namespace game::fx
