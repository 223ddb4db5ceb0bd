// The content the in-match outfits and hat fitters dress characters with, shared by every minigame
// scene through the minigame kit: the character rig, the twenty hat templates "Hat_0".."Hat_19"
// (active, out of view, no colliders), "newCustItems" with the sixteen match item sets and the
// sixteen "_UI" sets of the end screen (six items a kind in ID order, all inactive, the first an
// empty choice), and the uniform textures of `inGameCustomization`.
#pragma once

#include <string>

#include "platform/engine.h"

namespace scenes {

struct MinigameKit;

// The character rig "SumoGuy" under `parent`: "Hips_jnt" / "Spine_jnt" / "Spine_jnt 1" /
// "Chest_jnt" / "Neck_jnt" / "Head_jnt", the legs "UpperLeg_<Side>_jnt" / "LowerLeg_<Side>_jnt" /
// "Foot_<Side>_jnt" below "Hips_jnt", and the mesh "SC_Character_WeightLifter" with a skinned mesh
// renderer. Returns "SumoGuy".
engine::GameObject* CharacterRig(engine::Transform* parent, const std::string& name = "SumoGuy");

// A player's own character template: the rig with the animator the character controllers drive
// ("Speed_f" 0, "Death_b" false), inactive until the controller copies it.
engine::GameObject* PlayerTemplate(engine::Transform* player, const std::string& name = "SumoGuy");

// The number of items of each kind in every set.
inline constexpr int kItemsPerSet = 6;

// The hats, the item sets and the uniform textures, into the kit's scene.
void BuildDressingContent(MinigameKit& kit);

}  // namespace scenes
