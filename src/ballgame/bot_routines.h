// The ball game's bot routines, written once: one set of them runs on a host component under the
// host's routine names (with the set's suffix), decides from the near rule and random timers when
// to hold and release a side's one-button kick, and never aims. Player_AI runs two such sets (the
// second for bot-against-bot matches); Player_AI2 of the side view runs one.
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"

namespace game {
class MainScript;
}

namespace game::ballgame {

struct BotSet {
  engine::Component* host = nullptr;
  bool* canKick = nullptr;    // a kick may start
  bool* canKick2 = nullptr;   // the near rule may cut in
  bool* startWait = nullptr;  // kick-off phase: both per-frame rules blocked
  const char* suffix = "";    // "" or "_": the set's routine names on the host
  bool logNear = false;       // the near rule's cut-in logs "yakin"
  std::function<int()> side;          // the side the kicks press (kBlue, kRed), or -1 for none
  std::function<bool()> holdAllowed;  // a kick's hold happens only while this holds
  std::function<bool()> over;         // the match is over: a kick's release lets go of both sides
  std::function<bool()> playing;      // the set plays: the turn to normal play starts its first kick
  std::function<void(int side, bool hold)> press;

  std::string name(const char* base) const { return std::string(base) + suffix; }
};

// The per-frame decision: the near rule cuts a running kick or its cool-down short and kicks at
// once; otherwise a kick starts whenever one may.
void BotDecide(const BotSet& s, bool near);
// "kickFunc": hold, 0.1 to 0.4 s, release, a cool-down of 1.0 to 2.5 s.
engine::Routine BotKick(BotSet s);
// "firstkickFunc": hold, 0.1 to 0.4 s, release; no flag changes.
engine::Routine BotFirstKick(BotSet s);
// "canKick2Changer": 0.4 to 1.0 s, then the near rule may cut in again.
engine::Routine BotNearTimer(BotSet s);
// "defence_FirstRedAttackNum": 0.32 to 0.42 s, then "AI_TurnNormalMode".
engine::Routine BotHandOff(BotSet s);
// "AI_TurnNormalMode": when the set plays, its first kick and after 2.5 s normal play.
engine::Routine BotTurnNormal(BotSet s);

}  // namespace game::ballgame
