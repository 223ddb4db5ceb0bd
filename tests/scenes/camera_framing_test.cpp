// Every minigame's camera frames its play area: at GO each player in play stands inside the main
// camera's view (clear of its outer twentieth, where the HUD's edge stands), for every player
// count, every map of the games that have maps and the window's two shapes (16:9 and 4:3). The
// games are every row of the game table with players, not a list kept here. Each player's start
// indicator marks it there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/player_slots.h"
#include "harness/whole_match.h"
#include "match/game_controller.h"
#include "match/game_controller_slots.h"
#include "match/game_table.h"
#include "platform/camera.h"

namespace {

struct Case {
  game::GameType type;
  int players;
  int map;  // 0: none chosen
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (game::GameType type : game::AllGameTypes()) {
    const game::GameTypeInfo& info = game::InfoOf(type);
    // The board game has its own camera over the board (its own test); every other game with players.
    if (info.family == game::Family::None || type == game::GameType::PartyAdventure) continue;
    const int maps = info.maps.placed ? 6 : 0;
    for (int players = 1; players <= 4; ++players)
      for (int map = 0; map <= maps; ++map) cases.push_back({type, players, map});
  }
  return cases;
}

TEST(CameraFraming, EveryPlayerInPlayIsInTheViewAtGo) {
  const std::vector<Case> cases = Cases();
  ASSERT_GT(cases.size(), 100u);
  for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}})
    for (const Case& c : cases) {
      const std::string game(game::GameTypeName(c.type));
      SCOPED_TRACE(game + " players " + std::to_string(c.players) + " map " + std::to_string(c.map) + " at " +
                   std::to_string(w) + "x" + std::to_string(h));
      engine::Engine eng;
      eng.app().setScreenSize(w, h);
      whole_match::WriteBotTimingKeys(eng.prefs());
      eng.prefs().setString("gameType", game);
      eng.prefs().setInt("playerCount", c.players);
      const game::GameTypeInfo& info = game::InfoOf(c.type);
      if (c.map > 0) eng.prefs().setString(std::string(info.mapKey), std::to_string(c.map));
      ASSERT_TRUE(eng.scenes().loadNow(game));
      eng.runFrames(1);
      auto* gc = engine::FindComponent<game::GameController>("_Scene");
      ASSERT_NE(gc, nullptr);
      for (int i = 0; i < 2000 && !gc->GAMESTARTED_; ++i) eng.runFrames(1);
      if (!gc->GAMESTARTED_) {
        ADD_FAILURE() << "no GO";
        continue;
      }
      engine::Camera* cam = engine::Camera::main();
      ASSERT_NE(cam, nullptr);
      // One human plays with the bots of the game's row (slots 2 up to its last), else the humans.
      const int inPlay = c.players == 1 ? 1 + info.bots.last : c.players;
      const auto players = game::PlayersOf(*gc, info.family);
      for (int s = 0; s < inPlay; ++s) {
        game::SlotPlayer* p = players[static_cast<std::size_t>(s)];
        if (!p) {
          ADD_FAILURE() << "slot " << s + 1 << " has no player";
          continue;
        }
        EXPECT_TRUE(p->gameObject()->activeInHierarchy()) << "slot " << s + 1 << " is in play but hidden";
        const engine::Vector3 at = p->transform()->position();
        const engine::Vector3 v = cam->WorldToViewportPoint(at);
        EXPECT_TRUE(v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f)
            << "slot " << s + 1 << " at " << at.x << "," << at.y << "," << at.z << " in viewport " << v.x << ","
            << v.y << "," << v.z;
        // Its start indicator, made at GO, marks it where it stands.
        const engine::GameObject* marker =
            engine::Find("startIndicator_" + std::to_string(s + 1) + "(Clone)");
        if (!marker) {
          ADD_FAILURE() << "slot " << s + 1 << " has no start indicator at GO";
          continue;
        }
        const engine::Vector3 m = marker->transform()->position();
        EXPECT_LT(std::hypot(m.x - at.x, m.z - at.z), 0.5f) << "slot " << s + 1 << "'s indicator stands apart";
        EXPECT_GT(m.y, at.y) << "slot " << s + 1 << "'s indicator is not over it";
      }
    }
}

}  // namespace
