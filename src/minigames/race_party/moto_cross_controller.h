// MotoCrossController: the per-player controller of MotoCross, on each player object "MotoCross_1"
// to "MotoCross_4".
//
// For now it holds only what the match controller reads, writes and calls; its behaviour comes
// with its own minigame, which fills this class in place. The calls of the match controller are
// virtual so that the match controller's tests can stand in for a player.
#pragma once

#include <string>

#include "core/slot_player.h"
#include "platform/engine.h"

namespace game {

class GameController;

class MotoCrossController : public SlotPlayer {
  ENGINE_COMPONENT(MotoCrossController)
 public:
  engine::Ref<GameController> GM;         // the scene's match controller
  float standardEngineSoundLevel = 0.1f;  // the engine sound's volume

  // The start and score sound.
  virtual void scoreSumo();
  // The lap sound.
  virtual void playScoreRacing();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<MotoCrossController>& d) {
    d.field("GM", &MotoCrossController::GM)
        .field("thisPlayerColor", &MotoCrossController::thisPlayerColor)
        .field("standardEngineSoundLevel", &MotoCrossController::standardEngineSoundLevel)
        .method("scoreSumo", &MotoCrossController::scoreSumo)
        .method("playScoreRacing", &MotoCrossController::playScoreRacing)
        .method("AI_", &MotoCrossController::AI_);
  }
};

}  // namespace game
