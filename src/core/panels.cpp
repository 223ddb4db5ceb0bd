/*
 * Opens, fades and slides panels by starting tweens, and switches a closed panel off after a wait.
 * Closing takes two calls, FadePanelOut for the look and DeactivateAfter as a routine, since the
 * fade alone leaves the panel active.
 */
#include "core/panels.h"

#include "platform/tween_widget.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HideOnStart);

void OpenPanel(engine::GameObject& panel, float seconds) {
  panel.SetActive(true);
  engine::TweenAlpha::Begin(&panel, seconds, 1.0f);
}

void FadePanelOut(engine::GameObject& panel, float seconds) { engine::TweenAlpha::Begin(&panel, seconds, 0.0f); }

void SlideTo(engine::GameObject& object, engine::Vector3 to, float seconds, const engine::AnimationCurve& curve) {
  engine::TweenPosition* slide = engine::TweenPosition::Begin(&object, seconds, to);
  // A curve without keys leaves the tween's own easing as it is.
  if (slide && curve.length() > 0) {
    slide->useCurve = true;
    slide->curve = curve;
  }
}

engine::Routine DeactivateAfter(engine::Ref<engine::GameObject> panel, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // Resolved after the wait and not before it, since the panel may be destroyed in the meantime.
  if (engine::GameObject* g = panel.get()) {
    LandSlides(*g);
    g->SetActive(false);
  }
}

void LandSlides(engine::GameObject& root) {
  for (engine::TweenPosition* slide : root.GetComponentsInChildren<engine::TweenPosition>(true)) slide->FinishNow();
}

// Compares the exact registered name, so a derived class is not found under the name of its base.
engine::Component* ComponentByTypeName(const engine::GameObject& object, std::string_view typeName) {
  for (const auto& c : object.components())
    if (!c->destroying() && c->type().name == typeName) return c.get();
  return nullptr;
}

}  // namespace game
