// The armed characters of Combat and ShootingRange: a tank-layer player with a character model,
// its shadow and arrow markers, three life bars, the barrel at its own height per slot (Red and
// Green hold their spawn point higher) and its empty-magazine and hurt sounds; wired into the
// Combat family and the slot's "Tank_<n>" object of the match controller.
#pragma once

#include "minigames/arena/combat_controller.h"
#include "scenes/tank_arena_kit.h"

namespace scenes::arena {

struct ShooterLook {
  bool greenLifeBars = false;  // the bars drawn in the controller's green
  bool sightLines = false;     // the bots' sight lines (slots 2 to 4)
  bool impactSounds = false;   // the bullet's two impact sounds
};

// The shooter's body: "Tank_<n>", 1.6 x 2.4 x 1.6 m standing 1.2 m up, 5 kg, small bullets.
TankPlayer ShooterPlayer();

game::CombatController* AddShooter(TankArenaScene& scene, TankPlayer look, int slot, const ShooterLook& shooter);

}  // namespace scenes::arena
