// The tank-arena scenes with one to four players: after the set-up, what belongs to a slot in play
// is on screen and what belongs to a slot nobody plays is not (its player, button and magazine;
// in ShootingRange also its lane of targets and its score plate), and no element the set-up
// indexes is missing.
#include <string>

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
  struct Game {
    const char* name;
    const char* prefix;
    bool lanes;  // ShootingRange: lanes and score plates per slot, magazines not under the buttons
  } games[] = {{"Tanks", "Tank", false}, {"Combat", "Tank", false}, {"WarShips", "WarShips", false},
               {"ShootingRange", "Tank", true}};
  const char* colours[4] = {"Blue", "Red", "Green", "Yellow"};
  for (const Game& g : games)
    for (int players = 1; players <= 4; ++players) {
      SCOPED_TRACE(std::string(g.name) + " with " + std::to_string(players));
      start(g.name, players);
      for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        const std::string n = std::to_string(slot);
        const bool inPlay = players == 1 || slot <= players;
        const bool human = slot == 1 || slot <= players;
        EXPECT_EQ(Shows(g.prefix + ("_" + n)), inPlay);
        // A bot's button shows only where the set-up greys it instead of hiding it.
        EXPECT_EQ(Shows(std::string("Button_") + colours[slot - 1]), human || (g.lanes && inPlay));
        ASSERT_TRUE(Exists("AmmoUI_" + n));
        // The magazine goes with the button in the arenas; ShootingRange keeps every player's.
        EXPECT_EQ(Shows("AmmoUI_" + n), g.lanes ? inPlay : human);
        if (g.lanes) {
          EXPECT_EQ(Shows("Lane_" + n), inPlay);
          EXPECT_EQ(Shows("scorePlate_" + n), inPlay);
        }
      }
      for (const auto& line : log().lines())
        EXPECT_EQ(line.text.find("is missing"), std::string::npos) << line.text;
    }
}

}  // namespace
