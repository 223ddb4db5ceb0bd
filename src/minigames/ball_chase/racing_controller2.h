// RacingController2: the per-player controller of Racing, Parking and Taxi, on each player object
// "Racing_1" to "Racing_4".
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

class RacingController2 : public SlotPlayer {
  ENGINE_COMPONENT(RacingController2)
 public:
  engine::Ref<GameController> GM;         // the scene's match controller
  float standardEngineSoundLevel = 0.1f;  // the engine sound's volume
  int actualStartRescueGuyCount = 0;      // Taxi: passengers still to deliver
  bool rescueCheckFlagOpen = false;       // Taxi: the passenger count has been taken

  // The start and score sound.
  virtual void scoreSumo();
  // The lap, parking or rescue sound.
  virtual void playScoreRacing();
  // Parking: picks the first parking spot.
  virtual void startParkDestination();
  // The bot's routine, started by name "AI_" on the bot slots when one human plays.
  virtual engine::Routine AI_();

  static void Describe(engine::Describer<RacingController2>& d) {
    d.field("GM", &RacingController2::GM)
        .field("thisPlayerColor", &RacingController2::thisPlayerColor)
        .field("standardEngineSoundLevel", &RacingController2::standardEngineSoundLevel)
        .field("actualStartRescueGuyCount", &RacingController2::actualStartRescueGuyCount)
        .field("rescueCheckFlagOpen", &RacingController2::rescueCheckFlagOpen)
        .method("scoreSumo", &RacingController2::scoreSumo)
        .method("playScoreRacing", &RacingController2::playScoreRacing)
        .method("startParkDestination", &RacingController2::startParkDestination)
        .method("AI_", &RacingController2::AI_);
  }
};

}  // namespace game
