// What a window draws for mesh renderers: a stand-in where the object has no shape of its own,
// and nothing of an object whose renderer is switched off (the blink and the hidden balloon show).
#include <gtest/gtest.h>

#include "platform/renderer.h"
#include "platform/ui_visual.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class MeshDrawTest : public EngineTest {};

TEST_F(MeshDrawTest, RenderersDrawStandInsOrGateTheObjectsShape) {
  GameObject* balloon = CreateObject("balloon");
  balloon->AddComponent<MeshRenderer>()->mainTexture = "balloonRed";
  GameObject* figure = CreateObject("figure");
  figure->AddComponent<SkinnedMeshRenderer>();  // no texture: tinted by the object's name
  GameObject* car = CreateObject("car");
  car->transform()->setLocalPosition({1, 0, 0});
  car->transform()->setLocalScale({2, 2, 2});
  auto* body = car->AddComponent<Visual>();
  body->offset = {0, 1, 0};
  auto* carMesh = car->AddComponent<MeshRenderer>();  // the car's shape stands for its mesh
  GameObject* hidden = CreateObject("hidden");
  hidden->AddComponent<Visual>();
  hidden->AddComponent<SkinnedMeshRenderer>()->setEnabled(false);

  std::vector<DrawItem> list = CollectDrawList(world());
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].shape, VisualShape::Mesh);
  EXPECT_EQ(list[0].texture, "balloonRed");
  EXPECT_EQ(list[1].shape, VisualShape::Mesh);
  EXPECT_EQ(list[1].texture, "figure");
  EXPECT_EQ(list[2].source, body);
  EXPECT_EQ(list[2].position, Vector3(1, 2, 0));  // the offset is scaled with the object

  carMesh->setEnabled(false);  // a blink step: the car's shape goes with its renderer
  balloon->GetComponent<MeshRenderer>()->setEnabled(false);
  list = CollectDrawList(world());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].texture, "figure");
}

}  // namespace
