// AdventurePlayerController: the board's handle on one pawn. The pawn's body, walking, joystick,
// bot steering and death are those of its steal-family character (StealController); this adds the
// board's per-pawn facts (player number, moves left) and switches the pawn between standing and
// walking, as a human (its joystick on) or as a bot (bot mode, steering after its follower).
// Its trigger volume, tagged "Trigger", is active only while the pawn walks, so only the walking
// pawn fires tiles.
#pragma once

#include "platform/engine.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace game {

class StealController;
class TouchJoystick;

class AdventurePlayerController : public engine::Component {
  ENGINE_COMPONENT(AdventurePlayerController)
 public:
  int playerNumber = 1;  // 1 Blue .. 4 Yellow
  int moveCount = 0;
  int keyCount = 30;    // kept; the keys live in AdventureGameData
  int trophyCount = 0;  // kept; the trophies live in AdventureGameData
  engine::Ref<StealController> _controller;
  engine::Ref<TouchJoystick> joystick;
  engine::Ref<engine::SkinnedMeshRenderer> playerMesh;
  engine::Ref<engine::GameObject> triggerCollider;

  int getPlayerIndex() const { return playerNumber - 1; }
  void activatePlayer();
  void activateBot();
  void deactivePlayer();
  void deactivateBot();
  bool reduceMoveCount();
  void setColor(engine::Color) {}
  void setMove() {}
  void resetPlayer();

  // The character, or nullptr (logged once).
  StealController* character();

  static void Describe(engine::Describer<AdventurePlayerController>& d);

 private:
  void setTrigger(bool on);
  bool warned_ = false;
};

}  // namespace game
