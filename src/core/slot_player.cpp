/*
 * Holds the defaults for players that override nothing, and starts play by calling methods and
 * routines by name, so each game's class supplies its own.
 */
#include "core/slot_player.h"

#include <string>

#include "platform/log.h"

namespace game {

void SlotPlayer::slotStartSignal(std::string_view method, std::string_view then) {
  // `method` runs before `then`, and an empty name skips its call.
  if (!method.empty()) CallMethod(method);
  if (!then.empty()) CallMethod(then);
}

void SlotPlayer::slotStartSound() {
  engine::log().error("start of play: " + describe() + " has no start sound of its own");
}

bool SlotPlayer::slotSetting(SlotSetting, float) { return false; }

void SlotPlayer::slotStartBot(bool withState) {
  if (withState)
    StartCoroutine("AI_", 1);
  else
    StartCoroutine("AI_");
}

}  // namespace game
