/*
 * Builds small UI trees under UiRoot objects and checks three readings of them: the draw list, the
 * tap target that the input finds, and the quads and hits that a UiLayout reports. The fixture's
 * helpers reduce the first two to object names, so an expectation reads as a name or a list of
 * names. Tap points are mostly written in root units and turned into pixels through a root, which
 * depends on the current screen size, so the size has to be set before anything is tapped. A
 * UiLayout is likewise taken from the world once the tree and its flags are in place.
 */
#include "platform/ui_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/collider.h"
#include "platform/ui_button.h"
#include "platform/ui_widget.h"
#include "support/ui_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Takes every pointer that goes down inside its object's rectangle.
class Pad : public Component {
  ENGINE_COMPONENT(Pad)
 public:
  // An object without a UiRect is not hit at all; the null check has to come before the rectangle
  // is asked.
  bool HitTest(Vector2 screen) const override {
    const auto* r = GetComponent<UiRect>();
    return r && r->ContainsScreenPoint(screen);
  }
};
ENGINE_REGISTER_COMPONENT(Pad);

class UiLayoutTest : public testing_support::UiTest {
 protected:
  // The objects of the UI items in drawing order.
  std::vector<std::string> drawOrder() {
    // Items that are not UI are left out, so only widgets decide the result. The names keep the
    // order of the draw list, and an object with two drawn items would appear twice.
    std::vector<std::string> names;
    for (const DrawItem& d : CollectDrawList(world()))
      if (d.ui) names.push_back(d.source->gameObject()->name());
    return names;
  }
  // Screen point of a UI point under a root.
  Vector2 screenOf(GameObject* r, Vector2 ui) { return r->GetComponent<UiRoot>()->LocalToScreen({ui.x, ui.y, 0}); }
  std::string tapAt(Vector2 p) {
    // Null means that no button takes the tap. It becomes a text here, so a test table can expect
    // it like a name.
    GameObject* o = input().tapTargetAt(p);
    return o ? o->name() : "(none)";
  }
};

}  // namespace

