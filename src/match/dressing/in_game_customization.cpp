/*
 * Dresses the players in outfits, glasses, shoes and uniform textures, for the match and again for
 * the championship end screen. Awake finds the match controller and runs checknewCust, which
 * attaches the item sets and, with one player, rolls what the three bots wear and keeps the picks
 * in member fields. checknewCust_UI reads those picks to repeat the bots' look, so it has to run
 * after checknewCust. Uniforms are separate: checkForms and checkFormsMulti rebuild the colour
 * lists before they set a texture. The bots' items and uniforms are drawn from one shared source,
 * dice().
 */
#include "match/dressing/in_game_customization.h"

#include <algorithm>

#include "core/store_keys.h"
#include "match/dressing/dressing_random.h"
#include "match/dressing/item_sets.h"
#include "match/dressing/rig_path.h"
#include "match/game_controller_slots.h"
#include "platform/renderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(inGameCustomization);

namespace {

constexpr int kUniforms = 40;  // uniform indices 0 to 39

using Field = int inGameCustomization::*;
// Indexed [kind][bot], like kPicks: an entry here decides whether the bot wears the kind, and the
// same entry in kPicks holds which item. The rows must stay in the order outfits, glasses, shoes,
// because KindIndex turns a kind into the row number.
constexpr Field kRolls[3][3] = {
    {&inGameCustomization::bot1Outfit, &inGameCustomization::bot2Outfit, &inGameCustomization::bot3Outfit},
    {&inGameCustomization::bot1Glasses, &inGameCustomization::bot2Glasses, &inGameCustomization::bot3Glasses},
    {&inGameCustomization::bot1Shoes, &inGameCustomization::bot2Shoes, &inGameCustomization::bot3Shoes},
};
constexpr Field kPicks[3][3] = {
    {&inGameCustomization::randOutfit_1, &inGameCustomization::randOutfit_2, &inGameCustomization::randOutfit_3},
    {&inGameCustomization::randGlasses_1, &inGameCustomization::randGlasses_2, &inGameCustomization::randGlasses_3},
    {&inGameCustomization::randShoe_1, &inGameCustomization::randShoe_2, &inGameCustomization::randShoe_3},
};
constexpr Field kCounts[3] = {&inGameCustomization::outfitCount, &inGameCustomization::glassesCount,
                              &inGameCustomization::shoesCount};
// A true flag makes the roll 0 for all three bots, so each of them goes on to pick an item of that
// kind.
constexpr bool inGameCustomization::*kTestModes[3] = {&inGameCustomization::newCust_OutfitTestMode,
                                                      &inGameCustomization::newCust_GlassesTestMode,
                                                      &inGameCustomization::newCust_ShoesTestMode};
// A bot's roll of a kind: 0 (wears it) one time in `odds`.
constexpr int kRollOdds[3] = {5, 2, 2};

// Relies on the three kinds being consecutive values from kOutfits up; a kind put between them
// would shift the rows of the tables above.
std::size_t KindIndex(int kind) { return static_cast<std::size_t>(kind - fitting::kOutfits); }

// Player 1's set of the first slot of each kind under "newCustItems" (the bound of the bots' picks).
int CountOf(engine::Transform* items, int kind) {
  const std::string name = fitting::SetName(fitting::FirstSetOf(kind), 1);
  // A missing root or set counts as 0, which later keeps the bots from picking in that kind.
  engine::Transform* set = items ? items->Find(name) : nullptr;
  if (!set) return 0;  // logged when the sets are attached
  return fitting::SubtreeCount(*set);
}

engine::Transform* ItemsRoot(const char* who) {
  engine::GameObject* items = engine::Find("newCustItems");
  if (!items) engine::log().error(std::string("outfits (") + who + "): the scene has no active object \"newCustItems\"; no items");
  return items ? items->transform() : nullptr;
}

}  // namespace

