/*
 * Builds the bare body of a minigame player and turns a plain joystick object into a working one.
 * AddPlayer in the header calls both: first the body, which receives the controller, then the
 * joystick of the same slot. Bad input is logged and answered with nullptr before anything is
 * created.
 */
#include "scenes/player_kit.h"

#include "platform/ui_rect.h"
#include "platform/ui_widget.h"
#include "scenes/builders.h"

namespace scenes {

engine::GameObject* PlayerObject(const PlayerDesc& p) {
  // AddPlayer indexes the kit's arrays with slot - 1 and relies on this check coming first.
  if (p.slot < 1 || p.slot > 4) {
    engine::log().error("player object \"" + p.prefix + "\": slot " + std::to_string(p.slot) +
                        " is outside 1..4");
    return nullptr;
  }
  engine::GameObject* o = Object(p.prefix + "_" + std::to_string(p.slot), p.parent, p.position);
  o->transform()->setLocalRotation(p.rotation);
  auto* body = o->AddComponent<engine::Rigidbody>();
  body->setMass(p.mass);
  body->setUseGravity(p.useGravity);
  if (p.uprightOnly)
    body->setConstraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
  o->AddComponent<engine::BoxCollider>()->size = p.colliderSize;
  o->AddComponent<engine::AudioSource>()->playOnAwake = false;
  return o;
}

game::TouchJoystick* EquipJoystick(engine::GameObject* stick) {
  if (!stick) {
    engine::log().error("joystick: no joystick object to equip");
    return nullptr;
  }
  // A repeated call ends here, so the stick gets no second base and handle.
  if (auto* existing = stick->GetComponent<game::TouchJoystick>()) return existing;
  if (!stick->GetComponent<engine::UiRect>()) stick->AddComponent<engine::UiRect>()->sizeDelta = {300, 300};
  // The sizes below scale from this area: 300 x 300 gives a 240 base, a 105 handle and a travel of
  // 120.
  const engine::Vector2 area = stick->GetComponent<engine::UiRect>()->size();

  engine::GameObject* visual = Object("Visual", stick->transform());
  visual->AddComponent<engine::UiRect>()->sizeDelta = area * 0.8f;
  visual->AddComponent<engine::Image>()->spriteName = "joystickBase";

  engine::GameObject* handle = Object("Handle", stick->transform());
  auto* handleRect = handle->AddComponent<engine::UiRect>();
  handleRect->sizeDelta = area * 0.35f;
  auto* knob = handle->AddComponent<engine::Image>();
  knob->spriteName = "joystickHandle";
  knob->depth = 1;

  auto* joystick = stick->AddComponent<game::TouchJoystick>();
  joystick->handle = handleRect;
  // The travel reaches the edge of the base.
  joystick->size = area * 0.4f;
  // Taken from the height alone: a 300 x 200 area gives 80.
  joystick->radius = area.y * 0.4f;
  return joystick;
}

}  // namespace scenes
