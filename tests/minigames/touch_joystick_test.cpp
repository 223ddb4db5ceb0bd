// The on-screen joystick: pointers on its rectangle, the stick by shape and travel, the handle's
// easing, and the joystick keys it writes every frame.
#include "minigames/touch_joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/player_slots.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using game::TouchJoystick;

// Drives TouchJoystick with queued finger events and checks the preference keys it writes for the
// colour in its object's name. down(), move() and up() only queue an event; the joystick takes it
// in the next frame and writes its axes and pressed state there, so each step is followed by
// frames(). The walk-sound key works differently: the joystick sets it to 1 at the start and when
// a finger lifts, and whoever plays the sound sets it to 0. Tests therefore plant a 0 and watch
// whether it changes.
class Joystick : public testing_support::EngineTest {
 protected:
  engine::Preferences& prefs() { return eng().prefs(); }

  // A joystick rectangle of 200 × 200 UI units (one per pixel) at `at` under the UI root.
  TouchJoystick* make(const std::string& name, Vector2 at = {0, 0}) {
    // The UI root is made with the first joystick and shared by all later ones of the test.
    if (!root_) root_ = engine::CreateObject("2D UI")->AddComponent<engine::UiRoot>()->gameObject();
    GameObject* o = engine::CreateObject(name, root_->transform());
    auto* r = o->AddComponent<engine::UiRect>();
    r->sizeDelta = {200, 200};
    r->setAnchoredPosition(at);
    return o->AddComponent<TouchJoystick>();
  }
  // The screen point of a point of the joystick's rectangle (local units from its centre).
  static Vector2 screen(TouchJoystick* j, Vector2 local) {
    return engine::UiRect::WorldToScreenPoint(*j, j->transform()->TransformPoint({local.x, local.y, 0}));
  }
  // The first argument is the phase, 0 for down, 1 for a move and 2 for up, and the id tells the
  // fingers apart. Points are given from the joystick's centre and turned into screen points here.
  void down(int id, TouchJoystick* j, Vector2 local) { eng().input().queuePointer(0, id, screen(j, local)); }
  void move(int id, TouchJoystick* j, Vector2 local) { eng().input().queuePointer(1, id, screen(j, local)); }
  void up(int id, TouchJoystick* j, Vector2 local) { eng().input().queuePointer(2, id, screen(j, local)); }

  // The default -9 lies outside the range of the stick, so a key that was never written cannot
  // pass for a 0.
  float x(const char* colour) { return prefs().getFloat(std::string("joystick") + colour + "_X", -9); }
  float y(const char* colour) { return prefs().getFloat(std::string("joystick") + colour + "_Y", -9); }
  int pressed(const char* colour) { return prefs().getInt(std::string("joystick") + colour + "_isPressed", -9); }
  int walk(const char* colour) { return prefs().getInt(std::string("joystick") + colour + "_walkSoundBool", -9); }

  GameObject* root_ = nullptr;
};

