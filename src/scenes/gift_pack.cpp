// GiftPack: one gift pack "Bag" lies in the middle of a town crossed by four roads; whoever walks
// into it takes it (one point) and then scores a point every 3 s while carrying it, until another
// player takes it over. A lane car "car_Body" kills the player it touches: a carrier drops the pack
// where it dies, and is back there 3 s later. The clock decides.
#include "platform/collider.h"
#include "platform/renderer.h"
#include "scenes/builders.h"
#include "scenes/lane_traffic_kit.h"
#include "scenes/steal_arena_kit.h"

namespace {

using engine::Vector3;
namespace sa = scenes::steal_arena;

}  // namespace

MINIGAME_SCENE(GiftPack) {
  sa::StealArenaOptions options;
  // The town reaches past the ends of every lane, so the lorries never run through its walls.
  options.floorHalf = {200.0f, 150.0f};
  options.starts = {Vector3{-90.0f, 0.0f, -40.0f}, Vector3{90.0f, 0.0f, -40.0f}, Vector3{-90.0f, 0.0f, 40.0f},
                    Vector3{90.0f, 0.0f, 40.0f}};
  options.startYaw = 90.0f;
  // The players' homes in the four corners: where a carrying bot runs with the pack. Nothing
  // happens on entering one, so they hold no trigger.
  options.boatsAt = {Vector3{-100.0f, 1.0f, -60.0f}, Vector3{100.0f, 1.0f, -60.0f}, Vector3{-100.0f, 1.0f, 60.0f},
                     Vector3{100.0f, 1.0f, 60.0f}};
  options.boatTriggers = false;
  sa::StealArena arena = sa::OpenStealArena(options);
  engine::Transform* root = arena.root;

  // The pack rides at 4.4079 over its carrier; its trigger, a ball (a ball meets the players' boxes
  // by the exact test, and it overlaps its carrier for as long as it is carried), hangs down to the
  // players' height.
  engine::GameObject* pack = scenes::Object("Bag", root, {-30.0f, 4.4079f, 0.0f});
  auto* reach = pack->AddComponent<engine::SphereCollider>();
  reach->isTrigger = true;
  reach->radius = 1.75f;
  reach->center = {0.0f, -3.0f, 0.0f};
  scenes::Object("Pack", pack->transform())->AddComponent<engine::MeshRenderer>()->mainTexture = "giftPack";
  if (arena.players[0]) arena.players[0]->mainGiftPack = pack;
  sa::SetBotGoals(arena, pack);

  scenes::traffic::LaneSetOptions lanes;
  lanes.kind = scenes::traffic::LaneKind::GiftPack;
  lanes.center = {0.0f, sa::kLaneLift, 0.0f};
  lanes.templates = 6;
  scenes::traffic::BuildLaneSet(root, lanes);
}