void inGameCustomization::Describe(engine::Describer<inGameCustomization>& d) {
  d.field("Blue_formalar", &inGameCustomization::Blue_formalar)
      .field("Red_formalar", &inGameCustomization::Red_formalar)
      .field("Green_formalar", &inGameCustomization::Green_formalar)
      .field("Yellow_formalar", &inGameCustomization::Yellow_formalar)
      .field("Red_forma1", &inGameCustomization::Red_forma1)
      .field("Green_forma1", &inGameCustomization::Green_forma1)
      .field("Yellow_forma1", &inGameCustomization::Yellow_forma1)
      .field("newCust_OutfitTestMode", &inGameCustomization::newCust_OutfitTestMode)
      .field("newCust_GlassesTestMode", &inGameCustomization::newCust_GlassesTestMode)
      .field("newCust_ShoesTestMode", &inGameCustomization::newCust_ShoesTestMode)
      .field("GC", &inGameCustomization::GC)
      .field("outfitCount", &inGameCustomization::outfitCount)
      .field("glassesCount", &inGameCustomization::glassesCount)
      .field("shoesCount", &inGameCustomization::shoesCount)
      .method("checknewCust", &inGameCustomization::checknewCust)
      .method("checknewCust_UI", &inGameCustomization::checknewCust_UI)
      .method("rescueFormChanger", &inGameCustomization::rescueFormChanger);
}

engine::Random& inGameCustomization::dice() {
  // Seeded at the first use and then kept, so each later draw continues the same sequence. Adding,
  // dropping or moving a draw changes what the later ones give.
  if (!dice_) dice_ = fitting::DressingRandom(0x0c057);
  return *dice_;
}

void inGameCustomization::Awake() {
  engine::GameObject* host = engine::Find("_Scene");
  // Set before checknewCust runs, because that method takes the players from it. With a null GC it
  // reports each player as missing and finds no hips.
  GC = host ? host->GetComponent<GameController>() : nullptr;
  if (!GC) engine::log().error("outfits: the scene has no active \"_Scene\" with a GameController");
  if (fitting::DressBlockOf(keys::kGameType.view())) checknewCust();
}

// ---- item sets ----

