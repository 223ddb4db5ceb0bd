// MonsterTruckController: the per-player controller of MonsterTrucks and Derby, on each player
// object "MonsterTrucks_1" to "MonsterTrucks_4".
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

class MonsterTruckController : public SlotPlayer {
  ENGINE_COMPONENT(MonsterTruckController)
 public:
  engine::Ref<GameController> GM;         // the scene's match controller
  float standardEngineSoundLevel = 0.1f;  // the engine sound's volume

  // The start and score sound.
  virtual void scoreSumo();
  // The lap or point sound.
  virtual void playScoreRacing();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<MonsterTruckController>& d) {
    d.field("GM", &MonsterTruckController::GM)
        .field("thisPlayerColor", &MonsterTruckController::thisPlayerColor)
        .field("standardEngineSoundLevel", &MonsterTruckController::standardEngineSoundLevel)
        .method("scoreSumo", &MonsterTruckController::scoreSumo)
        .method("playScoreRacing", &MonsterTruckController::playScoreRacing)
        .method("AI_", &MonsterTruckController::AI_);
  }
};

}  // namespace game
