// The item sets of the in-match outfits: under the scene object "newCustItems" one set per item
// kind and player ("Outfits_<n>", "Glasses_<n>", "Shoes_Left_<n>", "Shoes_Right_<n>", and the
// end screen's copies ending in "_UI"), whose direct children are the items in ID order (the item
// with ID k at child index k - 1). Dressing hangs each set on a joint of its player's character and
// activates the chosen item; nothing is ever deactivated. Every missing set, joint or item and
// every key that is not an item ID of its set is logged in one line and skips only that piece.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cosmetics/selection_key.h"
#include "match/dressing/rig_path.h"
#include "match/family.h"
#include "platform/engine.h"

namespace game::fitting {

// The item kinds by their number in the "PlayerSelect<p><t>" keys.
inline constexpr int kOutfits = 4;
inline constexpr int kGlasses = 5;
inline constexpr int kShoes = 6;

// A player's four sets, in the order they are attached.
enum SetSlot : int { kOutfitSet, kGlassesSet, kLeftShoeSet, kRightShoeSet, kSetSlots };

struct SetJoint {
  std::string_view prefix;  // the set's name before the player number
  std::string_view joint;   // the path below "Hips_jnt"
  bool halfTurn;            // turned half about the joint's local x axis
};
inline constexpr SetJoint kSetJoints[kSetSlots] = {
    {"Outfits_", "Spine_jnt", false},
    {"Glasses_", "Spine_jnt/Spine_jnt 1/Chest_jnt/Neck_jnt/Head_jnt", false},
    {"Shoes_Left_", "UpperLeg_Left_jnt/LowerLeg_Left_jnt/Foot_Left_jnt", false},
    {"Shoes_Right_", "UpperLeg_Right_jnt/LowerLeg_Right_jnt/Foot_Right_jnt", true},
};

// The name of player n's set in `slot` ("Shoes_Left_3", or "Shoes_Left_3_UI" with suffix "_UI").
std::string SetName(SetSlot slot, int n, std::string_view suffix = {});
// The first set slot of a kind (shoes: the left one).
SetSlot FirstSetOf(int kind);
// Whether all four players' keys of a kind hold something (the bots' keys included).
bool KindChosenByAll(int kind);

// The local pose of a set on its joint: the origin, no turn (the right shoe: the half turn of
// Euler (0, -180, -180) degrees), scale one.
engine::Quaternion SetRotation(bool halfTurn);

// What the dressing dresses in a game type: the family whose controllers sit on the four characters
// and the path from a controller's object to the hip joint "Hips_jnt", as its description gives it.
struct DressBlock {
  Family family = Family::None;
  std::string_view rigPath;
};
// The block of `gameType` where its row has the outfits on (the match's characters and the end
// screen's alike); nullopt otherwise.
std::optional<DressBlock> DressBlockOf(std::string_view gameType);

// Four players' sets as attached (nullptr: not found or not attached).
using PlayerSets = std::array<engine::Transform*, kSetSlots>;
using AllSets = std::array<PlayerSets, 4>;

// Finds the sixteen sets named with `suffix` below `items` and hangs each on its joint below
// player n's `hips[n - 1]`; `who` names the characters in log lines ("match", "end-screen").
AllSets AttachSets(engine::Transform* items, const std::array<engine::Transform*, 4>& hips, std::string_view suffix,
                   std::string_view who);

// The hips of player n found by `walk`, or nullptr with one log line naming the missing piece.
engine::Transform* HipsOrLog(const PathWalk& walk, int n, std::string_view who);

// Hangs the sets on the characters (AttachSets) and, unless exactly one player plays, dresses
// every character from its keys (DressAllFromKeys). Returns the sets and whether the caller has
// the one-player dressing left to do.
struct Dressing {
  AllSets sets{};
  bool onePlayer = false;
};
Dressing AttachAndDress(engine::Transform* items, const std::array<engine::Transform*, 4>& hips, std::string_view suffix,
                        std::string_view who);

// Activates the child at `index` of `set`; false (logged) when there is none.
bool ActivateChild(engine::Transform* set, int index, std::string_view what);
// Activates the item whose ID the text of `key` holds; false (logged) for text that is not a
// decimal ID or an ID outside the set.
bool ActivateChosen(engine::Transform* set, const std::string& key, std::string_view what);
// Dresses every player from its own keys, kind after kind (a kind only when all four keys hold
// something); shoes: the left sets of players 1 to 4, then the right ones.
void DressAllFromKeys(const AllSets& sets, std::string_view who);
// Player 1's item of one kind from its key (shoes: left, then right).
void DressPlayerOneFromKey(const AllSets& sets, int kind, std::string_view who);

}  // namespace game::fitting
