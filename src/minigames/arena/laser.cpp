/*
 * Casts a ray each frame, draws it through the line drawer and feeds what it meets to the bot's
 * controller. The name of the object hit is recorded in every kind of match, while the switch of
 * routine also needs a one-player match, another player in sight and an open
 * canCombatSendInputtoController.
 */
#include "minigames/arena/laser.h"

#include "core/match_port.h"
#include "minigames/arena/combat_controller.h"
#include "minigames/arena/combat_parts.h"
#include "platform/physics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Laser_);

void Laser_::Start() {
  lr = GetComponent<LineDrawer>();
  if (!lr) engine::log().error(describe() + " has no line drawer");
}

void Laser_::Update() {
  LineDrawer* line = lr.get();
  if (!line) return;  // logged at the start
  const engine::Vector3 origin = transform()->position();
  const engine::Vector3 forward = transform()->forward();
  line->SetPosition(0, origin);
  engine::RaycastHit hit;
  if (!engine::Raycast(origin, forward, &hit)) {
    line->SetPosition(1, forward * 5000.0f);
    return;
  }
  line->SetPosition(1, hit.point);
  engine::GameObject* seen = hit.gameObject();
  if (!seen) return;
  const std::string& name = seen->name();
  CombatController& bot = engine::need(combatController, "combatController");
  bot.lookingObjectName = name;
  const bool player = name == "Tank_1" || name == "Tank_2" || name == "Tank_3" || name == "Tank_4";
  if (engine::need(GM, "GM").isAI && name != gameObject()->name() && player && canCombatSendInputtoController) {
    // The running routine is stopped first, so that the one started with argument 2 replaces it
    // instead of running beside it.
    bot.StopCoroutine("AI_");
    bot.StartCoroutine("AI_", 2);
    canCombatSendInputtoController = false;
    StartCoroutine("canCombatSendInputtoControllerChanger");
  }
}

// Reopens the switch after half a second; without this pause a steady sight of a player would
// restart the bot's routine every frame.
engine::Routine Laser_::canCombatSendInputtoControllerChanger() {
  co_await engine::WaitForSeconds(0.5f);
  canCombatSendInputtoController = true;
}

}  // namespace game
