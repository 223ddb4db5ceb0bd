// Sumos: four characters in a round ring; the last one standing takes the round, three rounds
// win. The ring "ColSphere" is a trigger sphere centred on the floor; two thin bands of
// "SumoAIStopFlag" triggers inside its edge stop the bots' pushes (a bot that turns outward at the
// first is stopped again at the second), met by each player's round stop sensor. The players start
// on four spots of a circle half way to the edge, the bots turned so that their first push of a
// round tends to go for Blue's place; a shove carries a player who does not stop (a human) out
// over the edge.
#include "minigames/arena/sumo_controller.h"
#include "scenes/sumo_arena_kit.h"

namespace {
// Degrees the bots start turned by from facing Blue's place: their spin through a round's first
// wait (and the count-down before the first round) brings most of them round toward Blue.
constexpr float kTurnFromBlue = 120.0f;
}  // namespace

MINIGAME_SCENE(Sumos) {
  scenes::ring::RingSceneOptions options;
  options.ring.radius = 10.0f;
  options.ring.stopBands = {7.5f, 9.5f};
  options.ring.stopFlagsPerBand = 16;  // each band a 16-gon, its corners inside the ring
  scenes::ring::RingScene scene = scenes::ring::OpenRingScene(options);
  game::GameController& gc = *scene.kit.controller;

  // Only their own spin turns the players (a shove does not); light drag, so that a shove
  // carries on past the point where the shoving bot stops.
  scenes::ring::RingPlayer look;
  look.prefix = "Sumo";
  look.angularDrag = 5.0f;
  look.stopSensorRadius = 1.0f;
  look.startRadius = 5.0f;
  look.drag = 1.5f;
  for (int slot = 1; slot <= 4; ++slot) {
    auto* sumo = scenes::ring::AddRingPlayer<game::SumoController>(scene, look, slot);
    if (!sumo) continue;
    if (slot > 1) scenes::ring::TurnFrom(*sumo->transform(), scene.ring.center, look.startRadius, kTurnFromBlue);
    gc.slots(game::Family::Sumo).players[static_cast<std::size_t>(slot - 1)] = sumo;
  }
}