TEST_F(Joystick, TheStickByShapeAndTravel) {
  using Shape = TouchJoystick::ShapeType;
  // The stick is the finger's distance from the origin divided by the travel. A box limits each
  // axis by itself: (50, -10) over 25 is (2, -0.4) and gives (1, -0.4). A circle limits the
  // length, so a far diagonal gives 0.70711 on both axes. A travel of 0 or less makes its axis
  // read 0.
  const struct {
    const char* what;
    Shape shape;
    Vector2 size;
    float radius;
    // When true, the origin is where the finger went down: from (40, 40) to (50, 30) is (10, -10),
    // which over 25 is (0.4, -0.4). When false, the same finger is measured from the centre and
    // both axes reach 1.
    bool relative;
    Vector2 press, to;  // where the finger goes down and where it then is
    float x, y;
    // The pressed key follows the stick and not the finger. It stays 0 while the stick reads (0,
    // 0), even though held() is true.
    int pressed;
  } cases[] = {
      {"default box", Shape::Box, {25, 25}, 25, false, {0, 0}, {50, -10}, 1.0f, -0.4f, 1},
      {"box corner", Shape::Box, {25, 25}, 25, false, {0, 0}, {90, 90}, 1.0f, 1.0f, 1},
      {"circle on the diagonal", Shape::Circle, {25, 25}, 25, false, {0, 0}, {90, 90}, 0.70711f, 0.70711f, 1},
      {"circle inside", Shape::Circle, {25, 25}, 25, false, {0, 0}, {5, -10}, 0.2f, -0.4f, 1},
      {"finger on the origin", Shape::Box, {25, 25}, 25, false, {0, 0}, {0, 0}, 0.0f, 0.0f, 0},
      {"no travel on x", Shape::Box, {0, 25}, 25, false, {0, 0}, {10, 10}, 0.0f, 0.4f, 1},
      {"negative travel on x", Shape::Box, {-5, 25}, 25, false, {0, 0}, {10, 10}, 0.0f, 0.4f, 1},
      {"circle without radius", Shape::Circle, {25, 25}, 0, false, {0, 0}, {10, 10}, 0.0f, 0.0f, 0},
      {"origin where the finger went down", Shape::Box, {25, 25}, 25, true, {40, 40}, {50, 30}, 0.4f, -0.4f, 1},
      {"off-centre press, centre origin", Shape::Box, {25, 25}, 25, false, {40, 40}, {50, 30}, 1.0f, 1.0f, 1},
  };
  TouchJoystick* j = make("Joystick_Blue");
  frames(1);
  int id = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    j->shape = c.shape;
    j->size = c.size;
    j->radius = c.radius;
    j->relativeToOrigin = c.relative;
    down(id, j, c.press);
    // The press and the move arrive in the same frame, so the keys show only the finger's last
    // position.
    move(id, j, c.to);
    frames(1);
    EXPECT_NEAR(x("Blue"), c.x, 1e-4f);
    EXPECT_NEAR(y("Blue"), c.y, 1e-4f);
    EXPECT_EQ(pressed("Blue"), c.pressed);
    EXPECT_TRUE(j->held()) << "held even where the stick reads 0";
    up(id, j, c.to);
    frames(1);
    // Each case uses a new finger id, so nothing remembered about a lifted finger can reach the
    // next one.
    ++id;
  }
}

TEST_F(Joystick, StartValuesAndTheKeysOfARelease) {
  // Old values are planted to show that the joystick's first frame puts the axes back to 0 and the
  // walk-sound key to 1.
  prefs().setFloat("joystickRed_X", 0.5f);
  prefs().setInt("joystickRed_walkSoundBool", 0);
  TouchJoystick* j = make("Joystick_Red");
  frames(1);
  EXPECT_EQ(x("Red"), 0.0f);
  EXPECT_EQ(y("Red"), 0.0f);
  EXPECT_EQ(walk("Red"), 1);
  EXPECT_EQ(pressed("Red"), 0);

  down(3, j, {0, 0});
  move(3, j, {-25, 25});
  frames(1);
  EXPECT_EQ(x("Red"), -1.0f);
  EXPECT_EQ(y("Red"), 1.0f);
  prefs().setInt("joystickRed_walkSoundBool", 0);  // a reader started its walk sound
  frames(3);
  EXPECT_EQ(walk("Red"), 0) << "the joystick never writes 0 there, nor 1 while held";
  up(3, j, {-25, 25});
  frames(1);
  // Lifting the finger sets the key to 1 again, so the walk sound can start anew at the next
  // press.
  EXPECT_EQ(walk("Red"), 1);
  EXPECT_EQ(pressed("Red"), 0);
  EXPECT_EQ(x("Red"), 0.0f);
  EXPECT_EQ(y("Red"), 0.0f);
  EXPECT_FALSE(j->held());
}

