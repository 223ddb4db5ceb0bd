// The two switches of the settings that every sound and vibration of the game obeys.
//
// Sound effects play only while "effectToggleStatus" is 0; the phone vibrates only while
// "currentSelectedHaptic_Status" is 0, for "currentHaptic_Factor" milliseconds. Both are read at
// the moment of the sound or vibration.
#pragma once

namespace game {

// True while "effectToggleStatus" is 0 (an absent key reads 0).
bool SoundEffectsOn();
// Vibrates for "currentHaptic_Factor" milliseconds when "currentSelectedHaptic_Status" is 0.
void VibrateByHapticRule();
// The fixed vibration of a few pick-ups and throws: 50 ms whatever "currentHaptic_Factor" holds,
// when "currentSelectedHaptic_Status" is 0.
inline constexpr int kFixedVibrationMilliseconds = 50;
void VibrateFixed();

}  // namespace game
