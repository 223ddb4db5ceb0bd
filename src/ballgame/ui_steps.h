// Small steps of the ball game's screens: objects found by name (a missing one logs one line and
// the step is skipped), fades, slides, scale tweens, label texts and sprites.
#pragma once

#include <string>
#include <string_view>

#include "platform/curve.h"
#include "platform/engine.h"

namespace game::ballgame {

// The active object of that name; logs "ball game: no object ..." and gives nullptr when none.
engine::GameObject* Named(std::string_view name);
// Widget alpha tween of the named object (or of `o`).
void Fade(std::string_view name, float alpha, float seconds);
void Fade(engine::GameObject* o, float alpha, float seconds);
// Widget position tween to a local position, shaped by `curve` when it has keys.
void Slide(std::string_view name, engine::Vector3 to, float seconds, const engine::AnimationCurve& curve);
void Slide(engine::GameObject* o, engine::Vector3 to, float seconds, const engine::AnimationCurve& curve);
// Local-scale tween.
void ScaleTo(std::string_view name, engine::Vector3 to, float seconds);
// The text of the label on `o` (or the named object).
void SetText(engine::GameObject* o, const std::string& text);
void SetText(std::string_view name, const std::string& text);
// The sprite of the named object.
void SetSprite(std::string_view name, const std::string& sprite);
// Plays one copy of the effect template `effect` at `at`: the copy is made active and goes once
// its effect has run (its particle system's duration and its particles' lifetime, or
// kEffectSeconds when it has none), in scaled time.
inline constexpr float kEffectSeconds = 1.5f;
engine::GameObject* PlayEffect(const engine::GameObject& effect, engine::Vector3 at);
// A number in its ordinary decimal form: 0.25 -> "0.25", 2 -> "2".
std::string Decimal(float v);
// The first entry of a list of scene objects that exists at `index`; logs once per call when the
// list is shorter.
engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index,
                          const char* what);

}  // namespace game::ballgame
