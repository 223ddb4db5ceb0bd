/*
 * Hangs item sets on character joints and switches on the items the stored keys name.
 * AttachAndDress runs the two steps in order: AttachSets fills a table of sets by player and slot,
 * then the dressing functions look sets up in that table and activate one child. A null entry in
 * the table means the piece was skipped while attaching, and the later steps pass over it without
 * a word.
 */
#include "match/dressing/item_sets.h"

#include <algorithm>
#include <charconv>

#include "core/store_keys.h"
#include "match/dressing/rig_path.h"

namespace game::fitting {

namespace {

std::string_view KindName(int kind) {
  switch (kind) {
    case kOutfits: return "outfit";
    case kGlasses: return "glasses";
    case kShoes: return "shoes";
    default: return "item";
  }
}

}  // namespace

std::string SetName(SetSlot slot, int n, std::string_view suffix) {
  return std::string(kSetJoints[slot].prefix) + std::to_string(n) + std::string(suffix);
}

SetSlot FirstSetOf(int kind) {
  switch (kind) {
    case kGlasses: return kGlassesSet;
    case kShoes: return kLeftShoeSet;
    default: return kOutfitSet;
  }
}


bool KindChosenByAll(int kind) {
  // One empty key drops the kind for everybody: with players 1 to 3 set and player 4 empty, nobody
  // is dressed in it. Only emptiness is tested here; text that is no ID passes and is turned down
  // for that player alone in ActivateChosen.
  for (int p = 1; p <= 4; ++p)
    if (engine::prefs().getStringView(SelectKey(p, kind)).empty()) return false;
  return true;
}

engine::Quaternion SetRotation(bool halfTurn) {
  // Half turns about y and z together equal one half turn about x, in whichever order they are
  // applied.
  return halfTurn ? engine::Quaternion::Euler(0.0f, -180.0f, -180.0f) : engine::Quaternion::identity();
}

std::optional<DressBlock> DressBlockOf(std::string_view gameType) {
  const GameTypeInfo& row = InfoOf(GameTypeFromName(gameType));
  const FamilyDescription* family = FamilyOf(row.family);
  // The family pointer has to be tested first, since the rig path is read through it.
  if (!family || !row.dressed || family->rigPath.empty()) return std::nullopt;
  return DressBlock{row.family, family->rigPath};
}

AllSets AttachSets(engine::Transform* items, const std::array<engine::Transform*, 4>& hips, std::string_view suffix,
                   std::string_view who) {
  AllSets sets{};
  for (int n = 1; n <= 4; ++n) {
    for (int s = 0; s < kSetSlots; ++s) {
      const auto slot = static_cast<SetSlot>(s);
      const std::string name = SetName(slot, n, suffix);
      // Without "newCustItems" the lookup yields null for each name, so all sixteen sets are
      // logged as lacking.
      engine::Transform* set = items ? items->Find(name) : nullptr;
      if (!set) {
        engine::log().error("outfits (" + std::string(who) + "): \"newCustItems\" has no item set \"" + name +
                            "\"; player " + std::to_string(n) + " goes without it");
        continue;
      }
      engine::Transform* hip = hips[static_cast<std::size_t>(n - 1)];
      const PathWalk joint = WalkPath(hip, kSetJoints[s].joint);
      if (!joint.found) {
        // A character that is missing altogether was logged once by the caller.
        if (hip)
          engine::log().error("outfits (" + std::string(who) + "): no joint for \"" + name + "\": " + joint.missing +
                              "; the set stays where it is");
        continue;
      }
      // The local pose is written after the move to the joint, so that it counts from the joint
      // and replaces whatever local values the move left.
      set->SetParent(joint.found, true);
      set->setLocalPosition({});
      set->setLocalRotation(SetRotation(kSetJoints[s].halfTurn));
      set->setLocalScale(engine::Vector3::one());
      // Entered only once the set hangs on its joint; a set that was found but not attached stays
      // null here, so no item is switched on in it.
      sets[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(s)] = set;
    }
  }
  return sets;
}

engine::Transform* HipsOrLog(const PathWalk& walk, int n, std::string_view who) {
  // A null result makes AttachSets skip this player's sets silently, which leaves this one line in
  // the log instead of one per set.
  if (!walk.found)
    engine::log().error("outfits (" + std::string(who) + "): player " + std::to_string(n) +
                        "'s hip joint not found: " + walk.missing + "; not dressed");
  return walk.found;
}

Dressing AttachAndDress(engine::Transform* items, const std::array<engine::Transform*, 4>& hips, std::string_view suffix,
                        std::string_view who) {
  Dressing d;
  d.sets = AttachSets(items, hips, suffix, who);
  d.onePlayer = keys::kPlayerCount.get() == 1;
  // Any count other than exactly 1 takes this branch. For 1 the sets come back attached but with
  // nothing activated, and the caller must finish the job.
  if (!d.onePlayer) DressAllFromKeys(d.sets, who);
  return d;
}

bool ActivateChild(engine::Transform* set, int index, std::string_view what) {
  if (!set) return false;  // a missing set was logged when the sets were attached
  if (index < 0 || index >= set->childCount()) {
    engine::log().error("outfits: " + std::string(what) + ": \"" + set->gameObject()->name() + "\" has " +
                        std::to_string(set->childCount()) + " items, no item at index " + std::to_string(index) +
                        "; none shown");
    return false;
  }
  set->children()[static_cast<std::size_t>(index)]->gameObject()->SetActive(true);
  return true;
}

bool ActivateChosen(engine::Transform* set, const std::string& key, std::string_view what) {
  if (!set) return false;
  const std::string_view text = engine::prefs().getStringView(key);
  int id = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be one number that fits an int: "12" passes, while "", "12a", "+3" and
  // "99999999999" fail. "-3" parses and is caught by the range test below.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::log().error("outfits: " + std::string(what) + ": \"" + key + "\" = \"" + std::string(text) +
                        "\" is not an item ID; none shown");
    return false;
  }
  // IDs count from 1 and children from 0: a set of 5 items takes IDs 1 to 5, and ID 5 activates
  // child 4.
  if (id < 1 || id > set->childCount()) {
    engine::log().error("outfits: " + std::string(what) + ": \"" + key + "\" = " + std::to_string(id) +
                        " is not an item of \"" + set->gameObject()->name() + "\" (IDs 1 to " +
                        std::to_string(set->childCount()) + "); none shown");
    return false;
  }
  return ActivateChild(set, id - 1, what);
}

