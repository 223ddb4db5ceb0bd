// RunController: the per-player controller of Run, on each player object "Run_1" to "Run_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <optional>
#include <string>

#include "core/slot_player.h"
#include "platform/engine.h"

namespace game {

class GameController;

class RunController : public SlotPlayer {
  ENGINE_COMPONENT(RunController)
 public:
  std::optional<bool> slotInPlay() const override { return runActive; }
  engine::Ref<GameController> GM;  // the scene's match controller
  bool runActive = true;           // the alive flag: in the race

  // The start and score sound.
  virtual void scoreSumo();
  // The crouch at the start line.
  virtual void entercrouchAnimPlayer();
  // The end of the crouch.
  virtual void exitcrouchAnimPlayer();
  // The runner sets off.
  virtual void moveTank();

  static void Describe(engine::Describer<RunController>& d) {
    d.field("GM", &RunController::GM)
        .field("thisPlayerColor", &RunController::thisPlayerColor)
        .field("runActive", &RunController::runActive)
        .method("scoreSumo", &RunController::scoreSumo)
        .method("entercrouchAnimPlayer", &RunController::entercrouchAnimPlayer)
        .method("exitcrouchAnimPlayer", &RunController::exitcrouchAnimPlayer)
        .method("moveTank", &RunController::moveTank);
  }
};

}  // namespace game
