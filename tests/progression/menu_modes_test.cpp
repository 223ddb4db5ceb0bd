// The menu's championship and tournament components: the championship's keys at a menu start,
// the mapping of a game id to the next game, the chosen games, the tournament badges.
#include <set>

#include "menu/menu_shop_fixture.h"
#include "platform/tween_widget.h"
#include "scenes/builders.h"

namespace {

using namespace menu_shop_test;

// The carousel's tiles as the championship reads them: named by game id, with their background,
// caption and order-number labels.
std::vector<engine::Ref<engine::GameObject>> Tiles(engine::Transform* ui, int count) {
  // The tile at position k is named k + 1. Tests that deal in positions and tests that deal in ids
  // rely on that step of one.
  std::vector<engine::Ref<engine::GameObject>> tiles;
  engine::GameObject* carousel = scenes::Object("carousel", ui);
  for (int id = 1; id <= count; ++id) {
    engine::GameObject* tile = scenes::Object(std::to_string(id), carousel->transform());
    // The colour tween is present but switched off, so it does not run until something enables it.
    scenes::SpriteObject("Background", tile->transform(), "tile")->AddComponent<engine::TweenColor>()->setEnabled(false);
    engine::GameObject* caption = scenes::LabelObject("Caption_players", tile->transform(), "game " + std::to_string(id));
    // The shadow label is a child of the label it doubles, not of the tile, and so is the one of
    // the order number below. Keep this nesting, as lookups by child name depend on it.
    scenes::LabelObject("Caption_playersShad", caption->transform(), "");
    engine::GameObject* row = scenes::LabelObject("selectedCsGameRow", tile->transform(), "");
    scenes::LabelObject("selectedCsGameRowShad", row->transform(), "");
    tiles.push_back(tile);
  }
  return tiles;
}

class Modes : public MenuShopTest {
 protected:
  // How many tiles SetUp builds. It equals the highest id that ChampionshipNextStage accepts.
  int tiles = 33;
  void SetUp() override {
    // Has to be assigned before load(), which builds the scene with it, so that the championship
    // component already has its tiles when it starts and makes its first draws.
    extra_ = [this](scenes::MenuShopKit& kit) {
      kit.scene->GetComponent<game::ChampionshipMode>()->championshipPlayableGamesList = Tiles(kit.ui, tiles);
    };
    load([this] {
      // Values other than 0 are planted before the start. A key that was not stored would read as
      // 0 as well, and the test of the clearing would then prove nothing.
      prefs().setInt("championshipMode", 2);
      prefs().setInt("championShip_Player3_CurrentScore", 15);
      prefs().setInt("championShipSelectableGamesMode", 1);
    });
  }
  game::TournamentMode& tournament() { return on<game::TournamentMode>(); }
  game::ChampionshipMode& championship() { return on<game::ChampionshipMode>(); }
};

TEST_F(Modes, AMenuStartEndsTheChampionship) {
  for (const char* key : {"championshipMode", "championShip_Player3_CurrentScore", "championShipSelectableGamesMode"})
    EXPECT_EQ(prefs().getInt(key), 0) << key;
}

TEST_F(Modes, TheNextStageMapsIdsOneToThirtyThree) {
  // A known value is stored first, so that a refused id can be shown to leave gameType alone.
  prefs().setString("gameType", "Tanks");
  // 0 and 34 are the nearest ids outside the range; the other two lie further out. Each yields an
  // empty result.
  for (int id : {0, 34, -3, 99}) EXPECT_FALSE(game::ChampionshipNextStage(id)) << id;
  EXPECT_EQ(prefs().getString("gameType"), "Tanks");
  EXPECT_EQ(game::ChampionshipNextStage(1), "Sumos");
  EXPECT_EQ(game::ChampionshipNextStage(33), "JumpUp");
  // The mapping does more than return the name: it also stores it as the current game type.
  EXPECT_EQ(prefs().getString("gameType"), "JumpUp");
}

TEST_F(Modes, TheTournamentBadgesShowTheTierInPlay) {
  struct Case {
    int inTournament, tier;
    // The first three badges stand for tiers 1 to 3, and the fourth is lit for any of them while a
    // tournament is in progress.
    std::array<bool, 4> shown;
  } cases[] = {{1, 1, {true, false, false, true}},
               {1, 2, {false, true, false, true}},
               {1, 3, {false, false, true, true}},
               {1, 7, {false, false, true, true}},  // another tier changes nothing
               {0, 2, {false, false, false, false}}};
  // The rows share one component and their order matters. Tier 7 expects the badges that the tier
  // 3 row left lit, so moving that row would change its expected result. The last row shows that
  // leaving the tournament darkens all four, whatever the tier.
  for (const Case& c : cases) {
    prefs().setInt("is_in_tournament", c.inTournament);
    prefs().setInt("whichTournament", c.tier);
    tournament().tournamentCheck();
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(tournament().inProgressTournament[i]->activeSelf(), c.shown[i]) << c.tier << " badge " << i;
  }
}

TEST_F(Modes, TheTournamentPanelsOpenAndCloseWithTheirFlagsAndMode) {
  prefs().setString("lastSelectedTournamentGameName", "Sumos");
  tournament().tournamentModePanelIn();
  EXPECT_TRUE(flag("tournamentModePanelOpenFlag"));
  EXPECT_EQ(text(tournament().tournamentModeCurrentGameName.get()), "Sumos");
  // The shadow is a child of the name label and needs the same text, or the two would show
  // different games.
  EXPECT_EQ(text(tournament().tournamentModeCurrentGameName->transform()->Find("tournamentheaderLeftPartShad")->gameObject()),
            "Sumos");
  tournament().tournamentModePanelOut();
  EXPECT_FALSE(flag("tournamentModePanelOpenFlag"));
  tournament().FixturStarting();
  EXPECT_TRUE(flag("inFixtureOpenFlag"));
  // Opening the fixture sets the stored mode as well as the flag, and closing it has to undo both.
  EXPECT_EQ(prefs().getInt("tournamentMode"), 1);
  tournament().FixturClose();
  EXPECT_FALSE(flag("inFixtureOpenFlag"));
  EXPECT_EQ(prefs().getInt("tournamentMode"), 0);
}

TEST_F(Modes, TheFiveChosenGamesAreRecordedInTheirOrder) {
  // The ids are deliberately unsorted, so a version that stored them in ascending order would
  // fail.
  championship().selectableBlockIds = {5, 1, 22, 9, 33};
  championship().startingSelectablePicking();
  seconds(1.3);
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(prefs().getInt("championShip_Game" + std::to_string(k) + "_Id"), championship().selectableBlockIds[static_cast<std::size_t>(k - 1)]);
  EXPECT_TRUE(log().contains("Player Count is = "));
  seconds(1.1);
  EXPECT_TRUE(championship().championShipStartingObj->activeSelf());
  // No menu controller here: the load is refused with a line.
  seconds(1.6);
  EXPECT_TRUE(log().containsError("no menu controller to load the first game"));

  // The random pick writes the same Game1 to Game3 keys that the chosen games filled, so the draw
  // is read only after it has had time to replace them.
  championship().startingRandomPicking();
  seconds(1.8);
  int drawn[3];
  for (int k = 1; k <= 3; ++k) drawn[k - 1] = prefs().getInt("championShip_Game" + std::to_string(k) + "_Id");
  // Each a tile's id; the second differs from the first and the third.
  for (int id : drawn) {
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 33);
  }
  // Only neighbouring draws must differ. The first and third may be equal, so that pair is not
  // compared.
  EXPECT_NE(drawn[1], drawn[0]);
  EXPECT_NE(drawn[1], drawn[2]);
}

