// Panels and disabled buttons, as every screen of the game shows them.
//
// A panel opens by being activated and faded to full opacity (0.3 s unless a screen says
// otherwise) and closes by fading to 0 while a timed routine of its screen (`panelDeaktif`)
// deactivates it 0.3 s of scaled time later. Fades are widget alpha tweens in real time.
// A button disabled by code gets the platform's disabled look (engine::DisableButtonLook).
#pragma once

#include <string_view>

#include "platform/curve.h"
#include "platform/engine.h"

namespace game {

inline constexpr float kPanelFadeSeconds = 0.3f;
inline constexpr float kPanelDeactivateSeconds = 0.3f;

// Activates `panel` and fades it to alpha 1 over `seconds`.
void OpenPanel(engine::GameObject& panel, float seconds = kPanelFadeSeconds);
// Fades `panel` to alpha 0 over `seconds` (the caller starts its `panelDeaktif` routine).
void FadePanelOut(engine::GameObject& panel, float seconds = kPanelFadeSeconds);
// Waits `seconds` of scaled time, then deactivates `panel` if it still exists, its slides landed
// first (LandSlides).
engine::Routine DeactivateAfter(engine::Ref<engine::GameObject> panel, float seconds = kPanelDeactivateSeconds);

// Ends the widget position slides of `root` and of everything under it at the places they are
// going. A panel switched off stops its widgets' slides where they stand, and its next opening
// would slide them on from there: a panel lands them before it goes.
void LandSlides(engine::GameObject& root);

// Slides `object` from where it stands to local position `to` over `seconds` (widget position
// tween), shaped by `curve` when it has keys.
void SlideTo(engine::GameObject& object, engine::Vector3 to, float seconds, const engine::AnimationCurve& curve);

// Hides its object when the scene starts (after every object has woken), for panels that other
// components look up by name when they wake, which finds only active objects.
class HideOnStart : public engine::Component {
  ENGINE_COMPONENT(HideOnStart)
 public:
  void Start() override { gameObject()->SetActive(false); }
};

// The component of `object` whose class is registered under `typeName`, or nullptr. For
// components of other parts of the game that this code only switches on or off.
engine::Component* ComponentByTypeName(const engine::GameObject& object, std::string_view typeName);

}  // namespace game
