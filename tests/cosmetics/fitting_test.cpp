// The in-match outfits and hat fitting: the hat placement table, the blocks of the four hat
// fitters, the bots' rolls, the item sets on the match and end-screen characters, the uniform
// textures, the bad data that is logged and skipped, and the visible characters of the games that
// copy a dressed template.
#include <cmath>
#include <map>
#include <set>

#include "core/float_array_pref.h"
#include "match/dressing/hat_fitter.h"
#include "core/game_types.h"
#include "match/dressing/item_sets.h"
#include "match/match_fixture.h"
#include "minigames/arena/knock_out_controller.h"
#include "minigames/arena/sumo_controller.h"
#include "platform/renderer.h"
#include "scenes/dressing_kit.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using game::Family;

bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
  return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}
// The same rotation (q and -q alike).
bool SameTurn(engine::Quaternion a, engine::Quaternion b) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  return std::fabs(std::fabs(dot) - 1.0f) < 1e-4f;
}
// The hat clones directly under a joint.
std::vector<Transform*> HatsOn(Transform* joint) {
  std::vector<Transform*> out;
  if (!joint) return out;
  for (Transform* c : joint->children())
    if (c->gameObject()->name().rfind("Hat_", 0) == 0) out.push_back(c);
  return out;
}
engine::EngineOptions Seeded(std::uint64_t seed) {
  engine::EngineOptions o;
  o.seed = seed;
  return o;
}
int ErrorsContaining(engine::Log& log, const std::string& text) {
  int n = 0;
  for (const auto& l : log.lines()) n += l.level == engine::Log::Level::Error && l.text.find(text) != std::string::npos;
  return n;
}

// ---- placement ----

class HatPlacement : public testing_support::EngineTest {};

// Every row of the table, on a match neck and on an end-screen neck twice its size: both clones
// at the row's local position with the quarter turn, the end-screen one at the match one's local
// scale (hat 9: the mirrored scale on both); the template stays as it was.
TEST_F(HatPlacement, EveryHatLandsAtItsRowOnBothNecks) {
  const struct {
    int hat;
    Vector3 at;
  } rows[] = {{1, {-0.845f, 0, 0}},           {2, {-0.845f, 0, 0}},           {3, {-0.758f, -0.117f, 0.004f}},
              {4, {-0.758f, 0.01f, 0.002f}},  {5, {1.697f, -0.049f, -0.066f}}, {6, {-0.843f, 0.011f, 0.015f}},
              {7, {-0.445f, 0.028f, 0.008f}}, {8, {-0.807f, 0.01f, 0.002f}},  {9, {-0.037f, 0.011f, 0.007f}},
              {10, {-0.3f, 0.004f, 0.626f}},  {11, {-0.785f, 0, 0}},          {12, {-0.963f, 0, 0}},
              {13, {-0.818f, 0, 0}},          {14, {-0.785f, 0, 0}},          {15, {-0.785f, 0, 0}},
              {16, {-0.845f, 0, 0}},          {17, {-1.538f, 0, 0}},          {18, {0, 0, 0}},
              {19, {-0.746f, 0, 0.359f}}};
  GameObject* matchChar = engine::CreateObject("matchCharacter");
  matchChar->transform()->setPosition({3, 1, 2});
  matchChar->transform()->setRotation(engine::Quaternion::Euler(0, 40, 0));
  GameObject* matchNeck = engine::CreateObject("Neck_jnt", matchChar->transform());
  GameObject* endChar = engine::CreateObject("endCharacter");
  endChar->transform()->setLocalScale({2, 2, 2});
  GameObject* endNeck = engine::CreateObject("Neck_jnt", endChar->transform());
  GameObject* source = engine::CreateObject("Hat_x");
  source->transform()->setPosition({50, 7, -3});
  source->transform()->setRotation(engine::Quaternion::Euler(10, 20, 30));
  source->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
  const engine::Quaternion quarter = engine::Quaternion::Euler(0, 0, 90);

  for (const auto& row : rows) {
    game::placeHat(row.hat, *source, matchNeck->transform(), endNeck->transform());
    Transform* onMatch = HatsOn(matchNeck->transform()).back();
    Transform* onEnd = HatsOn(endNeck->transform()).back();
    EXPECT_TRUE(Near(game::HatOffset(row.hat), row.at)) << row.hat;
    EXPECT_TRUE(Near(onMatch->localPosition(), row.at)) << row.hat;
    EXPECT_TRUE(SameTurn(onMatch->localRotation(), quarter)) << row.hat;
    EXPECT_TRUE(Near(onEnd->localPosition(), onMatch->localPosition())) << row.hat;
    EXPECT_TRUE(SameTurn(onEnd->localRotation(), onMatch->localRotation())) << row.hat;
    EXPECT_TRUE(Near(onEnd->localScale(), onMatch->localScale())) << row.hat;
    if (row.hat == 9) {
      EXPECT_EQ(onMatch->localScale(), game::kHat9Scale);
    } else {
      EXPECT_TRUE(Near(onMatch->localScale(), {0.5f, 0.5f, 0.5f})) << row.hat;
    }
  }
  EXPECT_EQ(HatsOn(matchNeck->transform()).size(), 19u);
  EXPECT_TRUE(Near(source->transform()->position(), {50, 7, -3}));
  EXPECT_EQ(source->transform()->parent(), nullptr);
  EXPECT_EQ(game::HatOffset(0), Vector3{});
  EXPECT_EQ(game::HatOffset(20), Vector3{});
  // Hat 9's two scales are two different floats.
  EXPECT_NE(game::kHat9Scale.x, -game::kHat9Scale.y);
}

