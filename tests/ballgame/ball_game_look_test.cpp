// What a window shows of the ball game's two scenes: every solid of the pitch in a plain shape of
// its collider, the ball as a white ball and the pick-ups as boxes in their kind's colour, the
// players in their side's colour, and the walls that only hold the ball in play unseen.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "ballgame/ball_table.h"
#include "ballgame/power_ups.h"
#include "core/player_slots.h"
#include "platform/engine.h"
#include "platform/ui_visual.h"

namespace {

// The world items of the draw list by the name of the object that draws them.
std::multimap<std::string, engine::DrawItem> WorldItems() {
  std::multimap<std::string, engine::DrawItem> out;
  for (const engine::DrawItem& item : engine::CollectDrawList(engine::world()))
    if (!item.ui && item.source) out.emplace(item.source->gameObject()->name(), item);
  return out;
}

bool SameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(BallGameLook, ThePitchBallAndPlayersDrawInPlainShapesAndTheWallsDoNot) {
  engine::Engine eng;
  eng.prefs().setInt("firstOpenforDailyRew", 1);
  ASSERT_TRUE(eng.scenes().loadNow("BallGame"));
  eng.runFrames(2);
  const auto items = WorldItems();
  struct Case {
    const char* name;
    engine::VisualShape shape;
  };
  const Case cases[] = {{"Zemin", engine::VisualShape::Cube},          {"SoccerBall", engine::VisualShape::Sphere},
                        {"redkalebox", engine::VisualShape::Cube},     {"kaleDirekUst", engine::VisualShape::Cube},
                        {"BluePlayer1", engine::VisualShape::Cube},    {"Head_jnt", engine::VisualShape::Sphere},
                        {"RedPlayer2LowerLeg_Left_jnt", engine::VisualShape::Capsule}};
  for (const Case& c : cases) {
    auto it = items.find(c.name);
    ASSERT_NE(it, items.end()) << c.name;
    EXPECT_EQ(it->second.shape, c.shape) << c.name;
  }
  for (const char* wall : {"SideWallLeft", "SideWallRight", "EndWallBlue", "EndWallRed"}) EXPECT_EQ(items.count(wall), 0u) << wall;
  // Each player's parts in its side's colour.
  for (const auto& row : game::ballgame::Players()) {
    const engine::Color side = game::PlayerColour(row.side == game::ballgame::kBlue ? 0 : 1);
    for (const std::string& part : {std::string(row.name), std::string(row.name) + "UpperLeg_Right_jnt",
                                   std::string(row.name) + "LowerLeg_Left_jnt"}) {
      auto it = items.find(part);
      ASSERT_NE(it, items.end()) << part;
      EXPECT_TRUE(SameColour(it->second.color, side)) << part;
    }
  }
  // The capsules stand along the leg: 0.45 long, 0.22 across.
  const engine::DrawItem& leg = items.find("BluePlayer2UpperLeg_Right_jnt")->second;
  EXPECT_FLOAT_EQ(leg.size.y, 0.45f);
  EXPECT_FLOAT_EQ(leg.size.x, 0.22f);
}

// A spawned pick-up is never taken for the ball: it is a box, and none is white; the kinds of one
// colour look alike, the three colours apart.
TEST(BallGameLook, ThePickUpsAreColouredBoxesUnlikeTheBall) {
  engine::Engine eng;
  eng.prefs().setInt("firstOpenforDailyRew", 1);
  ASSERT_TRUE(eng.scenes().loadNow("BallGame"));
  eng.runFrames(2);
  std::map<std::string, engine::Color> byColour;
  for (const game::ballgame::PickUpKind& kind : game::ballgame::PickUpKinds()) {
    if (kind.index < 0) continue;  // a further name of the trigger, no template
    engine::Transform* t = engine::Find("PowerUpTemplates")->transform()->Find(kind.name);
    ASSERT_NE(t, nullptr) << kind.name;
    const auto* look = t->gameObject()->GetComponent<engine::Visual>();
    ASSERT_NE(look, nullptr) << kind.name;
    EXPECT_EQ(look->shape, engine::VisualShape::Cube) << kind.name;
    EXPECT_FALSE(look->color.r > 0.9f && look->color.g > 0.9f && look->color.b > 0.9f) << kind.name << " is white";
    auto [it, fresh] = byColour.emplace(kind.colour, look->color);
    if (!fresh) {
      EXPECT_TRUE(SameColour(it->second, look->color)) << kind.name;
    }
  }
  ASSERT_EQ(byColour.size(), 3u);
  EXPECT_FALSE(SameColour(byColour["red"], byColour["green"]) || SameColour(byColour["red"], byColour["yellow"]) ||
               SameColour(byColour["green"], byColour["yellow"]));
}

TEST(BallGameLook, TheSideViewDrawsItsPartsInTheirShapesAndSides) {
  engine::Engine eng;
  ASSERT_TRUE(eng.scenes().loadNow("BallSideView"));
  eng.runFrames(2);
  const auto items = WorldItems();
  ASSERT_EQ(items.count("Top"), 1u);
  EXPECT_EQ(items.find("Top")->second.shape, engine::VisualShape::Sphere);
  const engine::DrawItem& floor = items.find("Zemin")->second;
  EXPECT_EQ(floor.shape, engine::VisualShape::Cube);
  EXPECT_FLOAT_EQ(floor.size.x, 26);
  EXPECT_TRUE(SameColour(items.find("BluePlayer1")->second.color, game::PlayerColour(0)));
  EXPECT_TRUE(SameColour(items.find("RedPlayer2")->second.color, game::PlayerColour(1)));
  EXPECT_EQ(items.count("areaEffectorLeft"), 0u);  // the zones are unseen
}

}  // namespace
