// The Reflex family's fish routines (match/fish_pond.h): a fish's jump and the reset after a catch.
#pragma once

#include "match/fish_pond.h"

namespace game {

engine::Routine ReflexFishJump(FishPond pond);
engine::Routine ReflexFishReset(FishPond pond);

}  // namespace game