// ---- the fitters in a match scene ----

class Fitting : public match_test::MatchTest {
 protected:
  // A new engine (the old one goes first) with the game's random source seeded.
  void fresh(std::uint64_t seed) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(Seeded(seed));
  }
  // A scene of `family`'s stand-ins with the rig under each (MotoCross: "Moto_<Colour>" /
  // "SumoMotoCrossPlayer"; Combat: "SumoGuy" / "SumoGuy"), and the real fitters.
  void loadRigged(Family family, const std::function<void(scenes::MinigameKit&)>& more = nullptr) {
    match_test::TestScene setup;
    setup.family = family;
    setup.fillArrays = false;
    setup.extra = [this, family, more](scenes::MinigameKit& kit) {
      for (int n = 1; n <= 4; ++n) {
        GameObject* o = engine::Find(std::string(match_test::PlayerPrefix(family)) + "_" + std::to_string(n));
        ASSERT_NE(o, nullptr);
        Transform* at = o->transform();
        if (family == Family::MotoCross) {
          scenes::CharacterRig(engine::CreateObject("Moto_" + std::string(game::ColourOfSlot(n - 1)), at)->transform(),
                               "SumoMotoCrossPlayer");
        } else if (family == Family::Combat) {
          scenes::CharacterRig(engine::CreateObject("SumoGuy", at)->transform());
        } else {
          scenes::CharacterRig(at);
        }
      }
      if (more) more(kit);
    };
    load(setup);
  }
  // The error lines of the dressing (the stand-in players log their own).
  std::string dressingErrors() {
    std::string out;
    for (const auto& l : log().lines())
      if (l.level == engine::Log::Level::Error)
        for (const char* what : {"hats", "outfits", "uniforms"})
          if (l.text.rfind(what, 0) == 0) out += l.text + "\n";
    return out;
  }
  Transform* matchNeck(Family family, int n) {
    GameObject* o = engine::Find(std::string(match_test::PlayerPrefix(family)) + "_" + std::to_string(n));
    std::string lead = family == Family::MotoCross ? "Moto_" + std::string(game::ColourOfSlot(n - 1)) + "/SumoMotoCrossPlayer"
                       : family == Family::Combat  ? "SumoGuy/SumoGuy"
                                                   : "SumoGuy";
    return o ? o->transform()->Find(lead + "/Hips_jnt/Spine_jnt/Spine_jnt 1/Chest_jnt/Neck_jnt") : nullptr;
  }
  Transform* endNeck(int n) {
    GameObject* table = engine::Find("championShipEndGame");
    if (!table) {  // hidden with the result panel
      if (GameObject* panel = gc().endgamePanel.get()) panel->SetActive(true);
      table = engine::Find("championShipEndGame");
    }
    return table ? table->transform()->Find("Player_" + std::to_string(n) +
                                            "/SumoGuy/Hips_jnt/Spine_jnt/Spine_jnt 1/Chest_jnt/Neck_jnt")
                 : nullptr;
  }
  void shopHats(int h1, int h2, int h3, int h4) {
    prefs().setInt("sira2_bluepivot", h1);
    prefs().setInt("sira2_blueguard", h2);
    prefs().setInt("sira2_redpivot", h3);
    prefs().setInt("sira2_redguard", h4);
  }
};

