/*
 * Chooses hats for players 2 to 4, stores the choices in the preferences and hangs clones of the
 * scene's hat templates on the players' necks. checkHats drives it: it writes the keys, asks
 * HatBlockOf whether this fitter serves the current game type, collects the templates and calls
 * fitPlayerHat for each player, which reads the key back and leaves the cloning to placeHat. The
 * keys must therefore be written before the fitting. They are written, and the end panel is
 * hidden, even when the game type has no block for this group.
 */
#include "match/dressing/hat_fitter.h"

#include <algorithm>

#include "core/player_slots.h"
#include "core/store_keys.h"
#include "match/dressing/dressing_random.h"
#include "match/dressing/rig_path.h"
#include "match/game_controller_slots.h"

namespace game {

namespace {

// The local position of each hat on its neck joint, hats 1 to 19.
constexpr engine::Vector3 kHatOffsets[] = {
    {-0.845f, 0.0f, 0.0f},      {-0.845f, 0.0f, 0.0f},   {-0.758f, -0.117f, 0.004f}, {-0.758f, 0.01f, 0.002f},
    {1.697f, -0.049f, -0.066f}, {-0.843f, 0.011f, 0.015f}, {-0.445f, 0.028f, 0.008f}, {-0.807f, 0.01f, 0.002f},
    {-0.037f, 0.011f, 0.007f},  {-0.3f, 0.004f, 0.626f},  {-0.785f, 0.0f, 0.0f},      {-0.963f, 0.0f, 0.0f},
    {-0.818f, 0.0f, 0.0f},      {-0.785f, 0.0f, 0.0f},    {-0.785f, 0.0f, 0.0f},      {-0.845f, 0.0f, 0.0f},
    {-1.538f, 0.0f, 0.0f},      {0.0f, 0.0f, 0.0f},       {-0.746f, 0.0f, 0.359f},
};
// HatOffset indexes the table with hat - kFirstHat, so a new hat needs both a row here and a
// higher kLastHat; with just one of them the build stops.
static_assert(std::size(kHatOffsets) == kLastHat - kFirstHat + 1);

// The cosmetic slot words of players 2, 3 and 4.
constexpr std::string_view kOtherSlots[] = {"blueguard", "redpivot", "redguard"};

// The block's path from the controller's object to player n's neck joint.
std::string MatchNeckPath(const HatBlock& block, int n) {
  std::string path(block.lead);
  constexpr std::string_view kColour = "{colour}";
  // Replaces the first "{colour}"; a lead without one is used as it is. n counts from 1 and
  // ColourOfSlot from 0, so player 3 asks for slot 2.
  if (const std::size_t at = path.find(kColour); at != std::string::npos)
    path.replace(at, kColour.size(), ColourOfSlot(n - 1));
  return path + "/" + std::string(fitting::kNeckBelowHips);
}

void HideEndPanel(const std::string& tag) {
  if (engine::GameObject* panel = engine::Find("EndGamePanel"))
    panel->SetActive(false);
  else
    engine::log().error(tag + "the scene has no active object \"EndGamePanel\" to hide");
}

// The clone starts at the neck with the template's rotation and is then parented to it; the caller
// still has to set the local pose that makes the hat fit.
engine::Transform* Clone(engine::GameObject& source, engine::Transform& neck) {
  engine::GameObject* hat = engine::Instantiate(source, neck.position(), source.transform()->rotation());
  if (!hat) return nullptr;
  hat->transform()->SetParent(&neck, true);
  return hat->transform();
}

}  // namespace

engine::Vector3 HatOffset(int hat) {
  // Keeps the table index in range: hat 1 reads row 0 and hat 19 reads row 18, while 0 or 20 gives
  // the origin.
  if (hat < kFirstHat || hat > kLastHat) return {};
  return kHatOffsets[hat - kFirstHat];
}

engine::Quaternion HatRotation() { return engine::Quaternion::Euler(0.0f, 0.0f, 90.0f); }

std::optional<HatBlock> HatBlockOf(int group, std::string_view gameType) {
  const GameTypeInfo& row = InfoOf(GameTypeFromName(gameType));
  const FamilyDescription* family = FamilyOf(row.family);
  // A game type with no family, without hats or served by another group yields no block, which
  // checkHats takes as nothing to fit and not as an error.
  if (!family || !row.hats || row.hatFitter != group) return std::nullopt;
  return HatBlock{row.family, family->hatLead};
}

std::string HatKeyOf(int group, int player) {
  // A player outside 2 to 4 gets player 1's key, which is the same for each group. Player 3 in
  // group 2 gets "HeadCust_2_Player_sira2_redpivot".
  if (player < 2 || player > 4) return "sira2_bluepivot";
  return "HeadCust_" + std::to_string(group) + "_Player_sira2_" + std::string(kOtherSlots[player - 2]);
}

void placeHat(int hat, engine::GameObject& source, engine::Transform* matchNeck, engine::Transform* endScreenNeck) {
  engine::Transform* onMatch = matchNeck ? Clone(source, *matchNeck) : nullptr;
  if (onMatch) {
    onMatch->setLocalPosition(HatOffset(hat));
    onMatch->setLocalRotation(HatRotation());
    if (hat == 9) onMatch->setLocalScale(kHat9Scale);
  }
  engine::Transform* onEnd = endScreenNeck ? Clone(source, *endScreenNeck) : nullptr;
  if (!onEnd) return;
  // The scale is copied along with the pose, because hat 9 alone is given a scale here; another
  // hat takes over the one its match clone had after parenting. With no match clone to copy, such
  // a hat keeps the scale Clone left it with.
  if (onMatch) {
    onEnd->setLocalPosition(onMatch->localPosition());
    onEnd->setLocalScale(onMatch->localScale());
    onEnd->setLocalRotation(onMatch->localRotation());
  } else {
    onEnd->setLocalPosition(HatOffset(hat));
    onEnd->setLocalRotation(HatRotation());
    if (hat == 9) onEnd->setLocalScale(kHat9Scale);
  }
}

void HatFitter::checkHats() {
  engine::Preferences& prefs = engine::prefs();
  const std::string tag = "hats (group " + std::to_string(group_) + "): ";

  // Players 2 to 4: the bots' random hats with one player, else the shop's choices.
  if (keys::kPlayerCount.get(prefs) == 1) {
    // One source serves all three bots. draws_ goes up with each roll, so a second call starts
    // from another seed even if the game's random state has not moved. range leaves out its upper
    // bound, which gives 0 to 19, and 0 means no hat.
    engine::Random dice = fitting::DressingRandom(0x4a7 + static_cast<std::uint64_t>(group_) * 31 + draws_++);
    for (int p = 2; p <= 4; ++p) prefs.setInt(HatKeyOf(group_, p), dice.range(0, kHatTemplates));
  } else {
    // Copies the shop's choice into the group's key, so fitPlayerHat reads the same key whichever
    // way the hat was chosen.
    for (int p = 2; p <= 4; ++p)
      prefs.setInt(HatKeyOf(group_, p), prefs.getInt("sira2_" + std::string(kOtherSlots[p - 2])));
  }

  if (const std::optional<HatBlock> block = HatBlockOf(group_, keys::kGameType.view(prefs))) {
    engine::GameObject* host = engine::Find("_Scene");
    GC = host ? host->GetComponent<GameController>() : nullptr;
    if (!GC) {
      engine::log().error(tag + (host ? "\"_Scene\" has no GameController" : "the scene has no active object \"_Scene\"") +
                          "; no hats are fitted");
      return HideEndPanel(tag);
    }
    // The loop below writes places 0 to 19, and fitPlayerHat uses the hat number as an index, so
    // at least 20 places are needed. A longer vector keeps its size.
    if (hatsSource.size() < static_cast<std::size_t>(kHatTemplates)) {
      engine::log().error(tag + "hatsSource has " + std::to_string(hatsSource.size()) + " places, not 20; grown to 20");
      hatsSource.resize(kHatTemplates);
    }
    for (int i = 0; i < kHatTemplates; ++i)
      hatsSource[static_cast<std::size_t>(i)] = engine::Find("Hat_" + std::to_string(i));
    const auto players = PlayersOf(*GC, block->family);
    for (int n = 1; n <= 4; ++n) {
      // A missing player is still passed on, as null: fitPlayerHat can then put the hat on the
      // end-screen character alone.
      SlotPlayer* p = players[static_cast<std::size_t>(n - 1)];
      fitPlayerHat(n, p ? p->gameObject() : nullptr, *block);
    }
  }
  HideEndPanel(tag);
}

void HatFitter::fitPlayerHat(int n, engine::GameObject* character, const HatBlock& block) {
  const std::string tag = "hats (group " + std::to_string(group_) + "), player " + std::to_string(n) + ": ";
  // Both necks are found first, for a player without a hat too.
  engine::Transform* matchNeck = nullptr;
  if (!character) {
    engine::log().error(tag + "the match controller holds no " + std::string(FamilyName(block.family)) +
                        std::to_string(n) + "C; no hat on the match character");
  } else {
    const fitting::PathWalk walk = fitting::WalkPath(character->transform(), MatchNeckPath(block, n));
    matchNeck = walk.found;
    if (!matchNeck) engine::log().error(tag + "match neck not found: " + walk.missing + "; no hat on the match character");
  }
  const fitting::PathWalk end = fitting::WalkFromNamed(
      "championShipEndGame", "Player_" + std::to_string(n) + "/SumoGuy/" + std::string(fitting::kNeckBelowHips));
  if (!end.found) engine::log().error(tag + "end-screen neck not found: " + end.missing + "; no hat on the end screen");

  const int hat = engine::prefs().getInt(HatKeyOf(group_, n));
  // 0, or another number outside 1 to 19, means a bare head and is not logged. The check also
  // keeps the index below inside hatsSource.
  if (hat < kFirstHat || hat > kLastHat) return;
  engine::GameObject* source = hatsSource[static_cast<std::size_t>(hat)].get();
  if (!source) {
    engine::log().error(tag + "wears hat " + std::to_string(hat) + " but the scene has no active \"Hat_" +
                        std::to_string(hat) + "\"; no hat");
    return;
  }
  if (matchNeck || end.found) placeHat(hat, *source, matchNeck, end.found);
}

}  // namespace game
