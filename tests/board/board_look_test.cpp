// The board game as its player sees it, measured on the screen the scene lays out (1280 x 720):
// the dice and the pawns are large enough to be seen, the player blocks stand clear of the level
// and gold display, the joysticks and the dice, and in a game of one human only the human's
// joystick ever shows, with none of the one-button squares of the minigames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/dice_controller.h"
#include "board/ui_controller.h"
#include "board_game.h"
#include "core/player_slots.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/renderer.h"
#include "platform/ui_visual.h"
#include "platform/ui_widget.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

struct ScreenBox {
  float x0, y0, x1, y1;
  bool overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  float width() const { return x1 - x0; }
};

// The screen box of a UI object's local rectangle `size` about its pivot.
ScreenBox OnScreen(const GameObject& o, Vector2 size) {
  ScreenBox b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vector2 c : {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{0.5f, 0.5f}, Vector2{-0.5f, 0.5f}}) {
    const Vector3 world = o.transform()->TransformPoint({c.x * size.x, c.y * size.y, 0});
    const Vector2 s = engine::UiRect::WorldToScreenPoint(*o.transform(), world);
    b.x0 = std::min(b.x0, s.x), b.y0 = std::min(b.y0, s.y), b.x1 = std::max(b.x1, s.x), b.y1 = std::max(b.y1, s.y);
  }
  return b;
}

// The screen box of an object's first plate (sprite or image) or rectangle; nothing measured (and
// a failure) for a missing object.
ScreenBox PlateOf(const GameObject* o) {
  if (!o) {
    ADD_FAILURE() << "no object to measure";
    return {};
  }
  if (const auto* s = o->GetComponent<engine::Sprite>()) return OnScreen(*o, s->drawSize());
  if (const auto* i = o->GetComponent<engine::Image>()) return OnScreen(*o, i->drawSize());
  if (const auto* r = o->GetComponent<engine::UiRect>()) return OnScreen(*o, r->size());
  ADD_FAILURE() << o->name() << " has no plate to measure";
  return {};
}

const GameObject* Named(const std::string& name) {
  const GameObject* o = engine::Find(name);
  if (!o) ADD_FAILURE() << "no object " << name;
  return o;
}

// Whether any widget of the object or of its children "Visual" and "Handle" draws.
bool JoystickShows(const std::string& colour) {
  const GameObject* stick = engine::Find("Joystick_" + colour);
  if (!stick) return false;
  std::vector<const GameObject*> parts{stick};
  for (const char* child : {"Visual", "Handle"})
    if (const engine::Transform* t = stick->transform()->Find(child)) parts.push_back(t->gameObject());
  for (const GameObject* o : parts)
    for (const engine::Widget* w : o->GetComponents<engine::Widget>())
      if (w->isActiveAndEnabled()) return true;
  return false;
}

