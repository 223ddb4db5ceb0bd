// The sound and animation kinds of the match code, and the two small checked calls that every
// part of it makes: a one-shot on a source that may be missing, an animator parameter on an
// animator that may be missing. A missing source or animator is a fault of the scene: it is
// logged and the match goes on.
#pragma once

#include <string_view>

#include "platform/animator.h"
#include "platform/audio.h"

namespace game::fx {

using AudioSource = engine::AudioSource;
using AudioClip = engine::AudioClip;
using Animator = engine::Animator;

// Plays `clip` once on `source` at `volume` (above 1 allowed).
void PlayOneShot(const engine::Ref<AudioSource>& source, const AudioClip& clip, float volume);
void PlayOneShot(AudioSource* source, const AudioClip& clip, float volume);

void SetInteger(const engine::Ref<Animator>& animator, std::string_view name, int value);
void SetBool(const engine::Ref<Animator>& animator, std::string_view name, bool value);
void SetFloat(const engine::Ref<Animator>& animator, std::string_view name, float value);

}  // namespace game::fx
