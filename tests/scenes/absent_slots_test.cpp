// The tank-arena, ring and vehicle scenes with one to four players: after the set-up, what belongs
// to a slot in play is on screen and what belongs to a slot nobody plays is not (its player, its
// control and magazine; in ShootingRange also its lane of targets and its score plate; in
// MonsterTrucks and Derby the pennants and start boards of the third and fourth slots), and no
// element the set-up indexes is missing. A score plate shows only where its slot can score.
#include <string>

#include "core/game_types.h"
#include "match/game_table.h"
#include "match/match_fixture.h"

namespace {

class AbsentSlots : public match_test::MatchTest {
 protected:
  void start(const std::string& game, int players) {
    match(game, players);
    ASSERT_TRUE(eng().scenes().loadNow(game));
    frames(1);
  }
  static bool Shows(const std::string& name) {
    engine::GameObject* o = engine::Find(name);
    return o && o->activeInHierarchy();
  }
  // Found even while inactive.
  static bool Exists(const std::string& name) {
    for (const auto& scene : engine::world().scenes())
      for (engine::GameObject* root : scene->roots())
        if (Within(root, name)) return true;
    return false;
  }
  static bool Within(engine::GameObject* o, const std::string& name) {
    if (o->name() == name) return true;
    for (engine::Transform* child : o->transform()->children())
      if (Within(child->gameObject(), name)) return true;
    return false;
  }
};

TEST_F(AbsentSlots, EachSlotsHudShowsWhileTheSlotPlays) {
  enum class Magazine { None, WithButton, WhileInPlay };
  struct Game {
    const char* name;
    const char* prefix;    // the players' objects
    const char* control;   // the slot's control: "Button_" or "Joystick_" and the colour
    bool greysBots;        // one human: the bots' controls stay on screen, greyed
    Magazine magazine;     // "AmmoUI_<slot>"
    bool lanes;            // ShootingRange: lanes and score plates per slot
    bool pennants = false;   // MonsterTrucks, Derby: the third and fourth slots' pennants and boards
    bool plates = false;     // a score plate per slot
  } games[] = {{"Tanks", "Tank", "Button_", false, Magazine::WithButton, false},
               {"Combat", "Tank", "Button_", false, Magazine::WithButton, false},
               {"WarShips", "WarShips", "Button_", false, Magazine::WithButton, false},
               {"ShootingRange", "Tank", "Button_", true, Magazine::WhileInPlay, true},
               {"Sumos", "Sumo", "Button_", true, Magazine::None, false},
               {"KnockOut", "KnockOut", "Button_", false, Magazine::None, false},
               {"RunAway", "RunAway", "Joystick_", false, Magazine::None, false},
               {"MotoCross", "MotoCross", "Joystick_", false, Magazine::None, false, false, true},
               {"MonsterTrucks", "MonsterTrucks", "Joystick_", false, Magazine::None, false, true, true},
               {"Derby", "MonsterTrucks", "Joystick_", false, Magazine::None, false, true, true},
               {"Steal", "Steal", "Joystick_", false, Magazine::None, false},
               {"Street", "Steal", "Joystick_", false, Magazine::None, false},
               {"Chicken", "Chicken", "Joystick_", false, Magazine::None, false},
               {"Racing", "Racing", "Joystick_", false, Magazine::None, false}};
  const char* colours[4] = {"Blue", "Red", "Green", "Yellow"};
  for (const Game& g : games)
    for (int players = 1; players <= 4; ++players) {
      SCOPED_TRACE(std::string(g.name) + " with " + std::to_string(players));
      start(g.name, players);
      for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        const std::string n = std::to_string(slot);
        const std::string colour = colours[slot - 1];
        const bool inPlay = players == 1 || slot <= players;
        const bool human = slot == 1 || slot <= players;
        EXPECT_EQ(Shows(g.prefix + ("_" + n)), inPlay);
        // A bot's control shows only where the set-up greys it instead of hiding it.
        EXPECT_EQ(Shows(g.control + colour), human || (g.greysBots && inPlay));
        if (std::string(g.control) == "Joystick_") {
          EXPECT_FALSE(Shows("Button_" + colour)) << "the stick is the slot's control: no button under it";
        }
        if (g.plates) {
          ASSERT_TRUE(Exists("scorePlate_" + n));
          EXPECT_EQ(Shows("scorePlate_" + n), inPlay);
        }
        if (g.pennants && slot >= 3) {
          ASSERT_TRUE(Exists("pennant_" + colour + "_1"));
          EXPECT_EQ(Shows("pennant_" + colour + "_1"), inPlay);
          EXPECT_EQ(Shows("pennant_" + colour + "_14"), inPlay);
          EXPECT_EQ(Shows("startBoard_" + colour), inPlay);
        }
        if (g.magazine != Magazine::None) {
          ASSERT_TRUE(Exists("AmmoUI_" + n));
          // The magazine goes with the button in the arenas; ShootingRange keeps every player's.
          EXPECT_EQ(Shows("AmmoUI_" + n), g.magazine == Magazine::WhileInPlay ? inPlay : human);
        }
        if (g.lanes) {
          EXPECT_EQ(Shows("Lane_" + n), inPlay);
          EXPECT_EQ(Shows("scorePlate_" + n), inPlay);
        }
      }
      for (const auto& line : log().lines())
        EXPECT_EQ(line.text.find("is missing"), std::string::npos) << line.text;
    }
}

// Every game with one to four players: the plates of the slots in play show where the game keeps
// scores and its rule counts the slot; a last-standing or drawn game shows none, a two-team game
// only Blue's and Red's, and a slot nobody plays none.
TEST_F(AbsentSlots, ScorePlatesShowOnlyForSlotsThatCanScore) {
  int keeping = 0, without = 0;
  for (game::GameType type : game::AllGameTypes()) {
    if (type == game::GameType::PartyAdventure) continue;  // the board shows its own counts
    const std::string name(game::GameTypeName(type));
    const game::GameTypeInfo& info = game::InfoOf(type);
    (game::KeepsScores(info) ? keeping : without) += 1;
    for (int players = 1; players <= 4; ++players) {
      SCOPED_TRACE(name + " with " + std::to_string(players));
      start(name, players);
      // RugbyRun's scene always opens for one human.
      const int humans = type == game::GameType::RugbyRun ? 1 : players;
      for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        const bool inPlay = slot <= game::SlotsInPlay(info, humans);
        ASSERT_TRUE(Exists("scorePlate_" + std::to_string(slot)));
        EXPECT_EQ(Shows("scorePlate_" + std::to_string(slot)),
                  game::KeepsScores(info) && inPlay && slot <= game::ScoringSlots(info));
      }
    }
  }
  // Both kinds are in the table: the rule is not vacuous.
  EXPECT_GT(keeping, 10);
  EXPECT_GT(without, 5);
}

}  // namespace
