// The opener of the vehicle scenes (MotoCross, MonsterTrucks, Derby): the shared minigame kit, the
// floor, the arena volume "ColSphere" that a vehicle must not leave (where the arena has one), the
// shared sound source "<Game>_SoundSource", the gates "CheckPoint_1" .. "CheckPoint_<n>" and
// "FinishLine" round a loop, and the four vehicles "<Game>_1" to "<Game>_4" on their joysticks
// with their rig (marker, death effect, engine loop, crash clips), wired into the match
// controller's family and into SumoObjects:
//   1, 3, 5, 7   the vehicles (slot s at 2s-1; the buttons at 2s-2 come from the kit)
//   8 .. 11      the joysticks (slot s at 7+s)
//   12 .. 15     the score plates (slot s at 11+s)
// Each game's scene opens the track with its options, then adds its model and props.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "match/game_controller.h"
#include "core/player_slots.h"
#include "minigames/vehicles/monster_truck_controller.h"
#include "minigames/vehicle_layer.h"
#include "scenes/minigame_kit.h"
#include "scenes/player_kit.h"

namespace scenes::vehicles {

// The arena volume "ColSphere" lies on a layer of its own, so that a scene can keep props that
// never leave the arena out of its pairs (Derby's wrecks, on the props layer).
constexpr int kArenaVolumeLayer = 10;
constexpr int kArenaPropsLayer = 11;

struct TrackOptions {
  std::string prefix;           // "MotoCross"
  int gameTime = 120;
  engine::Vector3 center;       // the middle of the arena
  float arenaRadius = 60.0f;    // "ColSphere"
  // Whether the arena has its volume "ColSphere" at all: a walled arena that nothing can leave
  // (Derby) needs none, and a volume round everything meets every vehicle every step.
  bool arenaVolume = true;
  float floorHalf = 70.0f;
  // The loop of gates: `gates` gates evenly on a circle of `loopRadius` about the centre, counter-
  // clockwise from `firstGateAngle` degrees (from +x toward +z), the finish line half a step
  // before the first gate; none when `gates` is 0.
  int gates = 0;
  float loopRadius = 35.0f;
  float firstGateAngle = 36.0f;
  float gateWidth = 14.0f;
  // The vehicles start between the finish line and the first gate, each `startFromGate` from the
  // gate on an arc behind it and facing it, `startSpacing` apart: no lane is nearer the gate or on
  // the inside of the loop's bend.
  float startFromGate = 8.0f;
  float startSpacing = 3.0f;
  // Places of their own (Derby); used when `ownPlaces`.
  bool ownPlaces = false;
  std::array<engine::Vector3, 4> places{};
  std::array<float, 4> yaws{};
  engine::Vector3 bodySize{2.0f, 2.0f, 3.0f};
  float mass = 1.0f;
  float drag = 2.0f;
  float humanForce = 44.0f;     // a human's stick (the bots' comes from their difficulty)
  engine::Vector3 cameraAt{0.0f, 130.0f, -20.0f};
  engine::Vector3 cameraEuler{80.0f, 0.0f, 0.0f};
};

struct TrackGround {
  ArenaScene scene;
  game::GameController* gc = nullptr;
  engine::Transform* root = nullptr;
  engine::GameObject* soundSource = nullptr;   // "<Game>_SoundSource"
  std::vector<engine::GameObject*> gates;      // CheckPoint_1 .. _n, then FinishLine
};

TrackGround OpenGround(const TrackOptions& options);
// Slot `slot`'s start place and heading, in start lane `lane` (1 to 4).
PlayerDesc StartPlace(const TrackOptions& options, int slot, int lane, engine::Transform* root);
// The start lanes of the four slots, drawn anew for every match: with bots that drive alike, the
// lane decides the race, so no colour may keep the best one.
std::array<int, 4> DrawStartLanes();
// The rig every vehicle shares: the body's limits, the marker, the death effect, the engine loop
// on its own source, the clips, the checkpoint lists of the loop.
void RigVehicle(game::VehicleFields& v, const TrackOptions& options, const TrackGround& ground);
// A static obstacle box "collider_".
engine::GameObject* Obstacle(engine::Transform* parent, engine::Vector3 at, engine::Vector3 size);
// A hay bale's look on an obstacle of `size`: a straw-coloured box of its size.
void HayBaleLook(engine::GameObject* o, engine::Vector3 size);

// The monster truck's look (MonsterTrucks and Derby): the model "SR_Veh_MonsterTruck" and its four
// wheels "SR_Veh_MonsterTruck_Wheel_FL", "_FR", "_RL", "_RR", each a kinematic trigger body with a
// box, switched off until a chainsaw bursts the truck (then solid and loose), its shadow "shadow_",
// and the burst's sound.
void DressMonsterTruck(game::MonsterTruckController& truck, const std::string& colour);
// The objects of the third and fourth slots that the set-up hides with fewer players: their 14
// pennants each round the arena (SumoObjects 16..29 and 30..43) and their start boards (44, 45).
void SlotPennants(game::GameController& gc, engine::Transform* root, engine::Vector3 center, float radius);

template <class C>
struct Track : TrackGround {
  std::array<C*, 4> players{};
};

// Opens the track with its four vehicles; `dress(vehicle, colour)`, when given, adds each one's look.
template <class C, class Dress = std::nullptr_t>
Track<C> OpenTrack(const TrackOptions& options, game::Family family, Dress dress = nullptr) {
  Track<C> track;
  static_cast<TrackGround&>(track) = OpenGround(options);
  MinigameKit& kit = track.scene.kit;
  const std::array<int, 4> lanes = DrawStartLanes();
  for (int slot = 1; slot <= 4; ++slot) {
    C* v = AddPlayer<C>(kit, StartPlace(options, slot, lanes[static_cast<std::size_t>(slot - 1)], track.root));
    if (!v) continue;
    UseStickAsControl(kit, slot);
    RigVehicle(*v, options, track);
    if constexpr (!std::is_same_v<Dress, std::nullptr_t>) dress(*v, std::string(game::ColourOfSlot(slot - 1)));
    const auto i = static_cast<std::size_t>(slot - 1);
    track.players[i] = v;
    track.gc->slots(family).players[i] = v;
    PutInArray(track.gc->SumoObjects, SlotArrayIndex(SlotRow::Second, slot), v->gameObject());
    PutInArray(track.gc->SumoObjects, SlotArrayIndex(SlotRow::Extra1, slot), kit.joysticks[i]);
    if (engine::GameObject* label = kit.scoreLabels[i])
      PutInArray(track.gc->SumoObjects, SlotArrayIndex(SlotRow::Extra2, slot), label->transform()->parent()->gameObject());
  }
  return track;
}

}  // namespace scenes::vehicles
