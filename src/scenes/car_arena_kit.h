// The opener of the car scenes (Racing, Parking, Taxi): the vehicle track of the vehicle scenes
// (floor, "ColSphere", the shared "Racing_SoundSource", the gates when the game has them, the four
// cars "Racing_1" .. "Racing_4" on their joysticks, wired into Race_1C .. Race_4C and SumoObjects)
// with each car's look and rig: the model "Car_" whose parts blink at a lap (its two
// "Racing_WheelParticle" dust puffs and a mount without a renderer are left alone), the taxi signs
// `loadedObj` and `emptyObj`, the template of its colour's drop-off marker, and the pick-up sound.
// Each game's scene then lays its own props.
#pragma once

#include <string>

#include "minigames/cars/racing_controller2.h"
#include "scenes/vehicle_track_kit.h"

namespace scenes::cars {

using CarArena = vehicles::Track<game::RacingController2>;

// The track options every car scene starts from ("Racing", the cars' size, mass and drag).
vehicles::TrackOptions CarTrackOptions();

// The cars on the track; each car's roof sign of an empty taxi shows only with `taxiSigns`.
CarArena OpenCarArena(const vehicles::TrackOptions& options, bool taxiSigns = false);

// The gate-less round field of Parking and Taxi: a 90 s clock, the cars side by side 40 degrees
// round a circle of 34 about the middle (4 apart), a human's stick at `humanForce`, and four hay
// bales "collider_" near the edge.
CarArena OpenCarField(float humanForce, bool taxiSigns = false);

// A static box named `name` (an obstacle "collider_", a kerb...) with its look.
engine::GameObject* Prop(const std::string& name, engine::Transform* parent, engine::Vector3 at, engine::Vector3 size,
                         const std::string& texture, bool trigger = false);

}  // namespace scenes::cars
