// The port through which the level and the advert wrappers of a minigame scene pay into its match:
// the match controller on "_Scene" implements it. The level has the level-up gold fly with the
// match's coins and plays the match's level sounds; the rewarded video pays a rematch or the
// tripled gold of the result screen.
#pragma once

#include "platform/engine.h"

namespace game {

class MatchRewards : public engine::Component {
 public:
  // A coin flight to the gold bar paying `gold` (the level-up gift).
  virtual void GoldVerExternal(int gold) = 0;
  virtual void levelBonusSoundInstant() = 0;
  virtual void levelUpSoundInstant() = 0;
  // The rematch a video paid for: the scene loads again.
  virtual void externalRestartGame() = 0;
  // The tripled gold a video paid for on the result screen.
  virtual void watchVideo3xGainGold() = 0;
};

}  // namespace game