void inGameCustomization::checknewCust() {
  const std::optional<fitting::DressBlock> block = fitting::DressBlockOf(keys::kGameType.view());
  if (!block) return;
  engine::Transform* items = ItemsRoot("match");
  if (!items) return;
  // The counts are taken before AttachAndDress, since CountOf looks for player 1's sets under
  // "newCustItems".
  for (int kind : {fitting::kOutfits, fitting::kGlasses, fitting::kShoes})
    this->*kCounts[KindIndex(kind)] = CountOf(items, kind);

  // Starts as four nulls, with player 1 at index 0. A missing player leaves a null entry and the
  // loop goes on to the next one, so the positions still match the player numbers.
  std::array<engine::Transform*, 4> hips{};
  const auto players = GC ? PlayersOf(*GC, block->family) : std::array<SlotPlayer*, 4>{};
  for (int n = 1; n <= 4; ++n) {
    SlotPlayer* p = players[static_cast<std::size_t>(n - 1)];
    if (!p) {
      engine::log().error("outfits (match): the match controller holds no " + std::string(FamilyName(block->family)) +
                          std::to_string(n) + "C; player " + std::to_string(n) + " is not dressed");
      continue;
    }
    hips[static_cast<std::size_t>(n - 1)] = fitting::HipsOrLog(fitting::WalkPath(p->transform(), block->rigPath), n, "match");
  }
  const fitting::Dressing dressing = fitting::AttachAndDress(items, hips, "", "match");
  // The rest is for bots, so it is skipped unless there is one player.
  if (!dressing.onePlayer) return;
  const fitting::AllSets& sets = dressing.sets;
  // One player: player 1 from its keys, the three bots by chance.
  for (int kind : {fitting::kOutfits, fitting::kGlasses, fitting::kShoes}) {
    // A kind passed over here keeps the rolls and picks it had.
    if (!fitting::KindChosenByAll(kind)) continue;
    const std::size_t k = KindIndex(kind);
    auto roll = [&] {
      // All three bots roll before one of them picks. For outfits the roll is 0 to 4 and for
      // glasses and shoes 0 or 1, with 0 meaning that the bot wears the kind. In test mode no
      // number is drawn, which shifts the draws that follow.
      for (int b = 0; b < 3; ++b) this->*kRolls[k][b] = (this->*kTestModes[k]) ? 0 : dice().range(0, kRollOdds[k]);
    };
    if (kind == fitting::kShoes) roll();  // the shoes roll before player 1 puts his on
    fitting::DressPlayerOneFromKey(sets, kind, "match");
    if (kind != fitting::kShoes) roll();
    const int count = this->*kCounts[k];
    for (int b = 0; b < 3; ++b) {
      // A bot that goes without draws no pick, and its pick field is not written.
      if (this->*kRolls[k][b] != 0) continue;
      const std::string what = "match bot " + std::to_string(b + 1);
      // With a count of 1 the draw below would be range(0, 0), which has nothing to choose from.
      if (count < 2) {
        engine::log().error("outfits: " + what + ": player 1's set of the kind holds " + std::to_string(count) +
                            " items, too few to pick from (a bot never wears the last); none shown");
        continue;
      }
      // range leaves out its upper bound, so a count of 6 gives 0 to 4. The pick is stored as well
      // as used, because the end screen needs it later.
      const int pick = dice().range(0, count - 1);
      this->*kPicks[k][b] = pick;
      const fitting::PlayerSets& bot = sets[static_cast<std::size_t>(b + 1)];
      // Shoes come as two sets, one for each foot; a single pick serves both, so that the pair
      // matches.
      if (kind == fitting::kShoes) {
        fitting::ActivateChild(bot[fitting::kLeftShoeSet], pick, what + "'s left shoe");
        fitting::ActivateChild(bot[fitting::kRightShoeSet], pick, what + "'s right shoe");
      } else {
        fitting::ActivateChild(bot[fitting::FirstSetOf(kind)], pick, what);
      }
    }
  }
}

void inGameCustomization::checknewCust_UI() {
  if (!fitting::DressBlockOf(keys::kGameType.view())) return;
  engine::Transform* items = ItemsRoot("end screen");
  if (!items) return;
  std::array<engine::Transform*, 4> hips{};
  for (int n = 1; n <= 4; ++n) {
    // These hips are reached by name from "championShipEndGame" and not through the match
    // controller, so this method works without GC.
    hips[static_cast<std::size_t>(n - 1)] = fitting::HipsOrLog(
        fitting::WalkFromNamed("championShipEndGame", "Player_" + std::to_string(n) + "/SumoGuy/Hips_jnt"), n,
        "end screen");
  }
  const fitting::Dressing dressing = fitting::AttachAndDress(items, hips, "_UI", "end screen");
  if (!dressing.onePlayer) return;
  const fitting::AllSets& sets = dressing.sets;
  // One player: the bots show what they wore in the match (child 0 when they wore nothing).
  for (int kind : {fitting::kOutfits, fitting::kGlasses, fitting::kShoes}) {
    if (!fitting::KindChosenByAll(kind)) continue;
    // From here on the picks are read and nothing is drawn, so showing the end screen leaves the
    // sequence of dice() where it was.
    const std::size_t k = KindIndex(kind);
    fitting::DressPlayerOneFromKey(sets, kind, "end screen");
    if (kind == fitting::kShoes) {
      for (fitting::SetSlot foot : {fitting::kLeftShoeSet, fitting::kRightShoeSet})
        for (int b = 0; b < 3; ++b)
          fitting::ActivateChild(sets[static_cast<std::size_t>(b + 1)][foot], this->*kPicks[k][b],
                                 "end-screen bot " + std::to_string(b + 1) + "'s shoe");
    } else {
      for (int b = 0; b < 3; ++b)
        fitting::ActivateChild(sets[static_cast<std::size_t>(b + 1)][fitting::FirstSetOf(kind)], this->*kPicks[k][b],
                               "end-screen bot " + std::to_string(b + 1));
    }
  }
}

