// Sumos: four characters in a round ring; the last one standing takes the round, three rounds
// win. The ring "ColSphere" is a trigger sphere centred on the floor; two thin bands of
// "SumoAIStopFlag" triggers inside its edge stop the bots' pushes (a bot that turns outward at the
// first is stopped again at the second), met by each player's round stop sensor. The players start
// on a circle, facing the middle.
#include "minigames/arena/sumo_controller.h"
#include "scenes/sumo_arena_kit.h"

MINIGAME_SCENE(Sumos) {
  scenes::ring::RingScene scene = scenes::ring::OpenRingScene({});
  game::GameController& gc = *scene.kit.controller;

  // Only their own spin turns the players (a shove does not).
  scenes::ring::RingPlayer look;
  look.prefix = "Sumo";
  look.angularDrag = 5.0f;
  look.stopSensorRadius = 1.0f;
  for (int slot = 1; slot <= 4; ++slot)
    if (auto* sumo = scenes::ring::AddRingPlayer<game::SumoController>(scene, look, slot))
      gc.Sumo_C[static_cast<std::size_t>(slot - 1)] = sumo;
}
