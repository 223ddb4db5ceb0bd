/*
 * Gates sound and vibration on stored switches where 0 means on and any other value off; nothing
 * is cached here between calls.
 */
#include "core/feedback.h"

#include "platform/engine.h"

namespace game {

bool SoundEffectsOn() { return engine::prefs().getInt("effectToggleStatus") == 0; }

void VibrateByHapticRule() {
  if (engine::prefs().getInt("currentSelectedHaptic_Status") != 0) return;
  engine::app().vibrate(engine::prefs().getInt("currentHaptic_Factor"));
}

void VibrateFixed() {
  if (engine::prefs().getInt("currentSelectedHaptic_Status") != 0) return;
  engine::app().vibrate(kFixedVibrationMilliseconds);
}

}  // namespace game