// Each group's blocks: the game type is served by its group's fitter with the block's family and
// rig path; the players take the shop's hats (two or more players), 0 and 20 give none; the panel
// is hidden. A type of no block (or another group's) only writes the keys and hides the panel.
TEST_F(Fitting, EachGroupsBlocksFitTheirFamiliesAndOnlyThose) {
  const struct {
    const char* type;
    int group;
    Family family;
    bool fits;
  } cases[] = {
      {"Chicken", 1, Family::Chicken, true},     {"Basketball", 1, Family::Basketball, true},
      {"ShootingRange", 1, Family::Combat, true}, {"KnockOut", 1, Family::KnockOut, true},
      {"Derby", 2, Family::MonsterTrucks, true},  {"MotoCross", 2, Family::MotoCross, true},
      {"PullTheRope", 2, Family::Push, true},     {"Taxi", 2, Family::Race, true},
      {"Reflex", 3, Family::Reflex, true},        {"RunAway", 3, Family::RunAway, true},
      {"Hockey", 3, Family::Soccer, true},        {"Tractor", 4, Family::Steal, true},
      {"Sumos", 4, Family::Sumo, true},           {"WarShips", 4, Family::WarShip, true},
      {"ZombieRun", 4, Family::Steal, false},     {"Sumos", 2, Family::Sumo, false},
      {"chicken", 1, Family::Chicken, false},    {"Trucks", 2, Family::Race, false},  // no game type
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " in group " + std::to_string(c.group));
    fresh(1);
    prefs().setString("gameType", "none");  // the scene entry fits nothing; the test calls the fitter
    prefs().setInt("playerCount", 3);
    shopHats(4, 9, 0, 20);
    loadRigged(c.family);
    prefs().setString("gameType", c.type);
    game::HatFitter* fitter = nullptr;
    for (game::HatFitter* f : gc().gameObject()->GetComponents<game::HatFitter>())
      if (f->group() == c.group) fitter = f;
    ASSERT_NE(fitter, nullptr);
    gc().endgamePanel->SetActive(true);
    fitter->checkHats();

    const std::string g = std::to_string(c.group);
    EXPECT_EQ(prefs().getInt("HeadCust_" + g + "_Player_sira2_blueguard"), 9);
    EXPECT_EQ(prefs().getInt("HeadCust_" + g + "_Player_sira2_redpivot"), 0);
    EXPECT_EQ(prefs().getInt("HeadCust_" + g + "_Player_sira2_redguard"), 20);
    EXPECT_FALSE(gc().endgamePanel->activeSelf());
    const std::size_t expected[4] = {c.fits ? 1u : 0u, c.fits ? 1u : 0u, 0u, 0u};
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(HatsOn(matchNeck(c.family, n)).size(), expected[n - 1]) << "player " << n;
      EXPECT_EQ(HatsOn(endNeck(n)).size(), expected[n - 1]) << "player " << n;
    }
    if (c.fits) {
      ASSERT_FALSE(HatsOn(matchNeck(c.family, 2)).empty());
      EXPECT_EQ(HatsOn(matchNeck(c.family, 2)).front()->localScale(), game::kHat9Scale);
    }
    EXPECT_EQ(dressingErrors(), "");
  }
}

// One player: three draws in [0, 20) into the group's keys at every call, the hats placed as the
// keys say; the draws vary over the seeds, repeat for a seed, and leave the game's own random
// sequence as it was (the play of a seed is the same with or without hats).
TEST_F(Fitting, OnePlayersBotHatsFollowTheKeysAndLeaveThePlaysRandomAlone) {
  std::set<std::vector<int>> seen;
  std::map<int, int> values;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    std::vector<int> draws[2];
    for (int run = 0; run < 2; ++run) {
      fresh(seed);
      match("Sumos", 1);
      shopHats(3, 11, 12, 13);  // not read for the bots
      loadRigged(Family::Sumo);
      for (int p = 2; p <= 4; ++p) {
        const int h = prefs().getInt(game::HatKeyOf(4, p));
        draws[run].push_back(h);
        ++values[h];
        EXPECT_GE(h, 0);
        EXPECT_LT(h, 20);
        EXPECT_EQ(HatsOn(matchNeck(Family::Sumo, p)).size(), (h >= 1 && h <= 19) ? 1u : 0u) << "seed " << seed;
      }
      EXPECT_EQ(HatsOn(matchNeck(Family::Sumo, 1)).size(), 1u);
    }
    EXPECT_EQ(draws[0], draws[1]) << "seed " << seed;
    seen.insert(draws[0]);
  }
  EXPECT_GT(seen.size(), 25u);
  EXPECT_GT(values.size(), 12u);

  // The same seed draws the same play numbers whether the scene was dressed or not.
  auto playDraws = [this](bool dressed) {
    fresh(77);
    match(dressed ? "Sumos" : "none", 1);
    loadRigged(Family::Sumo);
    std::vector<int> out;
    for (int i = 0; i < 5; ++i) out.push_back(eng().random().range(0, 1000));
    return out;
  };
  EXPECT_EQ(playDraws(true), playDraws(false));
}