namespace {

void DressFromKey(const AllSets& sets, int p, SetSlot slot, int kind, std::string_view who) {
  const std::string what = std::string(who) + " player " + std::to_string(p) + "'s " + std::string(KindName(kind));
  ActivateChosen(sets[static_cast<std::size_t>(p - 1)][slot], SelectKey(p, kind), what);
}

}  // namespace

void DressAllFromKeys(const AllSets& sets, std::string_view who) {
  // Each kind passes its own test, so an empty glasses key does not keep the outfits off.
  for (int kind : {kOutfits, kGlasses}) {
    if (!KindChosenByAll(kind)) continue;
    for (int p = 1; p <= 4; ++p) DressFromKey(sets, p, FirstSetOf(kind), kind, who);
  }
  if (!KindChosenByAll(kShoes)) return;
  for (SetSlot foot : {kLeftShoeSet, kRightShoeSet})
    for (int p = 1; p <= 4; ++p) DressFromKey(sets, p, foot, kShoes, who);
}

// Does not ask KindChosenByAll, so the other players' keys have no say; an empty key of player 1
// is logged as not an item ID. Both shoes read the same key, so a bad one is logged once per
// attached shoe set.
void DressPlayerOneFromKey(const AllSets& sets, int kind, std::string_view who) {
  if (kind == kShoes) {
    DressFromKey(sets, 1, kLeftShoeSet, kind, who);
    DressFromKey(sets, 1, kRightShoeSet, kind, who);
  } else {
    DressFromKey(sets, 1, FirstSetOf(kind), kind, who);
  }
}

}  // namespace game::fitting
