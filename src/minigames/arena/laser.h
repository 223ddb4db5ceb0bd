// Laser_: a bot's sight line, on an object of a Combat player pointing the way the character
// faces. Every frame it draws the line from the object to what the ray along its forward axis
// meets, records that object's name on the player's controller, and when the line meets another
// player in a one-player match it switches the bot into its opponent-in-sight routine, at most
// once every 0.5 s.
#pragma once

#include <string>

#include "core/match_port.h"
#include "platform/engine.h"

namespace game {

class CombatController;
class LineDrawer;

class Laser_ : public engine::Component {
  ENGINE_COMPONENT(Laser_)
 public:
  engine::Ref<LineDrawer> lr;
  engine::Ref<MatchPort> GM;
  engine::Ref<CombatController> combatController;
  std::string laserTest;
  bool canCombatSendInputtoController = true;

  void Start() override;
  void Update() override;
  engine::Routine canCombatSendInputtoControllerChanger();

  static void Describe(engine::Describer<Laser_>& d) {
    d.field("lr", &Laser_::lr)
        .field("GM", &Laser_::GM)
        .field("combatController", &Laser_::combatController)
        .field("laserTest", &Laser_::laserTest)
        .field("canCombatSendInputtoController", &Laser_::canCombatSendInputtoController)
        .method("canCombatSendInputtoControllerChanger", &Laser_::canCombatSendInputtoControllerChanger);
  }
};

}  // namespace game