TEST_F(UiLayoutTest, ADesignSizeFitsWholeIntoEveryWindowAndAnchorsFollowTheEdges) {
  GameObject* ui = root();
  // Laid out for 1920 x 1080: a close button in the top right corner, a claim button low in the middle.
  GameObject* close = button("close", ui, {850, 450, 0}, {120, 120});
  GameObject* claim = button("claim", ui, {0, -400, 0});
  // A bar anchored along the top edge, 60 units high, placed against its anchors.
  GameObject* bar = CreateObject("bar", ui->transform());
  auto* br = bar->AddComponent<UiRect>();
  // The anchors span the full width but meet in height. So sizeDelta is added to the root's width
  // in x, where 0 leaves it full, and is the whole height in y, here 60.
  br->anchorMin = {0, 1};
  br->anchorMax = {1, 1};
  // The pivot lies on the bar's own top edge, so an anchored position of 0, 0 puts that edge on
  // the top of the root.
  br->pivot = {0.5f, 1};
  br->sizeDelta = {0, 60};
  bar->AddComponent<Sprite>();
  struct Size {
    int w, h;
    float unitsPerPixel;
  };
  // The larger of the two ratios must win, or part of the design would fall outside. At 1024 x 768
  // the width gives 1920 / 1024 = 1.875 and the height only 1080 / 768 = 1.40625; at 1280 x 720
  // both give 1.5.
  for (const Size s : {Size{1280, 720, 1.5f}, Size{1920, 1080, 1.0f}, Size{1024, 768, 1.875f}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    app().setScreenSize(s.w, s.h);
    // Repeated for each size because the call works out a local position from the root's present
    // size: the top edge is 540 units up at 1280 x 720 but 720 units up at 1024 x 768.
    br->setAnchoredPosition({0, 0});  // as a screen built at this size places it
    EXPECT_FLOAT_EQ(ui->GetComponent<UiRoot>()->unitsPerPixel(), s.unitsPerPixel);
    const UiLayout layout = UiLayout::Of(world());
    const RectF screen{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
    for (GameObject* o : {close, claim}) {
      const auto q = layout.drawnQuad(*o);
      // Ends the test when there is no quad, since the next lines dereference it.
      ASSERT_TRUE(q) << o->name();
      // The close button reaches 850 + 60 = 910 units to the right, which at 1280 x 720 is pixel
      // 640 + 910 / 1.5 = 1246.7, still inside the window.
      for (Vector2 c : q->corners) EXPECT_TRUE(screen.contains(c)) << o->name() << " at " << c.x << ", " << c.y;
      EXPECT_EQ(tapAt(q->center()), o->name());
    }
    const RectF top = layout.drawnQuad(*bar)->bounds();
    EXPECT_NEAR(top.x, 0, 1e-2f);
    EXPECT_NEAR(top.width, static_cast<float>(s.w), 1e-2f) << "the bar spans the window";
    // Screen y grows upwards, so the upper edge is y plus height.
    EXPECT_NEAR(top.y + top.height, static_cast<float>(s.h), 1e-2f) << "and hangs from its top";
    // At 1024 x 768 the 60 units become 60 / 1.875 = 32 pixels.
    EXPECT_NEAR(top.height, 60.0f / s.unitsPerPixel, 1e-2f);
  }
  // Without a design width the height alone decides, as before.
  ui->GetComponent<UiRoot>()->scalingWidth = 0;
  app().setScreenSize(1024, 768);
  // This shape tells the two rules apart: the height alone gives 1.40625, where the design width
  // gave 1.875 above.
  EXPECT_FLOAT_EQ(ui->GetComponent<UiRoot>()->unitsPerPixel(), 1080.0f / 768.0f);
}

TEST_F(UiLayoutTest, PanelsDrawWholeInDepthOrderAndLabelsShowOverTheirPlates) {
  GameObject* menu = root("menu");
  plate("background", menu, {}, {1920, 1080});
  // The match clock: a label whose plate is its child, both at depth 0.
  GameObject* clock = label("clock", menu, "1:30");
  plate("clockPlate", clock, {}, {200, 80});
  plate("fade", menu, {}, {1920, 1080}, 100);
  // The panel enters the menu's order as one block at depth 5. Its plate's -50 counts only against
  // the popup's own text, so the plate still comes after the menu's widgets at 0.
  GameObject* popup = panel("popup", menu, 5);
  plate("popupPlate", popup, {}, {600, 400}, -50);
  label("popupText", popup, "Sure?");
  // The same rule the other way round: the plate's 500 stays inside the panel, and the panel's -1
  // puts it under the background.
  GameObject* low = panel("lowPanel", menu, -1);
  plate("lowPlate", low, {}, {100, 100}, 500);
  // A second root later in the scene: the calendar over the whole menu, whatever its depths.
  GameObject* calendar = root("calendar");
  plate("blocker", calendar, {}, {1920, 1080}, -10);
  // At equal depth the clock's plate goes before its label, although it is the child and was made
  // later. The fade at 100 ends the menu, and the blocker follows in spite of its -10 because
  // depths are not compared across roots.
  const std::vector<std::string> expected = {"lowPlate",   "background", "clockPlate", "clock",
                                             "popupPlate", "popupText",  "fade",       "blocker"};
  EXPECT_EQ(drawOrder(), expected);

  calendar->GetComponent<UiRoot>()->depth = -1;
  EXPECT_EQ(drawOrder().front(), "blocker") << "a root of lower depth goes under the others";
  // The root has to go back on top first, or the blocker would stay in front and the next check
  // could not see the popup's plate there.
  calendar->GetComponent<UiRoot>()->depth = 0;
  // The OpacityGroup is what holds the panel together. Without it the plate's -50 is compared
  // directly with the menu's depths and is lower than the low panel's -1.
  popup->GetComponent<OpacityGroup>()->setEnabled(false);
  EXPECT_EQ(drawOrder().front(), "popupPlate")
      << "without its group the popup's plate sorts among the menu's widgets by its own depth";
}

TEST_F(UiLayoutTest, WhatIsDrawnOnTopTakesTheTap) {
  app().setScreenSize(1920, 1080);
  GameObject* menu = root("menu");
  GameObject* tile = button("tile5", menu, {0, 0, 0}, {300, 300});
  label("tileName", tile, "Tanks");
  GameObject* start = button("start", menu, {600, 0, 0});
  plate("startIcon", start, {}, {60, 60});
  GameObject* dead = button("disabled", menu, {-600, 0, 0});
  DisableButtonLook(dead);
  // Made before the button at the same spot. Neither is given a depth, so the later one is drawn
  // on top; swapping the two would let the plate stop the tap.
  plate("cover", menu, {-600, 300, 0}, {200, 200});
  button("under", menu, {-600, 300, 0});
  frames(1);  // the disabled look's removals

  struct Case {
    const char* what;
    Vector2 ui;
    const char* taker;
  };
  const Case open[] = {
      {"a button takes the tap", {0, 0}, "tile5"},
      {"through its label", {0, 0}, "tile5"},
      {"a plate on a button hands the tap to it", {600, 0}, "start"},
      {"a disabled button's plate stops the tap", {-600, 0}, "(none)"},
      {"a button drawn later takes it over a plate drawn before", {-600, 300}, "under"},
      {"nothing there", {0, 450}, "(none)"},
  };
  for (const Case& c : open) EXPECT_EQ(tapAt(screenOf(menu, c.ui)), c.taker) << c.what;

  // The calendar opens over the menu: its blocker stops every tap on what lies under it, its
  // own buttons still take theirs.
  GameObject* calendar = root("calendar");
  plate("uiRootBlocker", calendar, {}, {1920, 1080});
  button("claim", calendar, {0, -400, 0});
  const Case shown[] = {
      {"the blocker stops a tap on the hidden tile", {0, 0}, "(none)"},
      {"and on the menu's start", {600, 0}, "(none)"},
      {"the calendar's own button takes its tap", {0, -400}, "claim"},
  };
  // The calendar's points go through the menu's root as well, which works because both roots come
  // from the same helper and map the screen alike.
  for (const Case& c : shown) EXPECT_EQ(tapAt(screenOf(menu, c.ui)), c.taker) << c.what;
  const UiLayout layout = UiLayout::Of(world());
  // The layout also reports the topmost entry when no button takes the tap, so the test can name
  // what stopped it.
  const UiTap tap = layout.tapAt(screenOf(menu, {0, 0}));
  ASSERT_TRUE(tap.top);
  EXPECT_EQ(DescribeUiEntry(*tap.top), "the Sprite of \"uiRootBlocker\"");

  // Hidden again (faded out), it stops nothing.
  calendar->AddComponent<OpacityGroup>()->alpha = 0;
  EXPECT_EQ(tapAt(screenOf(menu, {0, 0})), "tile5");
}

TEST_F(UiLayoutTest, AWidgetThatIsNoRaycastTargetIsOnlyDrawnAndItsCopiesToo) {
  app().setScreenSize(1920, 1080);
  GameObject* menu = root("menu");
  button("start", menu, {600, 0, 0});
  GameObject* coin = plate("coin", menu, {600, 0, 0}, {80, 80});
  GameObject* blocker = plate("blocker", menu, {-600, 0, 0}, {80, 80});
  EXPECT_EQ(tapAt(screenOf(menu, {600, 0})), "(none)") << "a plate drawn over the button stops its tap";
  coin->GetComponent<Sprite>()->raycastTarget = false;
  EXPECT_EQ(tapAt(screenOf(menu, {600, 0})), "start") << "the drawn-only coin lets the tap through";
  GameObject* copy = Instantiate(*coin, menu->transform());
  // Laid exactly over the first coin and the button, so a copy that had lost the flag would stop
  // the tap.
  copy->transform()->setLocalPosition({600, 0, 0});
  EXPECT_EQ(tapAt(screenOf(menu, {600, 0})), "start") << "and so does its copy";
  // Over nothing, it is no UI at all for the tap: it does not stop it.
  const UiLayout before = UiLayout::Of(world());
  // No button lies here, so the tap target would be null either way. Only the top entry tells a
  // tap stopped by a plate from a tap on nothing.
  EXPECT_NE(before.tapAt(screenOf(menu, {-600, 0})).top, nullptr);
  blocker->GetComponent<Sprite>()->raycastTarget = false;
  const UiLayout after = UiLayout::Of(world());
  EXPECT_EQ(after.tapAt(screenOf(menu, {-600, 0})).top, nullptr);
  // Still drawn, the copy too.
  int drawn = 0;
  // The name only has to begin with "coin", so the copy is counted even if its name has something
  // added at the end.
  for (const DrawItem& d : CollectDrawList(world()))
    if (d.ui && d.source->gameObject()->name().rfind("coin", 0) == 0) ++drawn;
  EXPECT_EQ(drawn, 2);
}

TEST_F(UiLayoutTest, PointerControlsTakeWhatTheirOwnPartsCoverAndNothingUnderForeignButtons) {
  app().setScreenSize(1920, 1080);
  GameObject* ui = root();
  // In x the pad covers -650 to -350, its knob -550 to -450 and the foreign button -450 to -350.
  // The points below therefore hit the knob, the bare pad and the button over the pad in turn.
  GameObject* stick = plate("stick", ui, {-500, 0, 0}, {300, 300});
  auto* pad = stick->AddComponent<Pad>();
  plate("knob", stick, {}, {100, 100});
  button("over", ui, {-400, 0, 0}, {100, 100});
  const UiLayout layout = UiLayout::Of(world());
  EXPECT_EQ(layout.pointerAt(screenOf(ui, {-500, 0})).target, pad) << "its own knob on top";
  EXPECT_EQ(layout.pointerAt(screenOf(ui, {-600, 0})).target, pad);
  EXPECT_EQ(layout.pointerAt(screenOf(ui, {-400, 0})).target, nullptr) << "a button drawn over it";
  EXPECT_EQ(layout.pointerAt(screenOf(ui, {500, 0})).top, nullptr) << "no UI there";
  // The pad takes pointers, but the input's tap target names only buttons, so it is null even
  // where the pad is on top.
  EXPECT_EQ(input().tapTargetAt(screenOf(ui, {-500, 0})), nullptr) << "a control is no button";
}

TEST_F(UiLayoutTest, AButtonDrawnWithoutItsPictureCarriesItsCaptionUnlessItHasALabel) {
  GameObject* ui = root();
  button("selectPlayer_2Button", ui, {0, 0, 0});
  GameObject* named = button("claim", ui, {0, 200, 0});
  // With a sprite name set, the caption is that name; the button above has none and falls back to
  // its object's name.
  named->GetComponent<Sprite>()->spriteName = "claimSprite";
  GameObject* texted = button("daily_buttonClaim", ui, {0, -200, 0});
  label("claimButtonText", texted, "CLAIM");
  // A plate without a button, to show that a missing picture alone gives no caption.
  plate("decoration", ui, {400, 0, 0}, {50, 50});
  std::vector<std::string> captions;
  for (const DrawItem& d : CollectDrawList(world()))
    if (!d.caption.empty()) captions.push_back(d.source->gameObject()->name() + "=" + d.caption);
  // The captions come in drawing order, which here is the order of creation. The button with a
  // label and the plain plate are absent.
  EXPECT_EQ(captions, (std::vector<std::string>{"selectPlayer_2Button=selectPlayer_2Button", "claim=claimSprite"}));
}