// Bad data: a missing template that a player wears, a missing neck, a number outside 1..19: one
// log line each, the others fitted, the panel hidden.
TEST_F(Fitting, AMissingPieceSkipsOnlyThatHat) {
  match("KnockOut", 2);
  shopHats(7, 8, -1, 100);
  loadRigged(Family::KnockOut, [](scenes::MinigameKit&) {
    engine::Find("Hat_7")->SetActive(false);  // nobody may look it up
    engine::Find("KnockOut_3")->transform()->Find("SumoGuy/Hips_jnt/Spine_jnt")->gameObject()->setName("Spine");
  });
  EXPECT_EQ(ErrorsContaining(log(), "no active \"Hat_7\""), 1) << errors();
  EXPECT_EQ(ErrorsContaining(log(), "player 3: match neck not found: \"Hips_jnt\" has no child \"Spine_jnt\""), 1)
      << errors();
  EXPECT_FALSE(gc().endgamePanel->activeSelf());
  EXPECT_EQ(HatsOn(matchNeck(Family::KnockOut, 1)).size(), 0u);
  EXPECT_EQ(HatsOn(matchNeck(Family::KnockOut, 2)).size(), 1u);
  EXPECT_EQ(HatsOn(endNeck(2)).size(), 1u);
  EXPECT_EQ(HatsOn(endNeck(4)).size(), 0u);
}

// ---- item sets ----

class Outfits : public Fitting {
 protected:
  game::inGameCustomization& dresser() { return *gc().GetComponent<game::inGameCustomization>(); }
  void choose(int kind, const char* p1, const char* p2, const char* p3, const char* p4) {
    const char* ids[4] = {p1, p2, p3, p4};
    for (int p = 1; p <= 4; ++p) prefs().setString(game::SelectKey(p, kind), ids[p - 1]);
  }
  // The set of player n (suffix "" or "_UI") where it hangs now, and the indices of its shown items.
  Transform* setOf(game::fitting::SetSlot slot, int n, const std::string& suffix = "") {
    const std::string name = game::fitting::SetName(slot, n, suffix);
    Transform* found = nullptr;
    engine::world().forEachObject([&](GameObject& o) {
      if (o.name() == name) found = o.transform();
    });
    return found;
  }
  std::vector<int> shown(Transform* set) {
    std::vector<int> out;
    for (int i = 0; set && i < set->childCount(); ++i)
      if (set->children()[static_cast<std::size_t>(i)]->gameObject()->activeSelf()) out.push_back(i);
    return out;
  }
};

// Two players: every character dressed from its own keys, each set on its joint with its pose
// (the right shoe turned half about x), a kind with an empty key skipped for all.
TEST_F(Outfits, TwoPlayersAreDressedFromTheirKeysOnTheirJoints) {
  match("Soccer", 2);
  choose(game::fitting::kOutfits, "3", "1", "6", "2");
  choose(game::fitting::kGlasses, "2", "2", "", "2");
  choose(game::fitting::kShoes, "5", "4", "3", "2");
  loadRigged(Family::Soccer);
  using namespace game::fitting;
  const struct {
    SetSlot slot;
    const char* joint;
  } joints[] = {{kOutfitSet, "Spine_jnt"},
                {kGlassesSet, "Head_jnt"},
                {kLeftShoeSet, "Foot_Left_jnt"},
                {kRightShoeSet, "Foot_Right_jnt"}};
  for (int n = 1; n <= 4; ++n)
    for (const auto& j : joints) {
      Transform* set = setOf(j.slot, n);
      ASSERT_NE(set, nullptr);
      EXPECT_EQ(set->parent()->gameObject()->name(), j.joint);
      EXPECT_TRUE(set->IsChildOf(engine::Find("Soccer_" + std::to_string(n))->transform()));
      EXPECT_EQ(set->localPosition(), Vector3{});
      EXPECT_TRUE(SameTurn(set->localRotation(), j.slot == kRightShoeSet ? engine::Quaternion(1, 0, 0, 0)
                                                                         : engine::Quaternion::identity()));
    }
  const int outfit[4] = {2, 0, 5, 1};
  const int shoe[4] = {4, 3, 2, 1};
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(shown(setOf(kOutfitSet, n)), std::vector<int>{outfit[n - 1]}) << n;
    EXPECT_EQ(shown(setOf(kGlassesSet, n)), std::vector<int>{}) << n;
    EXPECT_EQ(shown(setOf(kLeftShoeSet, n)), std::vector<int>{shoe[n - 1]}) << n;
    EXPECT_EQ(shown(setOf(kRightShoeSet, n)), std::vector<int>{shoe[n - 1]}) << n;
  }
  EXPECT_EQ(dresser().outfitCount, scenes::kItemsPerSet);
  EXPECT_EQ(dressingErrors(), "");
}