TEST(BoardLook, TheDiceAndThePawnsShowAndThePlayerBlocksStandClear) {
  board_test::BoardGame g(5);
  g.eng().app().setScreenSize(1280, 720);
  ASSERT_TRUE(g.launch(4));
  g.eng().runFrames(5);
  const float screenHeight = 720;

  // Every die (hidden until it rolls): its body (the mesh tinted in its player's colour), its face
  // and its value.
  game::DiceController* dice = g.board()->_diceController.get();
  ASSERT_NE(dice, nullptr);
  ASSERT_EQ(dice->playerDicesCorner.size(), 4u);
  ASSERT_EQ(dice->playerDicesCenter.size(), 4u);
  std::vector<const GameObject*> dies;
  for (const auto* list : {&dice->playerDicesCorner, &dice->playerDicesCenter})
    for (const auto& d : *list) dies.push_back(d->gameObject());
  for (const GameObject* die : dies) {
    SCOPED_TRACE(die->name());
    const engine::Transform* body = die->transform()->Find("DiceMesh");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_GT(OnScreen(*body->gameObject(), {1, 1}).width(), screenHeight * 0.1f) << "a die too small to see";
    const engine::Transform* face = die->transform()->Find("DiceFace");
    ASSERT_NE(face, nullptr);
    EXPECT_GT(PlateOf(face->gameObject()).width(), screenHeight * 0.07f);
    const engine::Transform* value = die->transform()->Find("RollText");
    ASSERT_NE(value, nullptr);
    EXPECT_GE(value->gameObject()->GetComponent<engine::Label>()->fontSize, 72);
  }

  // The player blocks against what else stands at the screen's edges.
  std::vector<std::pair<std::string, ScreenBox>> others;
  for (const char* name : {"levelbar_Top", "goldIcon", "backButton"}) others.push_back({name, PlateOf(Named(name))});
  for (int i = 0; i < 4; ++i) {
    const std::string colour(game::ColourOfSlot(i));
    others.push_back({"Joystick_" + colour, PlateOf(Named("Joystick_" + colour))});
    others.push_back({"CornerDice_" + colour, OnScreen(*dies[static_cast<std::size_t>(i)], {180, 180})});
  }
  std::vector<ScreenBox> blocks;
  for (int n = 1; n <= 4; ++n) {
    const GameObject* block = Named("Player " + std::to_string(n) + " UI");
    ASSERT_NE(block, nullptr);
    const engine::Transform* back = block->transform()->Find("Background");
    ASSERT_NE(back, nullptr);
    blocks.push_back(PlateOf(back->gameObject()));
    for (const auto& [name, box] : others)
      EXPECT_FALSE(blocks.back().overlaps(box)) << "Player " << n << " UI lies over " << name;
    for (int m = 1; m < n; ++m) EXPECT_FALSE(blocks.back().overlaps(blocks[static_cast<std::size_t>(m - 1)]));
    EXPECT_GE(blocks.back().x0, 0.0f);
    EXPECT_LE(blocks.back().x1, 1280.0f);
  }

  // The pawns from the board's camera: each one's disc spans a good number of pixels.
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  for (int n = 1; n <= 4; ++n) {
    const GameObject* pawn = Named("Steal_" + std::to_string(n));
    ASSERT_NE(pawn, nullptr);
    const engine::Transform* disc = pawn->transform()->Find("PawnDisc");
    ASSERT_NE(disc, nullptr) << "Steal_" << n;
    const auto* look = disc->gameObject()->GetComponent<engine::Visual>();
    ASSERT_NE(look, nullptr);
    const Vector3 at = disc->position();
    const Vector3 a = cam->WorldToScreenPoint(at - Vector3{look->size.x * 0.5f, 0, 0});
    const Vector3 b = cam->WorldToScreenPoint(at + Vector3{look->size.x * 0.5f, 0, 0});
    EXPECT_GT(b.x - a.x, 14.0f) << "Steal_" << n << " is a dot on the board";
    EXPECT_EQ(disc->gameObject()->GetComponent<engine::Collider>(), nullptr) << "the marker takes part in play";
  }
}

// A whole round of one human with three bots: the bots' joysticks never show, the human's shows
// while it walks, and the minigames' one-button squares neither show nor take a tap.
TEST(BoardLook, OnlyTheHumansJoystickShowsInAGameWithBots) {
  board_test::BoardGame g(2);
  ASSERT_TRUE(g.launch(1));
  bool humanShowed = false;
  int frames = 0;
  for (; frames < 20000 && g.onBoard(); ++frames) {
    g.frame();
    if (!g.onBoard()) break;
    humanShowed = humanShowed || JoystickShows("Blue");
    for (int i = 1; i < 4; ++i) {
      const std::string colour(game::ColourOfSlot(i));
      if (JoystickShows(colour)) {
        ADD_FAILURE() << "the bot's joystick " << colour << " shows at frame " << frames;
        return;
      }
    }
    for (int i = 0; i < 4; ++i) {
      const GameObject* b = engine::Find("Button_" + std::string(game::ColourOfSlot(i)));
      if (!b) continue;
      const auto* face = b->GetComponent<engine::Sprite>();
      const auto* box = b->GetComponent<engine::BoxCollider>();
      if ((face && face->isActiveAndEnabled()) || (box && box->enabled() && b->activeInHierarchy())) {
        ADD_FAILURE() << b->name() << " shows or takes taps on the board at frame " << frames;
        return;
      }
    }
  }
  EXPECT_FALSE(g.onBoard()) << "the round reached its minigame";
  EXPECT_GT(frames, 600) << "a round of four turns";
  EXPECT_TRUE(humanShowed) << "the human's joystick showed while it walked";
}

}  // namespace
