/*
 * BotDecide starts routines by name on the host, and these routines pace themselves with random
 * waits and report back through the flags that BotSet points to. The host must outlive them, since
 * flags and callbacks are used after each wait.
 */
#include "ballgame/bot_routines.h"

#include "ballgame/ball_table.h"

namespace game::ballgame {

void BotDecide(const BotSet& s, bool near) {
  if (near && *s.canKick2 && !*s.startWait) {
    if (s.logNear) engine::log().info("yakin");
    s.host->StartCoroutine(s.name("canKick2Changer"));
    *s.canKick2 = false;
    // The old kick is stopped before a new one starts; otherwise its later steps would release the
    // new hold and reopen canKick early.
    s.host->StopCoroutine(s.name("kickFunc"));
    *s.canKick = true;
    s.host->StartCoroutine(s.name("kickFunc"));
  } else if (*s.canKick && !*s.startWait) {
    s.host->StartCoroutine(s.name("kickFunc"));
  }
}

// The set is taken by value so that the copy survives the waits.
engine::Routine BotKick(BotSet s) {
  *s.canKick = false;
  // The side is read once, so the release goes to the side that was pressed even if side() changes
  // meanwhile.
  const int side = s.side();
  if (side >= 0 && s.holdAllowed()) s.press(side, true);
  co_await engine::WaitForSeconds(s.host->random().range(0.1f, 0.4f));
  if (side >= 0) s.press(side, false);
  if (s.over()) {
    s.press(kRed, false);
    s.press(kBlue, false);
  }
  co_await engine::WaitForSeconds(s.host->random().range(1.0f, 2.5f));
  *s.canKick = true;
}

engine::Routine BotFirstKick(BotSet s) {
  const int side = s.side();
  if (side >= 0) s.press(side, true);
  co_await engine::WaitForSeconds(s.host->random().range(0.1f, 0.4f));
  if (side >= 0) s.press(side, false);
}

engine::Routine BotNearTimer(BotSet s) {
  co_await engine::WaitForSeconds(s.host->random().range(0.4f, 1.0f));
  *s.canKick2 = true;
}

engine::Routine BotHandOff(BotSet s) {
  engine::log().info(s.name("defence_FirstRedAttackNum"));
  co_await engine::WaitForSeconds(s.host->random().range(0.32f, 0.42f));
  s.host->StartCoroutine(s.name("AI_TurnNormalMode"));
}

engine::Routine BotTurnNormal(BotSet s) {
  // A set that is not playing leaves startWait as it was.
  if (!s.playing()) co_return;
  s.host->StartCoroutine(s.name("firstkickFunc"));
  co_await engine::WaitForSeconds(2.5);
  *s.startWait = false;
}

}  // namespace game::ballgame
