// Player objects of the minigame scenes, on the shared minigame kit: the object "<Game>_<slot>"
// with its body, collider and sound source, its per-player controller wired into the kit (the
// match controller, the slot's colour, its button bound press/release, its joystick), and the
// kit's joystick objects made into working TouchJoysticks.
//
//   scenes::MinigameKit kit = scenes::BuildMinigameKit(options);
//   for (int slot = 1; slot <= 4; ++slot) {
//     scenes::PlayerDesc player;
//     player.prefix = "Tank";
//     player.slot = slot;
//     player.parent = arena->transform();
//     player.position = {-20.0f + 13.0f * slot, 0, 0};
//     game::TankController* tank = scenes::AddPlayer<game::TankController>(kit, player);
//     kit.controller->slots(game::Family::Tank).players[slot - 1] = tank;  // the family slot
//     tank->TankRotationSpeed = ...;         // the game's own values
//   }
#pragma once

#include <string>

#include "minigames/touch_joystick.h"
#include "minigames/player_shape.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "scenes/minigame_kit.h"
#include "scenes/result_kit.h"

namespace scenes {

struct PlayerDesc {
  std::string prefix;                    // the game's object prefix: "Tank" makes "Tank_1"
  int slot = 1;                          // 1 Blue .. 4 Yellow
  engine::Transform* parent = nullptr;
  engine::Vector3 position;              // local to `parent`
  engine::Quaternion rotation;
  engine::Vector3 colliderSize{2.0f, 2.0f, 2.0f};
  float mass = 1.0f;
  bool useGravity = true;
  bool uprightOnly = true;               // the body turns about y only (no tipping over)
  // What the slot's button calls on the controller ("" nothing); bound when the class has them.
  std::string pressMethod = "moveTank";
  std::string releaseMethod = "stopTank";
};

// The player object "<prefix>_<slot>": a rigid body, a box collider and a sound source that does
// not play on awake. nullptr (logged) for a slot outside 1..4.
engine::GameObject* PlayerObject(const PlayerDesc& p);

// Makes a joystick object of the kit ("Joystick_<Colour>") a TouchJoystick: the component with its
// base "Visual" and its "Handle" (the handle graphic it moves) as children, its travel 40% of the
// rectangle (a thumb's reach; the component's own default is 25 units). Returns the existing
// joystick when it has one already; nullptr (logged) without an object.
game::TouchJoystick* EquipJoystick(engine::GameObject* stick);

// A player object (PlayerObject) with the per-player controller C wired into the kit: GM,
// tankName, thisPlayerColor, m_Rigidbody, st and tankControlButton (the kit's button of the slot,
// its press bound to `moveTank` and its release to `stopTank` when C has these methods), and, for
// joystick members, Joystick (the kit's joystick of the slot, equipped). The family slot of the
// match controller and the game's own fields are left to the game's scene.
template <class C>
C* AddPlayer(MinigameKit& kit, const PlayerDesc& p) {
  engine::GameObject* o = PlayerObject(p);
  if (!o) return nullptr;
  const auto i = static_cast<std::size_t>(p.slot - 1);
  C* c = o->AddComponent<C>();
  c->GM = kit.controller;
  c->thisPlayerColor = std::string(game::ColourOfSlot(p.slot - 1));
  if constexpr (requires { c->tankName; }) c->tankName = o->name();
  if constexpr (requires { c->m_Rigidbody; }) c->m_Rigidbody = o->GetComponent<engine::Rigidbody>();
  if constexpr (requires { c->st; }) c->st = o->GetComponent<engine::AudioSource>();
  engine::GameObject* button = kit.controlButtons[i];
  if constexpr (requires { c->tankControlButton; }) c->tankControlButton = button;
  const bool pressOk = p.pressMethod.empty() || c->type().findMethod(p.pressMethod);
  const bool releaseOk = p.releaseMethod.empty() || c->type().findMethod(p.releaseMethod);
  if (pressOk && releaseOk && !(p.pressMethod.empty() && p.releaseMethod.empty()))
    game::shape::BindButton(button, c, p.pressMethod, p.releaseMethod);
  AddHudHolder(kit, o);
  if constexpr (requires { c->Joystick; }) {
    EquipJoystick(kit.joysticks[i]);
    c->Joystick = kit.joysticks[i];
  }
  return c;
}

}  // namespace scenes