// One player: player 1 from its keys; with the test flags every bot wears each kind, its picks in
// [0, count - 1) with both feet alike; the end screen shows the same picks, and a bot that wore
// nothing shows child 0.
TEST_F(Outfits, OnePlayersBotsRollPickAndShowTheSameOnTheEndScreen) {
  using namespace game::fitting;
  std::map<int, int> picks;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    fresh(seed);
    match("Chicken", 1);
    choose(kOutfits, "2", "1", "1", "1");
    choose(kGlasses, "3", "1", "1", "1");
    choose(kShoes, "4", "1", "1", "1");
    loadRigged(Family::Chicken, [seed](scenes::MinigameKit& kit) {
      auto* d = kit.host->GetComponent<game::inGameCustomization>();
      d->newCust_OutfitTestMode = true;
      d->newCust_GlassesTestMode = seed % 2 == 0;  // odd seeds: glasses by chance
      d->newCust_ShoesTestMode = true;
    });
    game::inGameCustomization& d = dresser();
    EXPECT_EQ(shown(setOf(kOutfitSet, 1)), std::vector<int>{1});
    EXPECT_EQ(shown(setOf(kGlassesSet, 1)), std::vector<int>{2});
    EXPECT_EQ(shown(setOf(kRightShoeSet, 1)), std::vector<int>{3});
    const int outfitPicks[3] = {d.randOutfit_1, d.randOutfit_2, d.randOutfit_3};
    const int shoePicks[3] = {d.randShoe_1, d.randShoe_2, d.randShoe_3};
    const int glassRolls[3] = {d.bot1Glasses, d.bot2Glasses, d.bot3Glasses};
    const int glassPicks[3] = {d.randGlasses_1, d.randGlasses_2, d.randGlasses_3};
    for (int b = 0; b < 3; ++b) {
      EXPECT_GE(outfitPicks[b], 0);
      EXPECT_LT(outfitPicks[b], d.outfitCount - 1);
      ++picks[outfitPicks[b]];
      EXPECT_EQ(shown(setOf(kOutfitSet, b + 2)), std::vector<int>{outfitPicks[b]});
      EXPECT_EQ(shown(setOf(kLeftShoeSet, b + 2)), std::vector<int>{shoePicks[b]});
      EXPECT_EQ(shown(setOf(kRightShoeSet, b + 2)), std::vector<int>{shoePicks[b]});
      EXPECT_EQ(shown(setOf(kGlassesSet, b + 2)),
                glassRolls[b] == 0 ? std::vector<int>{glassPicks[b]} : std::vector<int>{});
      if (glassRolls[b] != 0) {
      EXPECT_EQ(glassPicks[b], 0);
    }
    }
    // The end screen: the match picks as child indices (0 for glasses not worn).
    gc().endgamePanel->SetActive(true);
    d.checknewCust_UI();
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(shown(setOf(kOutfitSet, b + 2, "_UI")), std::vector<int>{outfitPicks[b]});
      EXPECT_EQ(shown(setOf(kGlassesSet, b + 2, "_UI")), std::vector<int>{glassPicks[b]});
      EXPECT_EQ(shown(setOf(kRightShoeSet, b + 2, "_UI")), std::vector<int>{shoePicks[b]});
      EXPECT_TRUE(setOf(kOutfitSet, b + 2, "_UI")->IsChildOf(engine::Find("Player_" + std::to_string(b + 2))->transform()));
    }
    EXPECT_EQ(shown(setOf(kGlassesSet, 1, "_UI")), std::vector<int>{2});
    EXPECT_EQ(dressingErrors(), "");
  }
  EXPECT_EQ(picks.count(scenes::kItemsPerSet - 1), 0u);  // never the last item
  EXPECT_GT(picks.size(), 3u);
}