TEST_F(Modes, TheDrawNeverGivesThePositionDrawnLast) {
  auto& c = championship();
  const auto all = c.championshipPlayableGamesList;
  // randBlockIds holds positions in the tile list, not ids. The last one drawn at the start is
  // what the next draw must avoid; -1 matches no position.
  int previous = c.randBlockIds.empty() ? -1 : c.randBlockIds.back();  // the start's three draws
  ASSERT_EQ(c.randBlockIds.size(), 3u);
  for (int k = 0; k < 300; ++k) {
    // The upper bound is excluded: 33 gives positions 0 to 32. Just the draw directly before is
    // ruled out, so 4, 9, 4 is a valid run.
    const int p = c.GetRandom(0, 33);
    EXPECT_GE(p, 0);
    EXPECT_LT(p, 33);
    EXPECT_NE(p, previous);
    previous = p;
  }
  struct Case {
    std::size_t tiles;
    const char* line;  // the log line of a list that cannot be drawn from as it should
  } cases[] = {{2, nullptr}, {1, "only one tile"}, {0, "nothing to draw from"}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.tiles);
    c.championshipPlayableGamesList.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(t.tiles));
    // Cleared for each case, so that an error line from an earlier list cannot satisfy the check
    // of this one.
    log().clear();
    c.startingRandomPicking();
    if (t.tiles == 2) {
      ASSERT_EQ(c.randBlockIds.size(), 3u);
      EXPECT_NE(c.randBlockIds[0], c.randBlockIds[1]);
      // With two positions, each draw has to take the one not drawn before, so the third equals
      // the first: 0, 1, 0 or 1, 0, 1.
      EXPECT_EQ(c.randBlockIds[0], c.randBlockIds[2]);  // they alternate
    } else if (t.tiles == 1) {
      // One tile leaves no other position to move to, so the rule gives way: position 0 is
      // repeated and an error is logged.
      EXPECT_EQ(c.randBlockIds, (std::vector<int>{0, 0, 0}));
    } else {
      EXPECT_TRUE(c.randBlockIds.empty());
    }
    if (t.line) {
      EXPECT_TRUE(log().containsError(t.line));
    }
    seconds(2.0);
    // An empty list leaves randBlockIds empty, so reading its third entry has to be skipped.
    if (t.tiles > 0) {
      // Follows the drawn position to the tile and the tile's name to its id: position 0 is the
      // tile named 1, so 1 must be stored.
      EXPECT_EQ(prefs().getInt("championShip_Game3_Id"), std::stoi(c.championshipPlayableGamesList[static_cast<std::size_t>(c.randBlockIds[2])]->name()));
    }
    // Reset so that the next list cannot pass on the id stored by this one.
    prefs().setInt("championShip_Game3_Id", 0);
  }
  // The test picks replace the draw: positions 4, 0 and 32 are the games 5, 1 and 33.
  c.championshipPlayableGamesList = all;
  c.csTestMode = true;
  // These are positions too, so each stored id is one higher than the number given here. Position
  // 0 and position 32 are the two ends of the full list.
  c.csTestMode_Game = {4, 0, 32};
  c.championShipRandomGamesPanelOpen();
  EXPECT_TRUE(flag("championShipModeRandomGamesOpenFlag"));
  c.startingRandomPicking();
  seconds(2.0);
  EXPECT_EQ(prefs().getInt("championShip_Game1_Id"), 5);
  EXPECT_EQ(prefs().getInt("championShip_Game2_Id"), 1);
  EXPECT_EQ(prefs().getInt("championShip_Game3_Id"), 33);
  // Each random slot shows its game's copy, its question mark hidden.
  const char* shown[3] = {"5", "1", "33"};
  for (std::size_t k = 0; k < 3; ++k) {
    engine::Transform* slot = c.randomGameList[k]->transform();
    EXPECT_FALSE(slot->Find("csQuestionmarkText")->gameObject()->activeSelf());
    // The copy is looked up by the bare id, so it must carry the tile's own name without a clone
    // suffix.
    engine::Transform* copy = slot->Find(shown[k]);
    ASSERT_NE(copy, nullptr) << shown[k];
    EXPECT_EQ(copy->localScale().x, 0.95f);
    // The copy's background gets a depth of its own in the slot, so a change to how tiles are
    // copied has to keep both this and the 0.95 scale.
    EXPECT_EQ(copy->Find("Background")->gameObject()->GetComponent<engine::Sprite>()->depth, -72);
  }
}

}  // namespace