TEST_F(Joystick, SwitchingInteractionOffWhileHeldLetsGoWithoutRearmingTheWalkSound) {
  TouchJoystick* j = make("Joystick_Green");
  int ups = 0;
  j->onUp.add([&] { ++ups; });
  frames(1);
  down(1, j, {0, 0});
  move(1, j, {25, 0});
  frames(1);
  ASSERT_EQ(x("Green"), 1.0f);
  prefs().setInt("joystickGreen_walkSoundBool", 0);
  // Switching off takes effect in the next frame: the finger is dropped, onUp fires and the axes
  // go to 0. Unlike a lifted finger it leaves the walk-sound key at its planted 0.
  j->interactable = false;
  frames(1);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(j->held());
  EXPECT_EQ(pressed("Green"), 0);
  EXPECT_EQ(x("Green"), 0.0f);
  EXPECT_EQ(walk("Green"), 0);
  // The same finger, with interaction back on, moves and lifts without effect.
  j->interactable = true;
  move(1, j, {25, 25});
  frames(1);
  up(1, j, {25, 25});
  frames(1);
  EXPECT_EQ(pressed("Green"), 0);
  EXPECT_EQ(walk("Green"), 0);
  // The joystick had already let go of this finger, so lifting it must not fire onUp a second
  // time.
  EXPECT_EQ(ups, 1);
  // A new finger is taken again; lifting it by name from the scene does not touch the keys.
  down(2, j, {0, 0});
  move(2, j, {0, -25});
  frames(1);
  EXPECT_EQ(y("Green"), -1.0f);
  // The call lets go at once, so onUp has fired before any frame runs. The axis keys change only
  // with the next frame's write.
  EXPECT_TRUE(j->CallMethod("NullPointerNow"));
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(walk("Green"), 0);
  frames(1);
  EXPECT_EQ(y("Green"), 0.0f);
}

TEST_F(Joystick, ASecondFingerOnAHeldJoystickIsIgnored) {
  TouchJoystick* j = make("Joystick_Yellow");
  frames(1);
  down(1, j, {0, 0});
  move(1, j, {25, 0});
  frames(1);
  // With a 0 planted here, a release wrongly taken from the second finger would show up as a 1.
  prefs().setInt("joystickYellow_walkSoundBool", 0);
  down(2, j, {-20, 0});
  move(2, j, {-90, -90});
  frames(1);
  // The second finger is far to the lower left, so following it would have turned both axes to -1.
  EXPECT_EQ(x("Yellow"), 1.0f);
  EXPECT_EQ(y("Yellow"), 0.0f);
  up(2, j, {-90, -90});
  frames(1);
  EXPECT_TRUE(j->held());
  EXPECT_EQ(walk("Yellow"), 0) << "the other finger's release changes nothing";
  EXPECT_EQ(x("Yellow"), 1.0f);
  up(1, j, {25, 0});
  frames(1);
  EXPECT_EQ(walk("Yellow"), 1);
}

TEST_F(Joystick, FourJoysticksFollowFourPointersAndWriteTheirOwnKeys) {
  // The centres are at least 600 units apart and the rectangles 200 wide, so no finger can fall on
  // two joysticks.
  const Vector2 at[4] = {{-600, -300}, {600, -300}, {-600, 300}, {600, 300}};
  // The four moves all differ, so swapped fingers or keys would be noticed. The last gives 12.5 /
  // 25 = 0.5 and -25 / 25 = -1.
  const Vector2 by[4] = {{25, 0}, {0, 25}, {-25, -25}, {12.5f, -25}};
  TouchJoystick* sticks[4];
  for (int i = 0; i < 4; ++i) sticks[i] = make("Joystick_" + std::string(game::ColourOfSlot(i)), at[i]);
  frames(1);
  for (int i = 0; i < 4; ++i) {
    // The ids start at 10, so a finger's id cannot be mistaken for a slot number.
    down(10 + i, sticks[i], {0, 0});
    move(10 + i, sticks[i], by[i]);
  }
  frames(1);
  for (int i = 0; i < 4; ++i) {
    const std::string c(game::ColourOfSlot(i));
    SCOPED_TRACE(c);
    EXPECT_TRUE(sticks[i]->held());
    EXPECT_EQ(sticks[i]->pointer()->id, 10 + i);
    EXPECT_EQ(x(c.c_str()), by[i].x / 25);
    EXPECT_EQ(y(c.c_str()), by[i].y / 25);
    EXPECT_EQ(pressed(c.c_str()), 1);
    prefs().setInt("joystick" + c + "_walkSoundBool", 0);
  }
  // Finger 12 holds the joystick of slot 2, so only that colour may show a release and a
  // walk-sound key back at 1.
  up(12, sticks[2], by[2]);
  frames(1);
  for (int i = 0; i < 4; ++i) {
    const std::string c(game::ColourOfSlot(i));
    EXPECT_EQ(pressed(c.c_str()), i == 2 ? 0 : 1) << c;
    EXPECT_EQ(walk(c.c_str()), i == 2 ? 1 : 0) << c;
  }
}