// Bad data, each one log line, the rest dressed: an ID that is not a number, an ID past the set, a
// missing set; the end screen turns away Tractor, WreckedShip and RugbyRun.
TEST_F(Outfits, BadKeysAndMissingSetsAreLoggedAndSkipped) {
  using namespace game::fitting;
  match("Sumos", 2);
  choose(kOutfits, "abc", "2", "7", "3");
  choose(kShoes, "2", "2", "2", "2");
  loadRigged(Family::Sumo, [](scenes::MinigameKit&) {
    engine::Find("newCustItems")->transform()->Find("Shoes_Right_2")->gameObject()->setName("lost");
  });
  EXPECT_EQ(ErrorsContaining(log(), "\"PlayerSelect14\" = \"abc\" is not an item ID"), 1) << errors();
  EXPECT_EQ(ErrorsContaining(log(), "\"PlayerSelect34\" = 7 is not an item"), 1) << errors();
  EXPECT_EQ(ErrorsContaining(log(), "no item set \"Shoes_Right_2\""), 1) << errors();
  EXPECT_EQ(shown(setOf(kOutfitSet, 2)), std::vector<int>{1});
  EXPECT_EQ(shown(setOf(kOutfitSet, 4)), std::vector<int>{2});
  EXPECT_EQ(shown(setOf(kRightShoeSet, 3)), std::vector<int>{1});
  EXPECT_EQ(shown(setOf(kLeftShoeSet, 2)), std::vector<int>{1});

  for (const char* type : {"Tractor", "WreckedShip", "RugbyRun"}) {
    prefs().setString("gameType", type);
    gc().endgamePanel->SetActive(true);
    dresser().checknewCust_UI();
    EXPECT_EQ(setOf(kOutfitSet, 1, "_UI")->parent()->gameObject()->name(), "newCustItems") << type;
  }
}

// ---- uniforms ----

TEST_F(Outfits, UniformsComeFromTheKeysOrAreDrawnForBots) {
  match("none", 2);
  loadRigged(Family::Sumo);
  game::inGameCustomization& d = dresser();
  std::array<GameObject*, 4> meshes{};
  for (int n = 1; n <= 4; ++n)
    meshes[static_cast<std::size_t>(n - 1)] =
        engine::Find("Sumo_" + std::to_string(n))->transform()->Find("SumoGuy/SC_Character_WeightLifter")->gameObject();
  auto texture = [&](int n) { return meshes[static_cast<std::size_t>(n - 1)]->GetComponent<engine::SkinnedMeshRenderer>()->mainTexture; };
  auto dress = [&] { d.checkForms(meshes[0], meshes[1], meshes[2], meshes[3]); };

  prefs().setInt("sira_bluepivot", 5);
  prefs().setInt("sira_blueguard", 9);
  prefs().setInt("sira_blueguard2", 0);  // the browsed index counts
  prefs().setInt("sira_redpivot", 12);
  prefs().setInt("sira_redguard", 99);
  prefs().setInt("isMultiplayer_", 1);
  dress();
  EXPECT_EQ(texture(1), "");
  EXPECT_EQ(d.Green_formalar[0], "Uniform_0_Green");  // rebuilt all the same
  prefs().setInt("isMultiplayer_", 0);
  dress();
  EXPECT_EQ(texture(1), "Uniform_5");
  EXPECT_EQ(texture(2), "Uniform_0_Red");
  EXPECT_EQ(texture(3), "Uniform_12");
  EXPECT_EQ(texture(4), "");  // 99 is no uniform: logged, left as it was
  EXPECT_EQ(ErrorsContaining(log(), "player 4 uniform 99"), 1) << errors();

  prefs().setInt("playerCount", 1);
  std::set<std::string> drawn;
  for (int i = 0; i < 40; ++i) {
    dress();
    for (int n = 2; n <= 4; ++n) drawn.insert(texture(n));
    EXPECT_EQ(texture(1), "Uniform_5");
  }
  EXPECT_GT(drawn.size(), 20u);
  for (const std::string& t : drawn) EXPECT_EQ(t.rfind("Uniform_", 0), 0u) << t;
  EXPECT_EQ(ErrorsContaining(log(), "uniform"), 1) << errors();

  // Colour arrays shorter than player 2's, or player 1's shorter than those: logged, no reach
  // past an end, and the rebuild still puts each colour's own uniform first.
  d.Green_formalar.resize(10);
  d.Blue_formalar.resize(20);
  prefs().setInt("playerCount", 2);
  prefs().setInt("sira_redpivot", 30);
  const std::string before = texture(3);
  dress();
  EXPECT_EQ(d.Green_formalar.size(), d.Red_formalar.size());
  EXPECT_EQ(d.Green_formalar[0], "Uniform_0_Green");
  EXPECT_EQ(d.Green_formalar[19], "Uniform_19");
  EXPECT_EQ(texture(3), before);  // index 30 names no texture any more: left as it was
  EXPECT_EQ(ErrorsContaining(log(), "player 3 uniform 30 (\"sira_redpivot\") has no texture"), 1) << errors();
  EXPECT_EQ(ErrorsContaining(log(), "10 textures of player 3"), 1) << errors();
  EXPECT_EQ(ErrorsContaining(log(), "20 textures of player 1"), 1) << errors();
  EXPECT_EQ(texture(1), "Uniform_5");
}

