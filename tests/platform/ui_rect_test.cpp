/*
 * Checks with worked numbers how UiRect and UiRoot turn anchors, pivots, sizes and screen points
 * into positions. A rectangle is measured against the UiRect or UiRoot above it, so the tests set
 * the screen size first and build the tree from the root down. Screen points reach a rectangle's
 * plane through the root when no camera is passed, and through the given camera otherwise. A new
 * screen size does not move an anchored object by itself: AnchoredPosition places it again in its
 * LateUpdate.
 */
#include "platform/ui_rect.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
void ExpectNear(Vector2 a, Vector2 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

class UiRectTest : public EngineTest {
 protected:
  // A scaling height of 0 means no scaling: one unit is one pixel, so tests using the default can
  // write pixels as units.
  UiRoot* root(float scalingHeight = 0) {
    auto* r = CreateObject("UI Root")->AddComponent<UiRoot>();
    r->scalingHeight = scalingHeight;
    return r;
  }
};

TEST_F(UiRectTest, TheRootMapsTheScreenIntoUiUnitsAroundTheCentre) {
  app().setScreenSize(1920, 1080);
  UiRoot* r = root(720);
  EXPECT_FLOAT_EQ(r->unitsPerPixel(), 720.0f / 1080.0f);
  // Each pixel is 720 / 1080 = 2/3 of a unit, so 1920 pixels across make 1280 units.
  ExpectNear(r->size(), {1280, 720});
  ExpectNear(r->ScreenToLocal({960, 540}), {0, 0, 0});
  // The screen's origin is its lower left corner, while the root's is the centre; hence minus half
  // the size on both axes.
  ExpectNear(r->ScreenToLocal({0, 0}), {-640, -360, 0});
  ExpectNear(r->LocalToScreen({640, 360, 0}), {1920, 1080});
  r->scalingHeight = 0;
  EXPECT_EQ(r->unitsPerPixel(), 1.0f);
  app().setScreenSize(800, 0);
  EXPECT_EQ(r->unitsPerPixel(), 1.0f) << "no height: no scaling, no division by zero";
}

TEST_F(UiRectTest, AnchorsPivotAndSizeDecideTheRectangleAndItsAnchoredPosition) {
  app().setScreenSize(1000, 500);
  UiRoot* r = root();
  GameObject* panel = CreateObject("panel", r->transform());
  auto* pr = panel->AddComponent<UiRect>();
  pr->anchorMin = {0, 0};
  pr->anchorMax = {1, 1};  // stretched over the screen, 20 units in on each side
  pr->sizeDelta = {-40, -40};
  // The size is the parent's span between the anchors plus sizeDelta: 1000 - 40 = 960 and 500 - 40
  // = 460.
  EXPECT_EQ(pr->size(), Vector2(960, 460));
  // The rectangle is given relative to its pivot, here the middle, so it starts at minus half the
  // size.
  EXPECT_EQ(pr->rect(), (RectF{-480, -230, 960, 460}));

  GameObject* corner = CreateObject("corner", panel->transform());
  auto* cr = corner->AddComponent<UiRect>();
  cr->anchorMin = cr->anchorMax = {1, 1};  // the top right of the panel
  cr->pivot = {1, 1};
  cr->sizeDelta = {100, 50};
  cr->setAnchoredPosition({-10, -10});
  // The panel's top right corner is at 480, 230, and the offset of -10, -10 leads to 470, 220. The
  // pivot is the corner's own top right, so that is the point placed there.
  ExpectNear(corner->transform()->localPosition(), {470, 220, 0});
  ExpectNear(cr->anchoredPosition(), {-10, -10});
  // The centre lies half the size back from the pivot: 470 - 50 = 420 and 220 - 25 = 195.
  ExpectNear(cr->worldCenter(), {420, 195, 0});
  // Index 0 is the lower left corner and index 2 the upper right one.
  auto corners = cr->worldCorners();
  ExpectNear(corners[0], {370, 170, 0});
  ExpectNear(corners[2], {470, 220, 0});
  cr->setSize({200, 60});
  // Both anchors are the same point and add no span, so sizeDelta has to be the whole size.
  EXPECT_EQ(cr->sizeDelta, Vector2(200, 60));
  // A rectangle without a rectangle or root above it has a zero parent.
  auto* lone = CreateObject("lone")->AddComponent<UiRect>();
  EXPECT_EQ(lone->parentRect(), RectF{});
}

TEST_F(UiRectTest, ScreenPointsMapIntoARectanglesPlaneThroughTheRootOrACamera) {
  app().setScreenSize(1920, 1080);
  UiRoot* r = root();
  GameObject* stick = CreateObject("Joystick_Blue", r->transform());
  auto* rect = stick->AddComponent<UiRect>();
  rect->sizeDelta = {50, 50};
  rect->setAnchoredPosition({-700, -300});
  stick->transform()->setLocalScale({2, 2, 2});
  Vector2 local;
  ASSERT_TRUE(rect->ScreenPointToLocalPoint({960 - 700 + 50, 540 - 300 - 20}, nullptr, local));
  // The result is in the rectangle's own units: 50 pixels right and 20 down are halved by the
  // scale of 2.
  ExpectNear(local, {25, -10});
  // Half the width is 25 units, or 50 pixels after scaling, so 40 pixels from the centre is inside
  // and 60 is outside.
  EXPECT_TRUE(rect->ContainsScreenPoint({960 - 700 + 40, 540 - 300}));
  EXPECT_FALSE(rect->ContainsScreenPoint({960 - 700 + 60, 540 - 300}));

  // A rectangle standing in the world, seen by a camera 10 units in front of it.
  GameObject* camObj = CreateObject("cam");
  auto* cam = camObj->AddComponent<Camera>();
  camObj->transform()->setPosition({0, 0, -10});
  GameObject* wheel = CreateObject("wheel");
  auto* wr = wheel->AddComponent<UiRect>();
  wr->sizeDelta = {4, 4};
  ASSERT_TRUE(wr->ScreenPointToLocalPoint({960, 540}, cam, local));
  ExpectNear(local, {0, 0});
  // A round trip: the camera projects a point of the plane, and the rectangle must find the same
  // point again.
  Vector3 s = cam->WorldToScreenPoint({1, 1, 0});
  ASSERT_TRUE(wr->ScreenPointToLocalPoint({s.x, s.y}, cam, local));
  ExpectNear(local, {1, 1});
  wheel->transform()->setLocalEulerAngles({0, 90, 0});  // edge on: no point of the plane
  EXPECT_FALSE(wr->ScreenPointToLocalPoint({960, 540}, cam, local));
  // Turned back to face the camera, so that the next failure can come only from the position.
  wheel->transform()->setLocalEulerAngles({0, 0, 0});
  wheel->transform()->setPosition({0, 0, -20});  // behind the camera
  EXPECT_FALSE(wr->ScreenPointToLocalPoint({960, 540}, cam, local));
}

TEST_F(UiRectTest, AWorldPointIsPlacedInTheUiAtItsScreenPosition) {
  app().setScreenSize(1920, 1080);
  UiRoot* r = root(1080);
  GameObject* camObj = CreateObject("Main Camera");
  camObj->setTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 10;
  camObj->transform()->setPosition({0, 0, -10});
  UiPlacement p = WorldToUi(*cam, *r, {10, 5, 0});
  EXPECT_TRUE(p.visible);
  // The orthographic size is half the view's height, so 10 world units fill 540 UI units, or 54
  // each: the point lands at 540, 270.
  ExpectNear(p.uiPosition, {10 * 540.0f / 10.0f, 5 * 54.0f, 0});
  // The last argument is the distance from the camera; 10 units on from z = -10 lead back to z =
  // 0.
  ExpectNear(UiToWorld(*cam, *r, p.uiPosition, 10), {10, 5, 0});
  // The view reaches 10 * 1920 / 1080, about 17.8 units to each side, so 30 is outside.
  EXPECT_FALSE(WorldToUi(*cam, *r, {30, 0, 0}).visible);
  EXPECT_FALSE(WorldToUi(*cam, *r, {0, 0, -20}).visible) << "behind the camera";
}

TEST_F(UiRectTest, AnAnchoredPositionFollowsTheEdgeItIsAnchoredToAsTheScreenChangesShape) {
  app().setScreenSize(1280, 720);
  UiRoot* r = root(1080);
  r->scalingWidth = 1920;
  // A bar anchored to the top edge, 60 units below it; a close button in the top right corner.
  GameObject* bar = CreateObject("topBar", r->transform());
  auto* barRect = bar->AddComponent<UiRect>();
  // The anchors meet and the size is zero, so the pivot plays no part: the local position is the
  // anchor plus the offset.
  barRect->anchorMin = barRect->anchorMax = {0.5f, 1.0f};
  barRect->sizeDelta = {0, 0};
  auto* barPlace = bar->AddComponent<AnchoredPosition>();
  barPlace->position = {0, -60};
  // Places the bar at once, while the close button below waits for the frame.
  barPlace->apply();
  GameObject* close = CreateObject("close", r->transform());
  auto* closeRect = close->AddComponent<UiRect>();
  closeRect->anchorMin = closeRect->anchorMax = {1, 1};
  closeRect->sizeDelta = {0, 0};
  auto* closePlace = close->AddComponent<AnchoredPosition>();
  closePlace->position = {-80, -50};
  frames(1);  // applied after the frame's updates
  // The root is 1920 x 1080 units here, so the top edge is 540 up and the bar sits at 540 - 60 =
  // 480.
  ExpectNear(bar->transform()->localPosition(), {0, 480, 0});
  ExpectNear(close->transform()->localPosition(), {880, 490, 0});
  // At 4:3 the screen is 1920 x 1440 units: the top edge is 720 up.
  app().setScreenSize(1024, 768);
  // Called directly, which applies the new size without running a whole frame.
  bar->GetComponent<AnchoredPosition>()->LateUpdate();
  close->GetComponent<AnchoredPosition>()->LateUpdate();
  ExpectNear(bar->transform()->localPosition(), {0, 660, 0});
  ExpectNear(close->transform()->localPosition(), {880, 670, 0});
  // A wider screen than the design: 1080 units high, more of them across.
  app().setScreenSize(2560, 1080);
  close->GetComponent<AnchoredPosition>()->LateUpdate();
  // The height now decides, at one unit per pixel: half of 2560 is 1280, less 80 gives 1200.
  ExpectNear(close->transform()->localPosition(), {1200, 490, 0});
}