// ---- uniforms ----

void inGameCustomization::rebuildColourArrays() {
  std::vector<std::string>* colours[3] = {&Red_formalar, &Green_formalar, &Yellow_formalar};
  const std::string* own[3] = {&Red_forma1, &Green_forma1, &Yellow_forma1};
  // Player 2's list sets the length for all three. Places added to a shorter list are empty
  // strings; those that are not filled below are refused by setUniform.
  const std::size_t length = Red_formalar.size();
  for (int c = 0; c < 3; ++c) {
    std::vector<std::string>& list = *colours[c];
    if (list.size() < length) {
      engine::log().error("uniforms: " + std::to_string(list.size()) + " textures of player " + std::to_string(c + 2) +
                          ", fewer than player 2's " + std::to_string(length) + "; filled up");
      list.resize(length);
    }
    // Index 0 is the colour's own texture. The copy below starts at 1 so that it survives.
    if (!list.empty()) list[0] = *own[c];
  }
  // Copying stops at the shorter list. With 40 textures for player 2 and 30 for player 1, indices
  // 1 to 29 are copied from player 1 and 30 to 39 stay as they are. Running the method again gives
  // the same lists.
  const std::size_t shared = std::min(length, Blue_formalar.size());
  if (shared < length)
    engine::log().error("uniforms: " + std::to_string(Blue_formalar.size()) + " textures of player 1, fewer than " +
                        std::to_string(length) + "; the rest of the colours' uniforms stay as they are");
  for (std::size_t i = 1; i < shared; ++i)
    for (std::vector<std::string>* list : colours) (*list)[i] = Blue_formalar[i];
}

// source goes into the messages alone, to tell whether a bad index came from a preferences key or
// from a draw. Each failed check leaves the mesh with the texture it had.
void inGameCustomization::setUniform(engine::GameObject* mesh, const std::vector<std::string>& textures, int index,
                                     int player, const char* source) {
  const std::string who = "uniforms: player " + std::to_string(player) + " ";
  if (!mesh) {
    engine::log().error(who + "has no character mesh \"SC_Character_WeightLifter\"; not dressed");
    return;
  }
  auto* renderer = mesh->GetComponent<engine::SkinnedMeshRenderer>();
  if (!renderer) {
    engine::log().error(who + "(" + mesh->describe() + ") has no skinned mesh renderer; not dressed");
    return;
  }
  // An index read from the preferences can be any number, so it is checked against this player's
  // own list, which may be shorter than 40.
  if (index < 0 || static_cast<std::size_t>(index) >= textures.size()) {
    engine::log().error(who + "uniform " + std::to_string(index) + " (" + source + ") is not one of the " +
                        std::to_string(textures.size()) + " uniforms; the texture stays");
    return;
  }
  const std::string& texture = textures[static_cast<std::size_t>(index)];
  if (texture.empty()) {
    engine::log().error(who + "uniform " + std::to_string(index) + " (" + source + ") has no texture; the texture stays");
    return;
  }
  renderer->mainTexture = texture;
}

// Leaves out meshes[0], since both callers dress player 1 before the call. Each player reads from
// the list of their own colour, so a stored 0 gives that colour's own texture and the copied
// indices give the same texture as for player 1.
void inGameCustomization::dressFromKeys(const std::array<engine::GameObject*, 4>& meshes) {
  engine::Preferences& prefs = engine::prefs();
  setUniform(meshes[1], Red_formalar, prefs.getInt("sira_blueguard2"), 2, "\"sira_blueguard2\"");
  setUniform(meshes[2], Green_formalar, prefs.getInt("sira_redpivot"), 3, "\"sira_redpivot\"");
  setUniform(meshes[3], Yellow_formalar, prefs.getInt("sira_redguard"), 4, "\"sira_redguard\"");
}