// ---- the visible characters ----

// Sumos and KnockOut copy the dressed template at their start: the visible character wears the
// hat, the chosen items and the uniform of the count-down; Sumos' respawned copy too.
TEST_F(Outfits, TheCopiedCharactersOfSumosAndKnockOutWearEverything) {
  using namespace game::fitting;
  for (const char* type : {"Sumos", "KnockOut"}) {
    SCOPED_TRACE(type);
    fresh(1);
    match(type, 2);
    shopHats(5, 0, 18, 1);
    prefs().setInt("sira_bluepivot", 7);
    choose(kOutfits, "3", "1", "2", "2");
    const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    for (const char* key : {"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize"}) game::writeFloatArray(prefs(), key, half);
    ASSERT_TRUE(eng().scenes().loadNow(type));
    frames(2);
    const std::string prefix = std::string(type) == "Sumos" ? "Sumo_" : "KnockOut_";
    GameObject* visible = nullptr;
    if (std::string(type) == "Sumos")
      visible = engine::FindComponent<game::SumoController>("Sumo_1")->lastCreatedDummySumo.get();
    else
      visible = engine::FindComponent<game::KnockOutController>("KnockOut_1")->lastCreatedDummySumo.get();
    ASSERT_NE(visible, nullptr);
    ASSERT_TRUE(visible->activeInHierarchy());
    Transform* neck = visible->transform()->Find("Hips_jnt/Spine_jnt/Spine_jnt 1/Chest_jnt/Neck_jnt");
    ASSERT_EQ(HatsOn(neck).size(), 1u);
    EXPECT_EQ(HatsOn(neck).front()->gameObject()->name(), "Hat_5(Clone)");
    Transform* outfits = visible->transform()->Find("Hips_jnt/Spine_jnt/Outfits_1");
    ASSERT_NE(outfits, nullptr);
    EXPECT_EQ(shown(outfits), std::vector<int>{2});
    EXPECT_EQ(visible->transform()->Find("SC_Character_WeightLifter")->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()->mainTexture,
              "Uniform_7");
    if (std::string(type) != "Sumos") continue;
    // A respawn copies the template again: the new character wears the same.
    auto* sumo = engine::FindComponent<game::SumoController>("Sumo_1");
    sumo->resetSumoPlayer();
    frames(1);
    GameObject* again = sumo->lastCreatedDummySumo.get();
    ASSERT_TRUE(again && again != visible);
    EXPECT_EQ(HatsOn(again->transform()->Find("Hips_jnt/Spine_jnt/Spine_jnt 1/Chest_jnt/Neck_jnt")).size(), 1u);
    EXPECT_EQ(shown(again->transform()->Find("Hips_jnt/Spine_jnt/Outfits_1")), std::vector<int>{2});
    EXPECT_EQ(again->transform()->Find("SC_Character_WeightLifter")->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()->mainTexture,
              "Uniform_7");
  }
}

}  // namespace

