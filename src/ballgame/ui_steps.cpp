/*
 * Wraps object lookup, tweens, labels and sprites so that a screen sequence can carry on when an
 * object is missing. Steps given a name look it up through Named, which logs a miss, and then do
 * nothing on null. No result is kept, so each call searches again.
 */
#include "ballgame/ui_steps.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/particles.h"
#include "platform/tween.h"
#include "platform/tween_widget.h"
#include "platform/ui_widget.h"

namespace game::ballgame {

engine::GameObject* Named(std::string_view name) {
  engine::GameObject* o = engine::Find(name);
  if (!o) engine::log().error("ball game: no object \"" + std::string(name) + "\"; the step is skipped");
  return o;
}

void Fade(engine::GameObject* o, float alpha, float seconds) {
  if (o) engine::TweenAlpha::Begin(o, seconds, alpha);
}
void Fade(std::string_view name, float alpha, float seconds) { Fade(Named(name), alpha, seconds); }

void Slide(engine::GameObject* o, engine::Vector3 to, float seconds, const engine::AnimationCurve& curve) {
  if (!o) return;
  engine::TweenPosition* slide = engine::TweenPosition::Begin(o, seconds, to);
  // A curve without keys leaves the tween's own easing in place.
  if (slide && curve.length() > 0) {
    slide->useCurve = true;
    slide->curve = curve;
  }
}
void Slide(std::string_view name, engine::Vector3 to, float seconds, const engine::AnimationCurve& curve) {
  Slide(Named(name), to, seconds, curve);
}

void ScaleTo(std::string_view name, engine::Vector3 to, float seconds) {
  if (engine::GameObject* o = Named(name)) engine::tweens().scale(o->transform(), to, seconds);
}

void SetText(engine::GameObject* o, const std::string& text) {
  if (!o) return;
  if (auto* label = o->GetComponent<engine::Label>()) label->setText(text);
}
void SetText(std::string_view name, const std::string& text) { SetText(Named(name), text); }

void SetSprite(std::string_view name, const std::string& sprite) {
  if (engine::GameObject* o = Named(name))
    if (auto* s = o->GetComponent<engine::Sprite>()) s->setSprite(sprite);
}

engine::GameObject* PlayEffect(const engine::GameObject& effect, engine::Vector3 at) {
  engine::GameObject* copy = engine::Instantiate(effect, at, engine::Quaternion::identity());
  copy->SetActive(true);
  float seconds = kEffectSeconds;
  // A duration of 1 with a lifetime of 0.8 keeps the copy for 1.8 s, and a sum of 12 is cut to 10.
  // A sum that is zero, negative or not finite falls back to kEffectSeconds, so the copy is still
  // removed.
  if (const auto* ps = copy->GetComponent<engine::ParticleSystem>())
    if (std::isfinite(ps->duration + ps->startLifetime) && ps->duration + ps->startLifetime > 0)
      seconds = std::min(ps->duration + ps->startLifetime, 10.0f);
  engine::Destroy(copy, seconds);
  return copy;
}

// The stream's default of six significant digits applies: 0.1f gives "0.1", but 1234567 gives
// "1.23457e+06".
std::string Decimal(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

engine::GameObject* Entry(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index,
                          const char* what) {
  // The entry returned may itself be null when its object is gone, and that case is not logged.
  if (index >= list.size()) {
    engine::log().error(std::string("ball game: ") + what + " has no entry " + std::to_string(index) +
                        "; the step is skipped");
    return nullptr;
  }
  return list[index].get();
}

}  // namespace game::ballgame
