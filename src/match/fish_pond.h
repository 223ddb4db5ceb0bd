// The fish of Reflex as the match holds them for the scene's wiring ("goodFish_", "canFishCatchable"
// ...), handed to the Reflex family's fish routines (the jump and the reset), which the family gives
// with its description (match/family.h).
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "platform/routine.h"

namespace game {

struct FishPond {
  bool& goodUp;     // "canFishCatchable": a catch now takes the good fish
  bool& badUp;      // "canFishCatchable2": a catch now takes the bad fish
  bool& spawnable;  // "canFishSpawnable": no fish is in the air
  engine::Ref<engine::GameObject>& goodRoot;
  engine::Ref<engine::GameObject>& goodModel;
  engine::Ref<engine::GameObject>& badRoot;
  engine::Ref<engine::GameObject>& badModel;
  engine::Tween& spin;  // "Anim_1"
  engine::Tween& rise;  // "Anim_2"
  engine::Tween& fall;  // "Anim_3"
  engine::Random& random;
  std::function<void(const std::string& key, const std::string& line)> logOnce;
};

struct FishHooks {
  // One jump of a fish picked at random, while no other fish is in the air.
  std::function<engine::Routine(FishPond)> jump{};
  // After a catch, at the end of the frame: both fish back under water.
  std::function<engine::Routine(FishPond)> reset{};
};

}  // namespace game