namespace {

// A championship game of Sumos with one player ends with the end-screen characters dressed: the
// "_UI" sets on their joints with player 1's items and the bots' match picks, player 1's uniform
// and fresh ones for the bots, and each player's hat copy on the end-screen neck.
TEST_F(Outfits, AChampionshipGameOfSumosEndsWithTheEndScreenDressed) {
  using namespace game::fitting;
  prefs().setInt("championshipMode", 1);
  prefs().setInt("championshipMode_GameCount", 3);
  match("Sumos", 1);
  prefs().setInt("sira2_bluepivot", 9);
  prefs().setInt("sira_bluepivot", 4);
  choose(kOutfits, "2", "1", "1", "1");
  choose(kGlasses, "3", "1", "1", "1");
  choose(kShoes, "4", "1", "1", "1");
  const float half[4] = {0.5f, 0.5f, 0.5f, 0.5f};
  for (const char* key : {"sumoForwardSpeed", "sumoRotateSpeed", "sumoSize"}) game::writeFloatArray(prefs(), key, half);
  ASSERT_TRUE(eng().scenes().loadNow("Sumos"));
  frames(1);
  auto* g = engine::FindComponent<game::GameController>("_Scene");
  ASSERT_NE(g, nullptr);
  game::inGameCustomization& d = *g->GetComponent<game::inGameCustomization>();
  for (int i = 0; i < 300 && !g->GAMESTARTED_; ++i) frames(1);
  g->EndMatch("sumoGameEnd", "Blue");
  runScaled(1.3);  // past the routine's first second

  ASSERT_NE(engine::Find("championShipEndGame"), nullptr);
  const int picks[3][3] = {{d.randOutfit_1, d.randOutfit_2, d.randOutfit_3},
                           {d.randGlasses_1, d.randGlasses_2, d.randGlasses_3},
                           {d.randShoe_1, d.randShoe_2, d.randShoe_3}};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("player " + std::to_string(n));
    Transform* guy = engine::Find("Player_" + std::to_string(n))->transform()->Find("SumoGuy");
    ASSERT_NE(guy, nullptr);
    Transform* outfits = guy->Find("Hips_jnt/Spine_jnt/" + SetName(kOutfitSet, n, "_UI"));
    Transform* glasses = guy->Find("Hips_jnt/Spine_jnt/Spine_jnt 1/Chest_jnt/Neck_jnt/Head_jnt/" + SetName(kGlassesSet, n, "_UI"));
    Transform* shoe = guy->Find("Hips_jnt/UpperLeg_Right_jnt/LowerLeg_Right_jnt/Foot_Right_jnt/" + SetName(kRightShoeSet, n, "_UI"));
    ASSERT_TRUE(outfits && glasses && shoe);
    if (n == 1) {
      EXPECT_EQ(shown(outfits), std::vector<int>{1});
      EXPECT_EQ(shown(glasses), std::vector<int>{2});
      EXPECT_EQ(shown(shoe), std::vector<int>{3});
    } else {
      EXPECT_EQ(shown(outfits), std::vector<int>{picks[0][n - 2]});
      EXPECT_EQ(shown(glasses), std::vector<int>{picks[1][n - 2]});
      EXPECT_EQ(shown(shoe), std::vector<int>{picks[2][n - 2]});
    }
    const std::string uniform =
        guy->Find("SC_Character_WeightLifter")->gameObject()->GetComponent<engine::SkinnedMeshRenderer>()->mainTexture;
    if (n == 1) {
      EXPECT_EQ(uniform, "Uniform_4");
    } else {
      EXPECT_EQ(uniform.rfind("Uniform_", 0), 0u) << uniform;
    }
    const int hat = prefs().getInt(game::HatKeyOf(4, n));
    EXPECT_EQ(HatsOn(guy->Find("Hips_jnt/Spine_jnt/Spine_jnt 1/Chest_jnt/Neck_jnt")).size(),
              (hat >= 1 && hat <= 19) ? 1u : 0u);
  }
  EXPECT_EQ(dressingErrors(), "");
}

}  // namespace

namespace {

// What the fitters and the dressing fit comes from the match's rows and the families' paths: a
// game type's hats go on by the one fitter its row names, its outfits where its row has them,
// both on the characters of its own family; a name that is no game type gets neither.
TEST(FittingTables, TheBlocksFollowTheRowsAndTheFamilies) {
  for (game::GameType type : game::AllGameTypes()) {
    const std::string name(game::GameTypeName(type));
    SCOPED_TRACE(name);
    const game::GameTypeInfo& row = game::InfoOf(type);
    const game::FamilyDescription* family = game::FamilyOf(row.family);
    ASSERT_NE(family, nullptr);
    for (int g = 0; g <= 5; ++g) {
      const std::optional<game::HatBlock> hats = game::HatBlockOf(g, name);
      EXPECT_EQ(hats.has_value(), row.hats && g == row.hatFitter) << "fitter " << g;
      if (hats) {
        EXPECT_EQ(hats->family, row.family);
        EXPECT_EQ(hats->lead, family->hatLead);
      }
    }
    const std::optional<game::fitting::DressBlock> dress = game::fitting::DressBlockOf(name);
    EXPECT_EQ(dress.has_value(), row.dressed);
    if (dress) {
      EXPECT_EQ(dress->family, row.family);
      EXPECT_EQ(dress->rigPath, family->rigPath);
    }
  }
  for (const char* none : {"Trucks", "sumos", ""}) {
    EXPECT_FALSE(game::fitting::DressBlockOf(none)) << none;
    for (int g = 1; g <= 4; ++g) EXPECT_FALSE(game::HatBlockOf(g, none)) << none;
  }
  EXPECT_EQ(game::HatKeyOf(3, 2), "HeadCust_3_Player_sira2_blueguard");
  EXPECT_EQ(game::HatKeyOf(1, 4), "HeadCust_1_Player_sira2_redguard");
  EXPECT_EQ(game::HatKeyOf(2, 1), "sira2_bluepivot");
}

}  // namespace