void inGameCustomization::checkForms(engine::GameObject* g1, engine::GameObject* g2, engine::GameObject* g3,
                                     engine::GameObject* g4) {
  // Done before the multiplayer check, so the colour lists are rebuilt even when no texture is set
  // afterwards.
  rebuildColourArrays();
  engine::Preferences& prefs = engine::prefs();
  if (prefs.getInt("isMultiplayer_") != 0) return;
  const int count = keys::kPlayerCount.get(prefs);
  setUniform(g1, Blue_formalar, prefs.getInt("sira_bluepivot"), 1, "\"sira_bluepivot\"");
  // Player 1 is dressed by now. A count other than 1, 0 included, dresses the other three from
  // their keys instead of by chance.
  if (count != 1) {
    dressFromKeys({g1, g2, g3, g4});
    return;
  }
  // Bots: a fresh uniform each, in the order of players 2, 3 and 4.
  const std::vector<std::string>* lists[3] = {&Red_formalar, &Green_formalar, &Yellow_formalar};
  engine::GameObject* meshes[3] = {g2, g3, g4};
  // The draw covers 0 to 39 whatever the length of the list. With 30 textures a draw of 34 is
  // logged by setUniform, and that bot keeps its texture.
  for (int b = 0; b < 3; ++b)
    setUniform(meshes[b], *lists[b], dice().range(0, kUniforms), b + 2, "drawn for a bot");
}

// Works like checkForms but does not look at the player count: players 2 to 4 get the uniforms
// from their keys even with one player, and nothing is drawn.
void inGameCustomization::checkFormsMulti(engine::GameObject* g1, engine::GameObject* g2, engine::GameObject* g3,
                                          engine::GameObject* g4) {
  rebuildColourArrays();
  engine::Preferences& prefs = engine::prefs();
  if (prefs.getInt("isMultiplayer_") != 0) return;
  setUniform(g1, Blue_formalar, prefs.getInt("sira_bluepivot"), 1, "\"sira_bluepivot\"");
  dressFromKeys({g1, g2, g3, g4});
}

void inGameCustomization::rescueFormChanger(engine::GameObject* rescue) {
  constexpr std::size_t kRescueUniforms = 40;
  if (!rescue) {
    engine::log().error("rescue uniform: no figure to dress");
    return;
  }
  // A missing child and a child without a skinned mesh both end as a null mesh, so they share one
  // message.
  engine::Transform* body = rescue->transform()->Find("SC_Character_WeightLifter");
  auto* mesh = body ? body->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (!mesh) {
    engine::log().error("rescue uniform: " + rescue->describe() +
                        " has no skinned mesh on a child \"SC_Character_WeightLifter\"");
    return;
  }
  // Has to return here: count would be 0 below, and there would be no entry to index.
  if (Blue_formalar.empty()) {
    engine::log().error("rescue uniform: no uniforms of player 1 (Blue_formalar) to dress " + rescue->describe());
    return;
  }
  if (Blue_formalar.size() < kRescueUniforms)
    engine::log().error("rescue uniform: only " + std::to_string(Blue_formalar.size()) +
                        " uniforms of player 1 (Blue_formalar), not 40; drawing among those");
  // At most the first 40 textures take part: 25 of them give a draw from 0 to 24, while 60 still
  // give 0 to 39.
  const int count = static_cast<int>(std::min(Blue_formalar.size(), kRescueUniforms));
  // Draws from random() and not from dice(), so the sequence behind the bots' items and uniforms
  // is left alone.
  mesh->mainTexture = Blue_formalar[static_cast<std::size_t>(random().range(0, count))];
}

}  // namespace game
