#include "platform/camera.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
Camera* MakeCamera(const char* name, const char* tag = nullptr, float depth = 0) {
  GameObject* o = CreateObject(name);
  if (tag) o->setTag(tag);
  auto* c = o->AddComponent<Camera>();
  c->depth = depth;
  return c;
}
}  // namespace

class CameraTest : public EngineTest {};

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneElseTheDeepestEnabledOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = MakeCamera("UICam", nullptr, 5);
  EXPECT_EQ(Camera::main(), ui);
  Camera* low = MakeCamera("low", nullptr, -1);
  EXPECT_EQ(Camera::main(), ui);
  Camera* chase = MakeCamera("ChaseCam1", "MainCamera");
  Camera* inGame = MakeCamera("inGameCam1", "MainCamera");
  EXPECT_EQ(Camera::main(), chase);
  chase->gameObject()->SetActive(false);  // the match's camera choice: one active at a time
  EXPECT_EQ(Camera::main(), inGame);
  inGame->setEnabled(false);
  EXPECT_EQ(Camera::main(), ui);
  chase->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), chase);
  Destroy(chase->gameObject());
  frames(1);
  EXPECT_EQ(Camera::main(), ui);
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  (void)low;
}

TEST_F(CameraTest, AnOrthographicCameraMapsItsBoundsToTheScreenEdges) {
  app().setScreenSize(1920, 1080);
  Camera* c = MakeCamera("Main Camera", "MainCamera");
  c->orthographic = true;
  c->orthographicSize = 5;
  c->transform()->setPosition({2, 3, -10});
  EXPECT_EQ(c->pixelWidth(), 1920);
  EXPECT_EQ(c->pixelHeight(), 1080);
  EXPECT_FLOAT_EQ(c->aspect(), 1920.0f / 1080.0f);
  const Vector2 half = c->orthographicHalfExtents();
  EXPECT_FLOAT_EQ(half.y, 5);
  ExpectNear(c->WorldToScreenPoint({2, 3, 0}), {960, 540, 10});
  ExpectNear(c->WorldToScreenPoint({2 + half.x, 3 + half.y, 4}), {1920, 1080, 14});
  ExpectNear(c->ScreenToWorldPoint({0, 0, 10}), {2 - half.x, -2, 0});
  const Ray r = c->ScreenPointToRay({0, 1080, 0});
  ExpectNear(r.direction, {0, 0, 1});
  ExpectNear(r.origin, {2 - half.x, 8, -10 + c->nearClipPlane});
}

TEST_F(CameraTest, APerspectiveCameraProjectsAndCastsRaysThroughTheScreen) {
  app().setScreenSize(1000, 1000);
  Camera* c = MakeCamera("cam");
  c->fieldOfView = 90;  // half height = distance
  c->transform()->setPosition({0, 10, 0});
  c->transform()->setEulerAngles({90, 0, 0});  // looking straight down
  ExpectNear(c->WorldToScreenPoint({0, 0, 0}), {500, 500, 10});
  // Looking down, screen up is world +z and screen right is world +x.
  ExpectNear(c->WorldToScreenPoint({10, 0, 0}), {1000, 500, 10});
  ExpectNear(c->WorldToScreenPoint({0, 0, 5}), {500, 750, 10});
  for (Vector3 world : {Vector3{3, 0, -2}, Vector3{-7, 2, 1}, Vector3{0.5f, -4, 9}}) {
    const Vector3 s = c->WorldToScreenPoint(world);
    ExpectNear(c->ScreenToWorldPoint(s), world);
    const Ray ray = c->ScreenPointToRay(s);
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    // The ray passes through the point.
    const float along = Vector3::Dot(world - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), world, 1e-3f);
  }
  EXPECT_TRUE(c->IsVisible({0, 0, 0}));
  EXPECT_FALSE(c->IsVisible({0, 20, 0})) << "behind";
  EXPECT_FALSE(c->IsVisible({30, 0, 0})) << "outside the view";
}

TEST_F(CameraTest, TheScreenSizeAndViewportRectangleComeFromTheApplication) {
  app().setScreenSize(800, 600);
  Camera* c = MakeCamera("split");
  c->viewportRect = {0.5f, 0, 0.5f, 1};  // the right half
  EXPECT_EQ(c->pixelWidth(), 400);
  EXPECT_FLOAT_EQ(c->aspect(), 400.0f / 600.0f);
  ExpectNear(c->ViewportToScreenPoint({0.5f, 0.5f, 1}), {600, 300, 1});
  ExpectNear(c->ScreenToViewportPoint({400, 0, 2}), {0, 0, 2});
  app().setScreenSize(800, 0);
  EXPECT_EQ(c->aspect(), 1.0f);
  const Vector3 p = c->WorldToScreenPoint({0, 0, 0});  // a point on the camera: no division by zero
  EXPECT_TRUE(std::isfinite(p.x));
}