TEST_F(Joystick, TheHandleEasesBackByTheDampening) {
  eng().time().setTimeScale(1.4f);  // the match's: 0.02333 s of scaled time per frame
  const struct {
    const char* what;
    float dampening;
    bool snap;
    float heldAt;    // the handle's x while the stick is held at 25
    // For dampening 5 the share is 1 - e^(-5 * 0.02333) = 0.11012, so a handle at 25 stands at
    // about 22.25 after one frame. A negative dampening covers the whole way at once, and 0 does
    // not move the handle at all.
    float firstStep; // the share of the way back covered in the first frame after the release
  } cases[] = {
      {"dampening 5", 5.0f, true, 25.0f, 0.11012f},
      {"no easing", -1.0f, false, 25.0f, 1.0f},
      {"dampening 0 without snap", 0.0f, false, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TouchJoystick* j = make(std::string("Joystick_") + c.what);
    GameObject* h = engine::CreateObject("Handle", j->transform());
    auto* handle = h->AddComponent<engine::UiRect>();
    handle->sizeDelta = {60, 60};
    j->handle = handle;
    j->dampening = c.dampening;
    j->snapWhileHeld = c.snap;
    frames(1);
    down(1, j, {0, 0});
    move(1, j, {60, 0});
    frames(1);
    // The finger is at 60, but the handle stops at the travel of 25. Without the snap and with
    // dampening 0 it never leaves the centre, so it is still at 0.
    EXPECT_NEAR(handle->anchoredPosition().x, c.heldAt, 1e-4f);
    up(1, j, {60, 0});
    frames(1);
    EXPECT_NEAR(handle->anchoredPosition().x, c.heldAt * (1.0f - c.firstStep), 1e-3f);
    // The joystick is removed because the next one is made in the same place and uses the same
    // finger id.
    engine::Destroy(j->gameObject());
    frames(1);
  }
}

TEST_F(Joystick, PressAndReleaseFireTheEventsAndBeginTheTransitions) {
  TouchJoystick* j = make("Joystick_Blue");
  GameObject* glow = engine::CreateObject("glow", j->transform());
  glow->AddComponent<engine::Sprite>();
  auto* fadeIn = glow->AddComponent<engine::TweenAlpha>();
  fadeIn->from = 0;
  fadeIn->to = 1;
  // Switched off beforehand, so that finding it enabled later proves the press began it.
  fadeIn->setEnabled(false);
  j->downTransitions = {fadeIn};
  auto* base = engine::CreateObject("Visual", j->transform())->AddComponent<engine::UiRect>();
  j->relativeRect = base;
  j->relativeToOrigin = true;
  int downs = 0, ups = 0, sets = 0;
  Vector2 lastSet{-9, -9};
  j->onDown.add([&] { ++downs; });
  j->onUp.add([&] { ++ups; });
  j->onSet.add([&](Vector2 v) {
    ++sets;
    lastSet = v;
  });
  frames(2);
  EXPECT_EQ(sets, 2) << "onSet fires every frame";
  down(1, j, {30, -20});
  // The finger ends 5 units above where it went down, and with the origin at that point the y axis
  // reads 5 / 25 = 0.2.
  move(1, j, {30, -15});
  frames(1);
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(fadeIn->enabled()) << "the press begins the down transitions";
  EXPECT_NEAR(lastSet.y, 0.2f, 1e-5f);
  // The base is placed relative to the joystick's centre, so it takes the local point of the press
  // and not the finger's later position.
  EXPECT_NEAR(base->anchoredPosition().x, 30.0f, 1e-4f) << "the base sits on the origin";
  EXPECT_NEAR(base->anchoredPosition().y, -20.0f, 1e-4f);
  up(1, j, {30, -15});
  frames(1);
  EXPECT_EQ(ups, 1);
  // The frame that handles the release already reports (0, 0) through onSet.
  EXPECT_EQ(lastSet, Vector2(0, 0));
}

TEST_F(Joystick, AJoystickNamedAfterNoColourWritesNoKey) {
  TouchJoystick* j = make("Joystick_Purple");
  frames(1);
  down(1, j, {0, 0});
  move(1, j, {25, 0});
  frames(1);
  EXPECT_EQ(j->scaledValue, Vector2(1, 0)) << "it still follows the finger";
  up(1, j, {25, 0});
  frames(1);
  // All four keys of all four slots are looked up, so a write under another player's colour would
  // be found too.
  for (int i = 0; i < 4; ++i) {
    const game::JoystickKeys* k = game::JoystickKeysOfSlot(i);
    ASSERT_NE(k, nullptr);
    for (const std::string* key : {&k->x, &k->y, &k->isPressed, &k->walkSoundBool}) EXPECT_FALSE(prefs().hasKey(*key)) << *key;
  }
  // These slots count from 0, so 4 is the first one past the end and "Green" is 2. The name is
  // matched with its case: a small "j" gives no slot.
  EXPECT_EQ(game::JoystickKeysOfSlot(4), nullptr);
  EXPECT_EQ(game::JoystickKeysOf("Draw"), nullptr);
  EXPECT_EQ(game::JoystickSlotOfName("Joystick_Green"), 2);
  EXPECT_FALSE(game::JoystickSlotOfName("joystick_Green").has_value());
}

TEST_F(Joystick, DeactivatingAHeldJoystickLetsGoAndWritesNothing) {
  TouchJoystick* j = make("Joystick_Red");
  frames(1);
  down(1, j, {0, 0});
  move(1, j, {25, 0});
  frames(1);
  prefs().setInt("joystickRed_walkSoundBool", 0);
  j->gameObject()->SetActive(false);
  // Deactivating lets go at once, without waiting for a frame.
  EXPECT_FALSE(j->held());
  EXPECT_EQ(walk("Red"), 0) << "deactivating does not re-arm the walk sound";
  EXPECT_EQ(pressed("Red"), 1) << "an inactive joystick writes no frame keys";
  frames(2);
  EXPECT_EQ(pressed("Red"), 1);
  EXPECT_EQ(walk("Red"), 0);
  // The finger lifts while the joystick is inactive, so after reactivation nothing is held and the
  // first frame replaces the stale 1 with 0.
  up(1, j, {25, 0});
  frames(1);
  j->gameObject()->SetActive(true);
  frames(1);
  EXPECT_EQ(pressed("Red"), 0);
}

TEST_F(Joystick, BotsWriteOnlyTheirAxes) {
  // The result says whether the colour belongs to a player. Only the two axis keys are written;
  // the pressed and walk-sound keys are not even created.
  EXPECT_TRUE(game::WriteBotJoystick("Green", 0.3f, -0.2f));
  EXPECT_EQ(x("Green"), 0.3f);
  EXPECT_EQ(y("Green"), -0.2f);
  EXPECT_FALSE(prefs().hasKey("joystickGreen_isPressed"));
  EXPECT_FALSE(prefs().hasKey("joystickGreen_walkSoundBool"));
  // A value that is not finite is stored as 0, so readers of the axes never get NaN or infinity
  // from a bot.
  EXPECT_TRUE(game::WriteBotJoystick("Yellow", NAN, INFINITY));
  EXPECT_EQ(x("Yellow"), 0.0f);
  EXPECT_EQ(y("Yellow"), 0.0f);
  EXPECT_FALSE(game::WriteBotJoystick("Draw", 1, 1));
  EXPECT_TRUE(log().containsError("\"Draw\" is not a player colour"));

  // A joystick of the colour overwrites what a bot wrote, every frame.
  make("Joystick_Green");
  frames(2);
  EXPECT_EQ(x("Green"), 0.0f);
  // What a bot writes lasts only until the next frame of a joystick of that colour, so the two
  // must not share one.
  game::WriteBotJoystick("Green", 0.5f, 0.5f);
  frames(1);
  EXPECT_EQ(x("Green"), 0.0f);
}

}  // namespace
